/*
 * Saves profiles to files and loads them back through the two dialogs, checking the files on disk,
 * the settings and the messages. The fixture opens a book and turns a page; its Save and Load
 * drive the dialogs, and Data leads to the folder where the files lie. A background picture is
 * saved with a profile only if the view shows one and the box is ticked. Loading applies the
 * ticked parts, and text styles also make the book open again. Tests therefore call Update after
 * changing the background, before they save or look at the view.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "base/format.h"
#include "document/book.h"
#include "platform/file.h"
#include "support/gui/dialog_driver.h"
#include "support/gui/test_app.h"
#include "support/picture_builder.h"
#include "support/printers.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

using Command = MenuCommand;

constexpr TextView kName = u"Имя файла:";
// The size of a profile file without a picture; a saved picture adds exactly its own bytes.
constexpr size_t kProfileFileSize = 844;

class ProfileFiles : public testing::Test {
 protected:
  // Turns a page, so that a test can tell a kept place from a return to the start.
  ProfileFiles() {
    app.Open(u"a.txt", LongText());
    app.Command(Command::NextPage);
  }

  // Gives an empty list if the folder cannot be read. The ending is compared with its case, so a
  // file named A.FVP would not appear here, though the dialog lists it.
  [[nodiscard]] std::vector<Text> SavedProfiles() {
    std::vector<Text> names;
    for (const FolderEntry& entry : ListFolder(Data()).value_or(std::vector<FolderEntry>()))
      if (entry.name.ends_with(u".fvp")) names.push_back(entry.name);
    return names;
  }
  // Adds no separator, so dataFolder has to end with one. Without a name it gives the folder
  // itself.
  [[nodiscard]] Text Data(TextView name = {}) { return app.GetShell().folders.dataFolder + Text(name); }

  // Takes the name without its ending and expects the dialog to close. That holds for a failed
  // write too, but not for a refused name, so refused names are driven separately.
  void Save(TextView name, bool withBackground = false) {
    Drive(app, Command::SaveProfile, [&](DialogDriver& dialog) {
      dialog.Type(name);
      if (withBackground) dialog.Toggle(u"Сохранять фон");
      dialog.Ok();
      EXPECT_FALSE(dialog.IsOpen());
    });
  }

  // Ticks the parts that differ from the dialog's first choice: fonts, colours and background, but
  // no text styles.
  void Load(TextView file, std::initializer_list<TextView> toggled = {}) {
    Drive(app, Command::LoadProfile, [&](DialogDriver& dialog) {
      dialog.Choose(kName, file);
      // A toggle reverses the first choice: naming the font or colour box leaves that part out,
      // naming the text styles takes them in.
      for (const TextView box : toggled) dialog.Toggle(box);
      dialog.Ok();
    });
  }

  TestApp app;
};

TEST_F(ProfileFiles, TheProposedNameTellsOwnerScreenProfileAndTime) {
  app.clock.localTime = {2026, 12, 20, 13, 30, 0};
  const Size screen = app.GetWindow().ScreenSize();
  const auto expected = [&](TextView owner, Size size, int profile) {
    return Format(u"%s_%dx%d_%d_20261220_1330", owner, size.width, size.height, profile);
  };
  const auto proposed = [&] {
    Text name;
    // Reads the proposed name and leaves without Ok, so no file may appear, as the last check of
    // the test confirms.
    Drive(app, Command::SaveProfile, [&](DialogDriver& dialog) {
      dialog.ExpectSoundLayout();
      name = dialog.FieldText();
    });
    return name;
  };

  // With no owner written to the registry yet, the name begins with Author.
  EXPECT_EQ(proposed(), expected(u"Author", screen, 1));
  app.registry.WriteText(u"ControlPanel\\Owner", u"Owner", u"Alexandra Petrova");
  // The stored profile number counts from 0 and the name from 1, so 2 appears as 3. The owner's
  // name is cut to eight characters.
  app.Settings().profileWord.Set(ProfileWord::currentProfile, 2);
  app.Command(Command::Rotate);
  EXPECT_EQ(app.Settings().rotation, Rotation::By90);
  app.View().Update();
  // screen was measured before the rotation, so its width and height change places.
  EXPECT_EQ(proposed(), expected(u"Alexandr", {screen.height, screen.width}, 3));
  EXPECT_TRUE(SavedProfiles().empty()) << "cancelled";
}

TEST_F(ProfileFiles, SavingWritesTheProfileAndThePictureOnlyWhenShown) {
  Save(u"plain");
  EXPECT_EQ(ReadWholeFile(Data(u"plain.fvp"), 1 << 20)->size(), kProfileFileSize);

  const Bytes picture = BuildBmp();
  app.Settings().Profile().backgroundName.Assign(u"paper.bmp");
  app.View().Update();
  Save(u"unshown", true);
  EXPECT_EQ(ReadWholeFile(Data(u"unshown.fvp"), 1 << 20)->size(), kProfileFileSize) << "the page has none";
  app.program.Write(u"paper.bmp", picture);
  // The name goes away and comes back with an Update each time, so the view meets a changed name
  // now that the file exists. The assertion below makes sure that the picture is really shown
  // before saving.
  app.Settings().Profile().backgroundName.Assign(u"../paper.bmp");
  app.View().Update();
  app.Settings().Profile().backgroundName.Assign(u"paper.bmp");
  app.View().Update();
  ASSERT_TRUE(app.View().HasBackgroundPicture());
  Save(u"pictured");
  EXPECT_EQ(ReadWholeFile(Data(u"pictured.fvp"), 1 << 20)->size(), kProfileFileSize) << "not asked for";
  Save(u"pictured", true);
  EXPECT_EQ(ReadWholeFile(Data(u"pictured.fvp"), 1 << 20)->size(), kProfileFileSize + picture.size());
  EXPECT_TRUE(app.GetWindow().TakeMessages().empty());
}

TEST_F(ProfileFiles, ThePictureTravelsWithTheProfile) {
  const Bytes picture = BuildBmp();
  app.program.Write(u"paper.bmp", picture);
  app.Settings().Profile().backgroundName.Assign(u"paper.bmp");
  app.View().Update();
  Save(u"night", true);

  // Removes the picture and its name, so that the profile file is the one place they can come back
  // from.
  std::filesystem::remove(app.program.Host() / "paper.bmp");
  app.Settings().Profile().backgroundName.Assign(u"NONE");
  app.View().Update();
  Load(u"night.fvp");
  EXPECT_EQ(app.program.Read(u"paper.bmp"), AsChars(picture));
  app.View().Update();
  EXPECT_TRUE(app.View().HasBackgroundPicture());
}

TEST_F(ProfileFiles, ANameMustBeAPlainFileNameOfAtMost31Characters) {
  for (const TextView refused : {u"", u"../night", u"sub\\night"}) {
    Drive(app, Command::SaveProfile, [&](DialogDriver& dialog) {
      dialog.Type(refused);
      dialog.Ok();
      EXPECT_TRUE(dialog.IsOpen());
    });
    EXPECT_EQ(app.GetWindow().TakeMessages(), std::vector<Text>{u"Недопустимое значение!"});
  }
  // 36 characters are typed and the first 31 kept: the alphabet and 01234. A long name is
  // shortened, not refused.
  Save(u"abcdefghijklmnopqrstuvwxyz0123456789");
  EXPECT_FALSE(IsMissing(Data(u"abcdefghijklmnopqrstuvwxyz01234.fvp")));

  // A folder already bears the file's name, so the write fails; the dialog still closes and the
  // error appears as a message.
  ASSERT_TRUE(CreateFolder(Data(u"taken.fvp")));
  Save(u"taken");
  EXPECT_EQ(app.GetWindow().TakeMessages(), std::vector<Text>{u"Ошибка сохранения файла!"});
}

TEST_F(ProfileFiles, LoadingTakesTheTickedPartsAndReopensTheBookForTheStyles) {
  SettingsRecord& settings = app.Settings();
  // A copy, as is changed below, while settings refers to the live record and follows each load.
  const SettingsRecord saved = settings;
  Save(u"day");
  settings.Colours()[ColourRole::Text] = {0x123456};
  settings.Profile().Font(FontRole::Main).metrics.Set(FontMetricsWord::size, 30);
  // Flipping a bit guarantees a difference whatever the style was before.
  settings.Style(TextElement::Poem).bits ^= 1;
  const SettingsRecord changed = settings;
  // Opening the book again gives it its name anew.
  app.GetBook().displayName = u"as it was";
  const int place = app.View().PageStart();

  Drive(app, Command::LoadProfile, [](DialogDriver& dialog) {
    EXPECT_EQ(dialog.ItemsOf(kName), std::vector<Text>{u"day.fvp"});
    dialog.ExpectSoundLayout();
    dialog.Cancel();
  });
  EXPECT_TRUE(settings == changed);

  // The font box is unticked, so colours come back from the file while the changed font stays and
  // the book is not reopened.
  Load(u"day.fvp", {u"Загружать параметры шрифта"});
  EXPECT_EQ(settings.Colours(), saved.Colours());
  EXPECT_EQ(settings.Profile(), changed.Profile());
  EXPECT_EQ(app.GetBook().displayName, u"as it was") << "not opened again";

  // Now colours are left out and styles added. The colours came with the load before, so fonts and
  // styles complete the record and it equals the saved one.
  Load(u"day.fvp", {u"Загружать цветовую схему", u"Загружать стили текста"});
  EXPECT_TRUE(settings == saved);
  EXPECT_EQ(app.GetBook().displayName, u"a");
  EXPECT_EQ(app.View().PageStart(), place);
}

TEST_F(ProfileFiles, TheListHoldsOnlyProfileFilesAndADamagedOneChangesNothing) {
  app.documents.Write(u"Folivo2/b.fvp", "FovPrf02 cut short");
  app.documents.Write(u"Folivo2/A.FVP", "");
  app.documents.Write(u"Folivo2/c.txt", "");
  ASSERT_TRUE(CreateFolder(Data(u"d.fvp")));
  const SettingsRecord before = app.Settings();
  Drive(app, Command::LoadProfile, [](DialogDriver& dialog) {
    // The ending counts in either case, while the text file and the folder named d.fvp are left
    // out.
    EXPECT_EQ(dialog.ItemsOf(kName), (std::vector<Text>{u"A.FVP", u"b.fvp"}));
  });
  Load(u"b.fvp");
  EXPECT_EQ(app.GetWindow().TakeMessages(), std::vector<Text>{u"Ошибка открытия файла!"});
  // The whole record is compared, so a file that breaks off early must not leave part of itself in
  // the settings.
  EXPECT_TRUE(app.Settings() == before);
}

TEST(ProfileFileDialogs, WithoutProfileFilesLoadingClosesAndChangesNothing) {
  // Builds its own app, since the fixture's is not a Smartphone and already has a book open.
  TestApp app({.kind = PlatformKind::Smartphone});
  app.Open(u"a.txt", "Text.");
  const SettingsRecord before = app.Settings();
  Drive(app, Command::LoadProfile, [](DialogDriver& dialog) {
    EXPECT_TRUE(dialog.ItemsOf(kName).empty());
    EXPECT_EQ(dialog.SoftKeyCaption(SoftKey::Left), u"Загрузить");
    dialog.ExpectSoundLayout();
    // With nothing to choose from, Ok simply closes the dialog, without an error message.
    dialog.Ok();
    EXPECT_FALSE(dialog.IsOpen());
  });
  EXPECT_TRUE(app.Settings() == before);
  EXPECT_TRUE(app.GetWindow().TakeMessages().empty());
}

}  // namespace
}  // namespace folivo
