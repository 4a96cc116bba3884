/*
 * Opens the dialogs that set up the display (header, status line, progress line, screen and
 * margins) and checks that each control changes its own field. The field tests are tables: a case
 * joins a caption with a binding into the expected settings record, and CheckAll passes the rows
 * to a SettingsCheck, on both platform kinds. The other tests drive a dialog directly and look at
 * what a table cannot show, such as stored values outside the lists, files offered from the
 * program folder, and the page that the view lays out afterwards. Settings that a dialog would
 * correct by itself are put in order before the check is built.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/unicode.h"
#include "platform/file.h"
#include "support/gui/settings_check.h"
#include "support/gui/test_app.h"
#include "support/printers.h"
#include "view/hyphen_dictionary.h"

namespace folivo {
namespace {

using Command = MenuCommand;

// The field tests and the one for the left boxes run once for each kind, every time with a new
// app.
constexpr PlatformKind kEditions[] = {PlatformKind::PocketPc, PlatformKind::Smartphone};

// Every case names a control and the field that it must reach.
struct BoxCase {
  // A plain caption, or a caption with an index where several controls share it. An empty caption
  // stands for a control that has none.
  Named box;
  Binding field;
};

// The item is the text as the list shows it, and the value is what the field must hold once that
// item is chosen; the two often differ, as with "100" and 1 for a weight.
struct ChoiceCase {
  Named choice;
  TextView item;
  Binding field;
  int value;
};

void CheckAll(SettingsCheck& check, const std::vector<BoxCase>& boxes,
              const std::vector<ChoiceCase>& choices) {
  // The boxes are worked before the choices, each table in its own order, so rows for the same
  // control follow one another.
  for (const BoxCase& c : boxes) check.Box(c.box, c.field);
  for (const ChoiceCase& c : choices) check.Choice(c.choice, c.item, c.field, c.value);
}

TEST(HeaderDialog, EachControlReachesItsField) {
  for (const PlatformKind kind : kEditions) {
    TestApp app({.kind = kind});
    app.Open(u"a.txt", LongText());
    SettingsCheck check(app, Command::HeaderSettings);
    // The bindings refer to this record inside the check, so they must not outlive it.
    SettingsRecord& s = check.expected;
    // The list is tried with two items, 3 and then 1, so a field that merely held the right value
    // beforehand cannot pass both.
    CheckAll(check, {{u"В окне", Bind(s.headerShown[0])}, {u"В полном экране", Bind(s.headerShown[1])}},
             {{u"", u"Глава", Bind(s.displayFlags, DisplayFlags::headerContent), 3},
              {u"", u"Автор", Bind(s.displayFlags, DisplayFlags::headerContent), 1}});
  }
}

TEST(StatusLineDialog, EachControlReachesItsField) {
  for (const PlatformKind kind : kEditions) {
    TestApp app({.kind = kind});
    app.Open(u"a.txt", LongText());
    SettingsCheck check(app, Command::StatusLineSettings);
    SettingsRecord& s = check.expected;
    StatusItems& items = s.statusItems;
    // Each item has a box and beside it one captioned "Слева", so the index counts the items from
    // zero in the order of the dialog: 0 belongs to the time, 5 to the profile number.
    CheckAll(check,
             {{u"В окне", Bind(s.statusLineShown[0])},
              {u"В полном экране", Bind(s.statusLineShown[1])},
              {u"Время", Bind(items, StatusItems::time)},
              {{u"Слева", 0}, Bind(items, StatusItems::timeAtLeft)},
              {u"Индикатор батареи", Bind(items, StatusItems::battery)},
              {{u"Слева", 1}, Bind(items, StatusItems::batteryAtLeft)},
              {u"Автопрокрутка", Bind(items, StatusItems::autoscrollPeriod)},
              {{u"Слева", 2}, Bind(items, StatusItems::autoscrollPeriodAtLeft)},
              {u"Проценты", Bind(items, StatusItems::percent)},
              {{u"Слева", 3}, Bind(items, StatusItems::percentAtLeft)},
              {u"Страницы", Bind(items, StatusItems::pages)},
              {{u"Слева", 4}, Bind(items, StatusItems::pagesAtLeft)},
              {u"Номер профиля", Bind(items, StatusItems::profileNumber)},
              {{u"Слева", 5}, Bind(items, StatusItems::profileNumberAtLeft)},
              {u"", Bind(items, StatusItems::title)}},
             {{u"", u"Глава", Bind(items, StatusItems::titleKind), 3}});
  }
}

// On the smallest screen the longest caption is condensed rather than its "Слева" put on a line of its own.
TEST(StatusLineDialog, EveryItemKeepsItsLeftBoxBesideIt) {
  for (const PlatformKind kind : kEditions) {
    TestApp app({.kind = kind});
    app.Open(u"a.txt", LongText());
    Drive(app, Command::StatusLineSettings, [](DialogDriver& dialog) {
      dialog.Resize(240, 320);
      int index = 0;
      for (const TextView item :
           {u"Время", u"Индикатор батареи", u"Автопрокрутка", u"Проценты", u"Страницы", u"Номер профиля"}) {
        // The index moves on with each item, so the order of the captions above must be that of
        // the dialog.
        EXPECT_TRUE(dialog.SideBySide(item, {u"Слева", index++})) << ToUtf8(item);
      }
    });
  }
}

TEST(ProgressLineDialog, EachControlReachesItsField) {
  for (const PlatformKind kind : kEditions) {
    TestApp app({.kind = kind});
    app.Open(u"a.txt", LongText());
    // Starting from 4 makes both 6 and 2 below a real change of the field.
    app.Settings().displayFlags.Set(DisplayFlags::progressThickness, 4);
    SettingsCheck check(app, Command::ProgressLineSettings);
    SettingsRecord& s = check.expected;
    DisplayFlags& flags = s.displayFlags;
    CheckAll(check,
             {{u"В окне", Bind(s.progressLineShown[0])},
              {u"В полном экране", Bind(s.progressLineShown[1])},
              {u"Индикатор батареи", Bind(s.statusItems, StatusItems::batteryMark)},
              {u"Засечки закладок", Bind(s.statusItems, StatusItems::bookmarkTicks)},
              {u"Засечки содержания", Bind(s.statusItems, StatusItems::contentsTicks)},
              {u"Прижимать к краю", Bind(flags, DisplayFlags::progressToEdge)}},
             {{u"Размер", u"Толстая", Bind(flags, DisplayFlags::progressThickness), 6},
              {u"Размер", u"Тонкая", Bind(flags, DisplayFlags::progressThickness), 2},
              {u"Показывать", u"Справа", Bind(flags, DisplayFlags::progressPlace), 1},
              {u"Показывать", u"Внизу", Bind(flags, DisplayFlags::progressPlace), 0}});
  }
}

TEST(ProgressLineDialog, AnOddThicknessShowsTheItemBelowAndOkEvensIt) {
  TestApp app;
  app.Open(u"a.txt", LongText());
  // The first element spells out its tuple so that the rest can be plain braces. An odd value goes
  // down to the even one below, 3 to 2 and 5 to 4; 6 stays, and 0 is raised to the thinnest item,
  // 2.
  for (const auto& [stored, shown, kept] :
       {std::tuple(3, u"Тонкая", 2), {5, u"Средняя", 4}, {6, u"Толстая", 6}, {0, u"Тонкая", 2}}) {
    app.Settings().displayFlags.Set(DisplayFlags::progressThickness, stored);
    Drive(app, Command::ProgressLineSettings, [&](DialogDriver& dialog) {
      EXPECT_EQ(dialog.Chosen(u"Размер"), shown) << stored;
      // Nothing is chosen, so the corrected value comes from Ok alone.
      dialog.Ok();
    });
    EXPECT_EQ(app.Settings().displayFlags.Get(DisplayFlags::progressThickness), kept) << stored;
  }
}

TEST(ScreenDialog, EachControlReachesItsField) {
  for (const PlatformKind kind : kEditions) {
    TestApp app({.kind = kind});
    app.Open(u"a.txt", LongText());
    // A dictionary that is not in the program folder is forgotten by Ok.
    app.Settings().hyphenationFile.Assign(u"");
    SettingsCheck check(app, Command::ScreenSettings);
    SettingsRecord& s = check.expected;
    DisplayFlags& flags = s.displayFlags;
    // Several fields hold something other than the number on the screen. Weights are kept in
    // hundreds, 900 as 9. The custom indents count from the start of their list, with "5" as 0 and
    // "40" as 7. The first line indent is one more than its caption, "8" as 9, because 0 is taken
    // by the default.
    CheckAll(
        check,
        {{u"Хранить одну строку", Bind(s.keepOneLine)},
         {u"Выравнивание", Bind(flags, DisplayFlags::justify)},
         {u"Переносы", Bind(flags, DisplayFlags::hyphenation)},
         {u"Вертикальное выравнивание", Bind(flags, DisplayFlags::verticalAlignment)},
         {u"Отключать ClearType", Bind(flags, DisplayFlags::clearTypeOff)},
         {u"Эффекты при переходах", Bind(s.profileWord, ProfileWord::pageEffect)}},
        {{u"Норм.", u"100", Bind(s.normalWeight), 1},
         {u"Жирный", u"900", Bind(s.boldWeight), 9},
         {u"Высота пустой строки, %", u"150", Bind(flags, DisplayFlags::emptyLineHeight), 3},
         {u"1", u"40", Bind(flags, DisplayFlags::customIndent1), 7},
         {u"2", u"5", Bind(flags, DisplayFlags::customIndent2), 0},
         {u"Отступ начала абзаца", u"По умолчанию", Bind(s.profileWord, ProfileWord::firstLineIndent), 0},
         {u"Отступ начала абзаца", u"8", Bind(s.profileWord, ProfileWord::firstLineIndent), 9}});
  }
}

TEST(ScreenDialog, AFirstLineIndentBeyondTheListIsCorrectedEvenByCancel) {
  TestApp app;
  // The list ends with "8", stored as 9, so 12 has no item of its own and is shown as the last
  // one.
  app.Settings().profileWord.Set(ProfileWord::firstLineIndent, 12);
  app.Settings().profileWord.Set(ProfileWord::pageEffect, 3);
  Drive(app, Command::ScreenSettings, [](DialogDriver& dialog) {
    EXPECT_EQ(dialog.Chosen(u"Отступ начала абзаца"), u"8");
    EXPECT_TRUE(dialog.IsChecked(u"Эффекты при переходах"));
    dialog.Cancel();
  });
  // The indent is put right although the dialog was cancelled, whereas the page effect keeps its
  // 3. Any value but zero shows as a ticked box here, and it takes an Ok to bring 3 down to 1.
  EXPECT_EQ(app.Settings().profileWord.Get(ProfileWord::firstLineIndent), 9);
  EXPECT_EQ(app.Settings().profileWord.Get(ProfileWord::pageEffect), 3);
  Drive(app, Command::ScreenSettings, [](DialogDriver& dialog) { dialog.Ok(); });
  EXPECT_EQ(app.Settings().profileWord.Get(ProfileWord::pageEffect), 1);
}

// The dictionaries that the build puts beside the program.
std::string BuiltDictionary(TextView name) {
  // The name is appended directly, so the folder must end with its separator. Binary mode keeps
  // the bytes as they are, and a file that cannot be opened gives an empty string.
  std::ifstream file(FOLIVO_PROGRAM_FOLDER + ToUtf8(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(ScreenDialog, OffersTheDictionariesOfTheProgramFolderAndLoadsTheChosenOne) {
  constexpr TextView kRussian = u"Russian_1251_hyphen_(Qeth).pdb", kEnglish = u"English_US_hyphen.pdb";
  TestApp app;
  for (const TextView name : {kRussian, kEnglish}) app.program.Write(name, BuiltDictionary(name));
  // This file and the next two must stay out of the list, each for its own reason: contents that
  // are no dictionary, a name too long, and an extension other than pdb.
  app.program.Write(u"Not_a_dictionary.pdb", "BOOKMOBI");
  app.program.Write(u"A_dictionary_whose_name_is_long.pdb", BuiltDictionary(kEnglish));
  app.program.Write(u"English.txt", BuiltDictionary(kEnglish));
  // The files were written after the app had been built. Starting it again lets it find them, and
  // the assertion below makes sure that a dictionary is loaded before the dialog is tried.
  app.Restart();
  app.Open(u"a.txt", LongText());
  ASSERT_FALSE(app.GetShell().hyphenDictionary.IsEmpty());
  const int place = app.View().PageStart();

  Drive(app, Command::ScreenSettings, [&](DialogDriver& dialog) {
    EXPECT_EQ(dialog.Chosen(u"Файл переносов:"), kRussian);
    EXPECT_THAT(dialog.ItemsOf(u"Файл переносов:"),
                testing::UnorderedElementsAre(u"нет", Text(kRussian), Text(kEnglish)));
    dialog.Choose(u"Файл переносов:", u"нет");
    dialog.Ok();
  });
  // Choosing "нет" must clear the stored name and unload the dictionary together, and must not
  // move the reader from the page.
  EXPECT_EQ(app.Settings().hyphenationFile.View(), u"");
  EXPECT_TRUE(app.GetShell().hyphenDictionary.IsEmpty());
  EXPECT_EQ(app.View().PageStart(), place);

  Drive(app, Command::ScreenSettings, [&](DialogDriver& dialog) {
    dialog.Choose(u"Файл переносов:", kEnglish);
    dialog.Ok();
  });
  EXPECT_EQ(app.Settings().hyphenationFile.View(), kEnglish);
  EXPECT_FALSE(app.GetShell().hyphenDictionary.IsEmpty());

  // The same name again loads nothing: an emptied dictionary stays empty.
  app.GetShell().hyphenDictionary.Unload();
  // Ok is pressed with the English dictionary still chosen, so the name does not change.
  Drive(app, Command::ScreenSettings, [](DialogDriver& dialog) { dialog.Ok(); });
  EXPECT_TRUE(app.GetShell().hyphenDictionary.IsEmpty());
}

TEST(MarginsDialog, EachControlReachesItsField) {
  for (const PlatformKind kind : kEditions) {
    TestApp app({.kind = kind});
    // Written before the dialog opens, so that the list of backgrounds has it to offer.
    app.program.Write(u"paper.bmp", "BM");
    app.Open(u"a.txt", LongText());
    // Ok replaces the initial "NONE" with an empty name. Emptying it here keeps that correction
    // from showing up as a difference in every case.
    app.Settings().Profile().backgroundName.Assign(u"");
    SettingsCheck check(app, Command::ProfileMargins);
    ProfileRecord& p = check.expected.Profile();
    // A side has two controls under one caption: the box sets whether the margin is a percentage,
    // the list sets its value. They are told apart by the kind of control alone.
    CheckAll(check,
             {{u"Часы под текстом", Bind(p.flags, ProfileFlags::clockUnderText)},
              {u"Сверху", Bind(p.margins, Margins::top.percent)},
              {u"Слева", Bind(p.margins, Margins::left.percent)},
              {u"Справа", Bind(p.margins, Margins::right.percent)},
              {u"Снизу", Bind(p.margins, Margins::bottom.percent)}},
             {{u"Сверху", u"-2", Bind(p.margins, Margins::top.value), -2},
              {u"Слева", u"50", Bind(p.margins, Margins::left.value), 50},
              {u"Справа", u"0", Bind(p.margins, Margins::right.value), 0},
              {u"Снизу", u"17", Bind(p.margins, Margins::bottom.value), 17}});
    // The background is a name and not a number, so it does not fit the tables. The first function
    // works the dialog, the second makes the same change in the expected record.
    check.Edit([](DialogDriver& dialog) { dialog.Choose(u"Фоновый рисунок", u"paper.bmp"); },
               [&] { p.backgroundName.Assign(u"paper.bmp"); });
  }
}

TEST(MarginsDialog, OffersTheBitmapsOfTheProgramFolderWhoseNamesFit) {
  TestApp app;
  app.program.Write(u"paper.bmp", "BM");
  // The extension is matched without regard to case, so this one is offered. The long name, the
  // png and the folder called folder.bmp are not.
  app.program.Write(u"Wood.BMP", "BM");
  app.program.Write(u"a_picture_with_a_name_too_long.bmp", "BM");
  app.program.Write(u"paper.png", "BM");
  ASSERT_TRUE(CreateFolder(app.program.Path(u"folder.bmp")));
  app.Open(u"a.txt", LongText());
  // Looks the name up again at each call, since the dialog changes it.
  const auto background = [&] { return app.Settings().Profile().backgroundName.View(); };
  ASSERT_EQ(background(), u"NONE");
  // None of the three names an offered file. "PAPER.bmp" differs from paper.bmp in case alone, and
  // that is enough for the dialog to show "нет" and for Ok to clear the name.
  for (const TextView stored : {u"NONE", u"gone.bmp", u"PAPER.bmp"}) {
    app.Settings().Profile().backgroundName.Assign(stored);
    Drive(app, Command::ProfileMargins, [&](DialogDriver& dialog) {
      EXPECT_THAT(dialog.ItemsOf(u"Фоновый рисунок"),
                  testing::UnorderedElementsAre(u"нет", u"paper.bmp", u"Wood.BMP"));
      EXPECT_EQ(dialog.Chosen(u"Фоновый рисунок"), u"нет") << ToUtf8(stored);
      dialog.Ok();
    });
    EXPECT_EQ(background(), u"") << ToUtf8(stored);
  }
}

TEST(MarginsDialog, KeepsAPercentMarginAndTheOtherFlags) {
  TestApp app;
  app.Open(u"a.txt", LongText());
  ProfileRecord& profile = app.Settings().Profile();
  profile.margins.Set(Margins::top.value, 5);
  profile.margins.Set(Margins::top.percent, true);
  profile.flags.Set(ProfileFlags::twoColumns, true);
  // A copy, while profile refers to the live settings and changes with the dialog.
  const ProfileRecord before = profile;
  Drive(app, Command::ProfileMargins, [](DialogDriver& dialog) {
    EXPECT_EQ(dialog.Chosen(u"Сверху"), u"5");
    EXPECT_TRUE(dialog.IsChecked(u"Сверху"));
    // The list for the left margin begins at 0, while the one for the top also has negative
    // values.
    EXPECT_THAT(dialog.ItemsOf(u"Слева").front(), u"0");
    dialog.Toggle(u"Часы под текстом");
    dialog.Ok();
  });
  ProfileRecord expected = before;
  // Starts from the value before the dialog, so the test holds whichever way the flag was set at
  // first.
  expected.flags.Set(ProfileFlags::clockUnderText, !before.flags.Get<bool>(ProfileFlags::clockUnderText));
  // Ok has emptied the name, as the default background is no file in the folder.
  expected.backgroundName = {};
  EXPECT_TRUE(profile == expected);
}

TEST(MarginsDialog, AWiderMarginShowsAtOnceAndKeepsThePlace) {
  TestApp app;
  app.Open(u"a.txt", LongText());
  app.Command(Command::NextPage);
  app.Command(Command::NextPage);
  // A larger left margin leaves less room for text, so the page must begin where it did and end
  // earlier.
  const int place = app.View().PageStart(), end = app.View().PageEnd();
  Drive(app, Command::ProfileMargins, [](DialogDriver& dialog) {
    dialog.Choose(u"Слева", u"40");
    dialog.Toggle(u"Слева");
    dialog.Ok();
  });
  EXPECT_EQ(app.Settings().Profile().margins.Get(Margins::left.value), 40);
  // The offscreen toolkit does not give the window back its activation, as a desktop does.
  app.GetWindow().activateWindow();
  app.Wait(0);
  ASSERT_TRUE(app.View().IsActive());
  EXPECT_EQ(app.View().PageStart(), place);
  EXPECT_LT(app.View().PageEnd(), end);
}

}  // namespace
}  // namespace folivo
