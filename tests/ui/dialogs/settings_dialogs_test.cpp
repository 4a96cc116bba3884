/*
 * Drives the main settings dialog and the profile extras dialog by the captions of their controls
 * and checks what Ok and Cancel leave behind. The tests that walk over the controls bind each
 * caption to a field of an expected record, so a control that writes elsewhere shows up. The
 * others put chosen bits or a book in place first, run one dialog with Drive, and then read the
 * settings, the view or a decoded picture. Settings are taken by reference, so what a dialog
 * stores is seen without fetching them again.
 */
#include <gtest/gtest.h>

#include "base/image.h"
#include "document/book.h"
#include "document/picture_actions.h"
#include "state/recent_list.h"
#include "support/gui/settings_check.h"
#include "support/gui/test_app.h"
#include "support/picture_builder.h"
#include "support/printers.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

using Command = MenuCommand;

// Both editions are run because their dialogs differ: the box for one tap in lists exists on a
// Pocket PC only.
constexpr PlatformKind kEditions[] = {PlatformKind::PocketPc, PlatformKind::Smartphone};

TEST(MainSettingsDialog, EachControlReachesItsField) {
  for (const PlatformKind kind : kEditions) {
    SCOPED_TRACE(static_cast<int>(kind));
    TestApp app({.kind = kind});
    SettingsCheck check(app, Command::MainSettings);
    // This is the expected record held by the check, not the app's own settings; the bindings
    // below point into it.
    SettingsRecord& s = check.expected;
    check.Box(u"Старт в полном экране", Bind(s.startFullScreen));
    check.Choice(u"Профилей:", u"8", Bind(s.profileCount), 8);
    // The field holds the exponent of the page size and not the size: 4096 is 1 << 12 and 512 is 1
    // << 9.
    check.Choice(u"Страница:", u"4096", Bind(s.pageShift), 12);
    check.Choice(u"Страница:", u"512", Bind(s.pageShift), 9);
    check.Box(u"Держать подсветку", Bind(s.powerFlags, PowerFlags::keepBacklight));
    check.Box(u"Таймаут 20 мин.", Bind(s.powerFlags, PowerFlags::desktopWhenIdle));
    check.Box(u"Цитаты в отдельных файлах", Bind(s.quoteFlags, QuoteFlags::filePerBook));
    // Auto is stored as -1, and a named code page as its own number, here 20866.
    check.Choice(u"Сохранять все в:", u"Auto", Bind(s.outputCodePage), -1);
    check.Choice(u"Сохранять все в:", u"Russian KOI8-R (20866)", Bind(s.outputCodePage), 20866);
    // What is pinned is the stored number, 7 for editing and 3 for the global bookmark, whatever
    // row the item has in the list.
    check.Choice(u"Выделенный текст + Action:", u"Редактирование", Bind(s.selectionAction), 7);
    check.Choice(u"Выделенный текст + Action:", u"Глобальная закладка", Bind(s.selectionAction), 3);
    if (kind == PlatformKind::PocketPc)
      check.Box(u"Использовать один тап в списках", Bind(s.listFlags, ListFlags::oneTapOpens));
    check.Box(u"Гориз. прокрутка в списках", Bind(s.listFlags, ListFlags::horizontalScrolling));
    check.Box(u"Автомаркер для закладок", Bind(s.listFlags, ListFlags::bookmarkSetsMarker));
    check.Box(u"Zoom 2x для изображений", Bind(s.displayFlags, DisplayFlags::zoomPictures));
    check.Box(u"Цвета профилей в диалогах", Bind(s.displayFlags, DisplayFlags::profileColoursInDialogs));
    // Minutes are stored as they are, and the item for the default is stored as 0.
    check.Choice(u"Не чаще", u"60 min", Bind(s.positionSaveMinutes), 60);
    check.Choice(u"Не чаще", u"По умолчанию", Bind(s.positionSaveMinutes), 0);
  }
}

// Ok builds both words from the controls instead of changing bits in place, so bits that no
// control stands for are lost. 0x1307 has bits 0, 1, 2, 8, 9 and 12 up and comes back as 0x201,
// which keeps bits 0 and 9 for the two ticked boxes. 0x31 survives on a Pocket PC, where the one
// tap box is ticked, and becomes 0 on a smartphone, which has no such box.
TEST(MainSettingsDialog, OkWritesTheBacklightAndListWordsAfresh) {
  for (const PlatformKind kind : kEditions) {
    TestApp app({.kind = kind});
    SettingsRecord& settings = app.Settings();
    settings.powerFlags.bits = 0x1307;
    settings.listFlags.bits = 0x31;
    Drive(app, Command::MainSettings, [&](DialogDriver& dialog) {
      EXPECT_TRUE(dialog.IsChecked(u"Держать подсветку"));
      EXPECT_TRUE(dialog.IsChecked(u"Таймаут 20 мин."));
      constexpr TextView kOneTap = u"Использовать один тап в списках";
      // On a smartphone there is no tick to ask about, so the absence of the control is checked
      // instead.
      EXPECT_TRUE(kind == PlatformKind::PocketPc ? dialog.IsChecked(kOneTap) : !dialog.Has(kOneTap));
      dialog.Ok();
    });
    EXPECT_EQ(settings.powerFlags.bits, 0x201u);
    EXPECT_EQ(settings.listFlags.bits, kind == PlatformKind::PocketPc ? 0x31u : 0u);
  }
}

// White space goes from both ends, tabs and carriage returns included, while the space inside "My
// Books" stays. A backslash is added at the end, and a text that is blank after trimming gives the
// default folder.
TEST(MainSettingsDialog, TheBooksFolderIsTrimmedAndEndsWithABackslash) {
  TestApp app;
  StoredPath& folder = app.GetShell().recentList.folders.booksFolder;
  const struct {
    TextView typed, stored;
  } cases[] = {
      {u"  \\My Books ", u"\\My Books\\"},
      {u"\t\\Книги\\\r", u"\\Книги\\"},
      {u"   ", u"\\Storage Cards\\Books\\"},
  };
  // One app serves all cases in turn, so the blank one starts with the folder of the case before
  // it and must replace that with the default.
  for (const auto& c : cases) {
    Drive(app, Command::MainSettings, [&](DialogDriver& dialog) {
      dialog.Type(c.typed);
      dialog.Ok();
    });
    EXPECT_EQ(folder.View(), c.stored);
  }
  // The last case left the default folder, which the dialog now shows; Cancel has to drop what is
  // typed over it.
  Drive(app, Command::MainSettings, [](DialogDriver& dialog) {
    EXPECT_EQ(dialog.FieldText(), u"\\Storage Cards\\Books\\");
    dialog.Type(u"\\Elsewhere");
    dialog.Cancel();
  });
  EXPECT_EQ(folder.View(), u"\\Storage Cards\\Books\\");
}

// Profiles are numbered from 0, so number 3 is the last of four and still valid after a choice of
// 4. With three profiles only 0 to 2 remain, and the current one falls back to 0.
TEST(MainSettingsDialog, FewerProfilesMakeTheFirstCurrentWhenTheCurrentOneIsGone) {
  TestApp app;
  app.Open(u"a.txt", LongText());
  SettingsRecord& settings = app.Settings();
  settings.profileCount = 8;
  // Size 11 marks the first profile, so that the end of the test can tell whether the view really
  // took it over and not just its number.
  settings.profiles[0].Font(FontRole::Main).metrics.Set(FontMetricsWord::size, 11);
  const auto chooseCount = [&](TextView count) {
    Drive(app, Command::MainSettings, [&](DialogDriver& dialog) {
      dialog.Choose(u"Профилей:", count);
      dialog.Ok();
    });
  };
  settings.profileWord.Set(ProfileWord::currentProfile, 3);
  chooseCount(u"4");
  EXPECT_EQ(settings.ProfileNumber(), 3) << "still there";
  chooseCount(u"3");
  EXPECT_EQ(settings.ProfileNumber(), 0);
  app.View().Update();
  EXPECT_EQ(app.View().ProfileCopy().Font(FontRole::Main).metrics.Get(FontMetricsWord::size), 11);
}

TEST(ProfileExtrasDialog, EachControlReachesItsField) {
  for (const PlatformKind kind : kEditions) {
    SCOPED_TRACE(static_cast<int>(kind));
    TestApp app({.kind = kind});
    app.Open(u"a.txt", LongText());
    SettingsCheck check(app, Command::ProfileExtras);
    ProfileFlags& flags = check.expected.Profile().flags;
    check.Box(u"ClearType", Bind(flags, ProfileFlags::clearType));
    check.Box(u"Коррекция сглаживания", Bind(flags, ProfileFlags::smoothingCorrection));
    check.Box(u"PNG прозрачность", Bind(flags, ProfileFlags::pngTransparency));
    check.Box(u"Выделять:", Bind(flags, ProfileFlags::highlightFirstLetter));
    check.Choice(u"", u"Первую букву", Bind(flags, ProfileFlags::firstLetterMode), 3);
    check.Box(u"Две колонки", Bind(flags, ProfileFlags::twoColumns));
    // The field holds a step and not the percentage: 200% is stored as 3 and 130% as 1.
    check.Choice(u"Мин. высота отступа абзаца", u"200%", Bind(flags, ProfileFlags::firstLineHeight), 3);
    check.Choice(u"Мин. высота отступа абзаца", u"130%", Bind(flags, ProfileFlags::firstLineHeight), 1);
  }
}

// Unlike the power and list words of the main settings, this word keeps the bits that no control
// shows. Bits 4 and 5 hold 3 on entry, which appears as a ticked box, and Ok writes a plain 1
// there. The toggle adds bit 1, so 0xFFFF0339 becomes 0xFFFF031B.
TEST(ProfileExtrasDialog, OkStoresOneCorrectionAndLeavesTheHiddenBits) {
  TestApp app;
  app.Open(u"a.txt", LongText());
  // A page is turned first so that the place to be kept is not simply the start of the book, where
  // a lost place would go unnoticed.
  app.Command(Command::NextPage);
  const int place = app.View().PageStart();
  ProfileFlags& flags = app.Settings().Profile().flags;
  flags.bits = 0xFFFF0309 | 3u << 4;  // bits 0, 3, 8, 9 and 16 up, which no control shows
  Drive(app, Command::ProfileExtras, [](DialogDriver& dialog) {
    EXPECT_TRUE(dialog.IsChecked(u"Коррекция сглаживания"));
    dialog.Toggle(u"Две колонки");
    dialog.Ok();
  });
  EXPECT_EQ(flags.bits, 0xFFFF0309u | 1u << 4 | 1u << 1);
  app.View().Update();
  EXPECT_TRUE(app.View().ProfileCopy().flags.Get<bool>(ProfileFlags::twoColumns));
  EXPECT_EQ(app.View().PageStart(), place);
}

// A picture is decoded against the background when it is transparent, and against white when its
// transparency is ignored; Ok decodes it again with the new setting, and Cancel leaves it.
TEST(ProfileExtrasDialog, OkDecodesTransparentPicturesAgain) {
  TestApp app;
  Image clear({2, 2});
  std::ranges::fill(clear.Pixels(), Image::Pixel(0, 0, 0, 0));
  app.Open(u"a.fb2",
           "<?xml version='1.0'?><FictionBook xmlns='http://www.gribuser.ru/xml/fictionbook/2.0' "
           "xmlns:l='http://www.w3.org/1999/xlink'>"
           "<body><p>Text.</p><image l:href='#a.png'/></body>"
           "<binary id='a.png' content-type='image/png'>" +
               Base64(BuildPng(clear)) + "</binary></FictionBook>");
  // The background differs from white, so the first pixel tells which of the two colours the
  // picture was decoded against.
  const Colour background{0x804020};
  app.Settings().Colours()[ColourRole::Background] = background;
  app.Settings().Profile().flags.Set(ProfileFlags::pngTransparency, true);
  app.View().Update();
  // The parser is held by reference across both dialogs, so the test relies on this dialog leaving
  // the same book open.
  BookParser& parser = *app.GetBook().parser;
  ASSERT_FALSE(parser.PicturePositions().empty());
  const Position at = parser.PicturePositions().front();
  // Asks for white, which only a picture that is decoded anew takes.
  const auto decoded = [&] { return FindPictureAt(parser, at, kWhite).bitmap.Pixels()[0]; };
  // This first look decodes the picture against the background and so provides the decoded copy
  // that the later steps expect to be kept or replaced; it has to come before the dialogs.
  ASSERT_EQ(FindPictureAt(parser, at, background).bitmap.Pixels()[0], Image::Pixel(background));

  Drive(app, Command::ProfileExtras, [](DialogDriver& dialog) {
    dialog.Toggle(u"PNG прозрачность");
    dialog.Cancel();
  });
  // White was asked for and the background came back, so the copy decoded earlier is still in use.
  EXPECT_EQ(decoded(), Image::Pixel(background)) << "kept";
  Drive(app, Command::ProfileExtras, [](DialogDriver& dialog) {
    dialog.Toggle(u"PNG прозрачность");
    dialog.Ok();
  });
  EXPECT_EQ(decoded(), Image::Pixel(kWhite));
}

}  // namespace
}  // namespace folivo
