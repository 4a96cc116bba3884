/*
 * Runs the reader's menu commands and key actions from one table of cases and checks that they
 * have the effect they are there for. A case may prepare the reader, and it names a dialog that
 * must open, a number to compare, or both. Check builds a fresh reader, applies the set-up, reads
 * the number, runs the command or action while the dialogs are answered, and reads the number
 * again. Two tests feed it the table, once through the menu and once through a key. The last test
 * compares the table with the menu and the range of actions, so that gaps show.
 */
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "base/unicode.h"
#include "document/book_parser.h"
#include "resources/ui_text.h"
#include "support/gui/dialog_driver.h"
#include "support/gui/test_app.h"

namespace folivo {
namespace {

using Command = MenuCommand;
using Action = ActionCode;

// What a case looks at, before and after.
using Probe = long long (*)(TestApp&);
enum class Change { Rises, Falls, Differs, None };

// A command or an action, or both when they do the same, and what it must do: open a dialog with that
// title, or change what the probe sees, or both when the dialog is confirmed.
struct Case {
  // A case without a command is passed over by the menu test, and one without an action by the key
  // test. At least one of the two must be given, as NameOf reads the action when there is no
  // command.
  std::optional<Command> command;
  std::optional<Action> action;
  // Runs before the probe's first reading, so what it changes itself does not count as the effect.
  void (*setUp)(TestApp&) = nullptr;
  Probe probe = nullptr;
  Change change = Change::Differs;
  // The title of the first dialog to open. Left empty, it demands that no dialog opens at all.
  TextView dialog;
  // Presses OK in each dialog that opens. Without it the case only sees that the dialog came up,
  // so a case whose probe changes on OK must set it.
  bool confirm = false;
};

// Four chapters of some five pages each.
std::string Chapters() {
  std::string body;
  for (const std::string name : {"One", "Two", "Three", "Four"})
    body += "<h1>Chapter " + name + "</h1><p>" + LongText(40) + "</p>";
  return "<html><body>" + body + "</body></html>";
}

int Length(TestApp& app) { return app.GetBook().parser->length; }
// Multiplies before it divides, as whole numbers would otherwise lose the fraction: in a text of
// 10000 positions 35 percent is 3500, while 35 / 100 alone would be 0.
void Jump(TestApp& app, int percent) { app.View().GoToPosition(Length(app) * percent / 100); }

FontSlot& MainFont(TestApp& app) { return app.Settings().Profile().Font(FontRole::Main); }
long long Metric(TestApp& app, const auto& field) { return MainFont(app).metrics.Get(field); }
long long Bit(const BitWord& word, const BitField& field) { return word.Get(field) ? 1 : 0; }
// Packs the two flags into one number from 0 to 3, so that a change of either shows: only the
// first on gives 1, only the second 2, both 3.
long long Pair(const ShownPair& pair) { return pair[0] + 2LL * pair[1]; }

long long FilesBesideTheBook(TestApp& app, std::string_view ending = {}) {
  // Looks at the folder itself and not at those below it, so the files of the data folder do not
  // count. The empty default ending matches any file name, which is how the deletion case counts
  // them all.
  const auto files = std::filesystem::directory_iterator(app.documents.Host());
  return std::ranges::count_if(files, [&](const auto& entry) {
    return entry.is_regular_file() && entry.path().string().ends_with(ending);
  });
}
// Quotes go to text files in the data folder; the book is not one.
long long QuoteBytes(TestApp& app) {
  long long bytes = 0;
  // Goes into the folders below as well, since the quotes are there, and adds up sizes rather than
  // counting files, so a quote appended to an existing file is seen too.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(app.documents.Host())) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt") bytes += entry.file_size();
  }
  return bytes;
}

// A shortcut file of the data folder that starts a program named after it.
void WriteShortcut(TestApp& app, TextView name) {
  app.documents.Write(u"Folivo2\\" + Text(name), "13#\"/bin/" + ToUtf8(name) + "\"");
}

constexpr Probe kPage = [](TestApp& app) -> long long { return app.View().PageStart(); };
constexpr Probe kMode = [](TestApp& app) -> long long { return static_cast<int>(app.View().Mode()); };
constexpr Probe kClipboard = [](TestApp& app) -> long long { return app.desktop.clipboardWrites; };
constexpr Probe kStarted = [](TestApp& app) -> long long {
  return static_cast<long long>(app.desktop.started.size());
};
constexpr Probe kBookmarks = [](TestApp& app) -> long long {
  return static_cast<long long>(app.GetBook().parser->marks.Bookmarks().size());
};
constexpr Probe kMarks = [](TestApp& app) -> long long {
  return static_cast<long long>(app.GetBook().parser->marks.Marks().size());
};
constexpr Probe kRotation = [](TestApp& app) -> long long {
  return static_cast<int>(app.Settings().rotation);
};
constexpr Probe kFace = [](TestApp& app) -> long long {
  // A name has no useful order, so its hash can only tell whether the face differs, which is all
  // that the cases with this probe ask.
  return static_cast<long long>(std::hash<Text>{}(Text(MainFont(app).face.View())));
};

constexpr Probe kProfile = [](TestApp& app) -> long long { return app.Settings().ProfileNumber(); };

constexpr auto kProfileShortcut = [](TestApp& app) { WriteShortcut(app, u"FovProfile2WM.lnk"); };
constexpr auto kSelect = [](TestApp& app) { app.View().CmdSelectText(); };
// From the start at 35 percent this jump to 80 leaves a place in the history to go back to.
constexpr auto kLater = [](TestApp& app) { Jump(app, 80); };
// This bookmark and the marker like it stand at 80 percent, ahead of the starting page at 35, and
// their counterparts at position 3, behind it. So a move to the next one must raise the position
// and a move to the previous one must lower it.
constexpr auto kBookmarkLater = [](TestApp& app) {
  app.GetBook().parser->AddBookmark(u"later", Length(app) * 8 / 10);
};
constexpr auto kBookmarkEarlier = [](TestApp& app) { app.GetBook().parser->AddBookmark(u"earlier", 3); };
constexpr auto kMarkerLater = [](TestApp& app) {
  app.GetBook().parser->marks.AddMark(Length(app) * 8 / 10, Length(app) * 8 / 10 + 5, MarkKind::Marker);
};
constexpr auto kMarkerEarlier = [](TestApp& app) {
  app.GetBook().parser->marks.AddMark(3, 8, MarkKind::Marker);
};
// Finding the next match needs an earlier search, so this runs one through the dialog. As part of
// the set-up, neither that dialog nor its move to a match counts in the case.
constexpr auto kSearched = [](TestApp& app) {
  DriveEvery(
      app.GetWindow(), [&] { app.Command(Command::Find); },
      [](DialogDriver& find) {
        find.Type(u"Paragraph 7 ");
        find.Ok();
      });
};

// The members stand in the order of Case: command, action, set-up, probe, change, dialog, confirm.
// Members left off at the end keep their defaults, so a row that stops at the probe asks for
// Differs. An empty pair of braces for the change means Rises, the first enumerator, so a row with
// a probe that goes on to a dialog must write its change out. For example, AddBookmark opens the
// bookmarks dialog, is confirmed there and must raise the number of bookmarks.
const Case kCases[] = {
    // Books and files.
    {Command::Open, Action::OpenFile, {}, {}, {}, UiText::OpenFile},
    {Command::RecentFiles, Action::RecentFiles, {}, {}, {}, UiText::RecentFiles},
    {Command::SaveTxt,
     {},
     {},
     [](TestApp& app) { return FilesBesideTheBook(app, ".html.txt"); },
     Change::Rises,
     UiText::SaveAsTxt,
     true},
    {Command::SavePdb, {}, {}, [](TestApp& app) { return FilesBesideTheBook(app, ".pdb"); }, Change::Rises},
    {Command::SaveHtml,
     {},
     {},
     [](TestApp& app) { return FilesBesideTheBook(app, ".html.html"); },
     Change::Rises},
    {Command::DeleteBook,
     Action::DeleteFile,
     {},
     [](TestApp& app) { return FilesBesideTheBook(app); },
     Change::Falls,
     UiText::OpenFile},
    {Command::FileFormat, {}, {}, {}, {}, UiText::FileFormat},
    {Command::FileProperties, Action::FileInfo, {}, {}, {}, UiText::AboutFile},
    {Command::About, {}, {}, {}, {}, UiText::AboutCaption},
    {Command::Quit,
     Action::Quit,
     {},
     [](TestApp& app) -> long long { return app.GetWindow().IsClosed(); },
     Change::Rises},

    // Moving through the book.
    {Command::NextPage, Action::NextPage, {}, kPage, Change::Rises},
    {Command::PreviousPage, Action::PreviousPage, {}, kPage, Change::Falls},
    {Command::NextLine, Action::NextLine, {}, kPage, Change::Rises},
    {Command::PreviousLine, Action::PreviousLine, {}, kPage, Change::Falls},
    {Command::NextChapter, Action::NextChapter, {}, kPage, Change::Rises},
    {Command::PreviousChapter, Action::PreviousChapter, {}, kPage, Change::Falls},
    {Command::Back, Action::Back, kLater, kPage, Change::Falls},
    {Command::Forward, Action::Forward, [](TestApp& app) { kLater(app), app.View().CmdBack(); }, kPage,
     Change::Rises},
    {Command::GoToBegin, Action::GoToBegin, {}, kPage, Change::Falls},
    {Command::GoToEnd, Action::GoToEnd, {}, kPage, Change::Rises},
    {Command::GoToPage, Action::GoToPage, {}, {}, {}, UiText::GoTo},
    {Command::GoToPercent, Action::GoToPercent, {}, {}, {}, UiText::GoTo},
    {Command::Contents, Action::Contents, {}, {}, {}, UiText::Contents},
    {Command::Find, Action::Find, {}, {}, {}, UiText::Search},
    {Command::FindNext, Action::FindNext, kSearched, kPage, Change::Differs},
    {Command::Autoscroll,
     Action::Autoscroll,
     {},
     [](TestApp& app) -> long long { return app.View().IsAutoscrolling(); },
     Change::Rises},

    // Bookmarks and markers.
    {Command::AddBookmark, Action::AddBookmark, {}, kBookmarks, Change::Rises, UiText::Bookmarks, true},
    {Command::OpenBookmarks, Action::OpenBookmarks, kBookmarkLater, {}, {}, UiText::Bookmarks},
    {Command::AddGlobalBookmark,
     Action::AddGlobalBookmark,
     {},
     [](TestApp& app) -> long long {
       return static_cast<long long>(app.GetBook().globalBookmarks.All().size());
     },
     Change::Rises,
     UiText::Bookmarks,
     true},
    {Command::OpenGlobalBookmarks,
     Action::OpenGlobalBookmarks,
     [](TestApp& app) { app.GetBook().AddGlobalBookmark(u"g", 3); },
     {},
     {},
     UiText::GlobalBookmarks},
    {Command::NextBookmark, Action::NextBookmark, kBookmarkLater, kPage, Change::Rises},
    {Command::PreviousBookmark, Action::PreviousBookmark, kBookmarkEarlier, kPage, Change::Falls},
    {Command::Marker, Action::SetMarker, {}, kMarks, Change::Rises},
    {{}, Action::NextMarker, kMarkerLater, kPage, Change::Rises},
    {{}, Action::PreviousMarker, kMarkerEarlier, kPage, Change::Falls},

    // The text.
    {Command::SelectText, Action::SelectText, {}, kMode, Change::Differs},
    {Command::Translate, Action::Translate, {}, kMode, Change::Differs},
    {Command::Quote, Action::Quote, {}, QuoteBytes, Change::Rises, UiText::Quote, true},
    {{}, Action::QuickQuote, kSelect, QuoteBytes, Change::Rises},
    {Command::ViewSource, {}, {}, {}, {}, UiText::Source},
    {Command::EditSource, Action::EditText, {}, {}, {}, UiText::EditText},
    {Command::CopyBuffer, {}, {}, kClipboard, Change::Rises},  // the page, as nothing is selected
    {{}, Action::CopyToClipboard, kSelect, kClipboard, Change::Rises},

    // The font.
    {Command::FontBigger,
     Action::FontLarger,
     {},
     [](TestApp& app) { return Metric(app, FontMetricsWord::size); },
     Change::Rises},
    {Command::FontSmaller,
     Action::FontSmaller,
     {},
     [](TestApp& app) { return Metric(app, FontMetricsWord::size); },
     Change::Falls},
    {Command::LineSpacingUp,
     Action::LineSpacingUp,
     {},
     [](TestApp& app) { return Metric(app, FontMetricsWord::lineSpacing); },
     Change::Rises},
    {Command::LineSpacingDown,
     Action::LineSpacingDown,
     {},
     [](TestApp& app) { return Metric(app, FontMetricsWord::lineSpacing); },
     Change::Falls},
    {Command::Bold, Action::Bold, {}, [](TestApp& app) { return Metric(app, FontMetricsWord::bold); }},
    {Command::Italic, Action::Italic, {}, [](TestApp& app) { return Metric(app, FontMetricsWord::italic); }},
    {Command::Smoothing,
     Action::Smoothing,
     {},
     [](TestApp& app) { return Bit(app.Settings().Profile().flags, ProfileFlags::clearType); }},
    {{}, Action::NextFont, {}, kFace},
    {{}, Action::PreviousFont, {}, kFace},

    // The screen.
    {Command::FullScreen,
     Action::FullScreen,
     {},
     [](TestApp& app) { return Bit(app.Settings().displayFlags, DisplayFlags::fullScreen); }},
    {Command::Rotate, Action::Rotate, {}, kRotation},
    {{}, Action::Rotate90, {}, kRotation},
    {{}, Action::Rotate180, {}, kRotation},
    {{}, Action::Rotate270, {}, kRotation},
    {Command::Hyphenation,
     Action::Hyphenation,
     {},
     [](TestApp& app) { return Bit(app.Settings().displayFlags, DisplayFlags::hyphenation); }},
    {Command::Justify,
     Action::Justify,
     {},
     [](TestApp& app) { return Bit(app.Settings().displayFlags, DisplayFlags::justify); }},
    {Command::StatusLine,
     Action::StatusLine,
     {},
     [](TestApp& app) { return Pair(app.Settings().statusLineShown); }},
    {Command::ProgressLine, {}, {}, [](TestApp& app) { return Pair(app.Settings().progressLineShown); }},
    {Command::RunningHeader, {}, {}, [](TestApp& app) { return Pair(app.Settings().headerShown); }},
    {Command::TwoColumns,
     {},
     {},
     [](TestApp& app) { return Bit(app.Settings().Profile().flags, ProfileFlags::twoColumns); }},
    {{},
     Action::ClockUnderText,
     {},
     [](TestApp& app) { return Bit(app.Settings().Profile().flags, ProfileFlags::clockUnderText); }},

    // Profiles.
    {Command::NextProfile, Action::NextProfile, {}, kProfile},
    {{}, Action::PreviousProfile, {}, kProfile},
    // Each runs the shortcut of the profile it turns to, here the second.
    {Command::NextProfile, Action::NextProfile, kProfileShortcut, kStarted, Change::Rises},
    {{}, Action::PreviousProfile, kProfileShortcut, kStarted, Change::Rises},

    // The user's own shortcuts, one each.
    {{},
     Action::CustomLink1,
     [](TestApp& app) { WriteShortcut(app, u"FovCustom1WM.lnk"); },
     kStarted,
     Change::Rises},
    {{},
     Action::CustomLink2,
     [](TestApp& app) { WriteShortcut(app, u"FovCustom2WM.lnk"); },
     kStarted,
     Change::Rises},
    {{},
     Action::CustomLink3,
     [](TestApp& app) { WriteShortcut(app, u"FovCustom3WM.lnk"); },
     kStarted,
     Change::Rises},
    {{},
     Action::CustomLink4,
     [](TestApp& app) { WriteShortcut(app, u"FovCustom4WM.lnk"); },
     kStarted,
     Change::Rises},
    {{},
     Action::CustomLink5,
     [](TestApp& app) { WriteShortcut(app, u"FovCustom5WM.lnk"); },
     kStarted,
     Change::Rises},
    {{},
     Action::CustomLink6,
     [](TestApp& app) { WriteShortcut(app, u"FovCustom6WM.lnk"); },
     kStarted,
     Change::Rises},
    {{},
     Action::CustomLink7,
     [](TestApp& app) { WriteShortcut(app, u"FovCustom7WM.lnk"); },
     kStarted,
     Change::Rises},

    // Settings.
    {Command::MainSettings, {}, {}, {}, {}, UiText::MainSettings},
    {Command::ScreenSettings, {}, {}, {}, {}, UiText::Screen},
    {Command::ButtonSettings, {}, {}, {}, {}, UiText::Buttons},
    {Command::TapSettings, {}, {}, {}, {}, UiText::Taps},
    {Command::StatusLineSettings, {}, {}, {}, {}, UiText::StatusLineCaption},
    {Command::ProgressLineSettings, {}, {}, {}, {}, UiText::ProgressLine},
    {Command::HeaderSettings, {}, {}, {}, {}, UiText::RunningHeader},
    {Command::TextStyles, {}, {}, {}, {}, UiText::TextStyles},
    {Command::AutoscrollSettings, {}, {}, {}, {}, UiText::Autoscroll},
    {Command::DictionarySettings, {}, {}, {}, {}, UiText::Dictionaries},
    {Command::MenuBarSettings, {}, {}, {}, {}, UiText::MenuBar},
    {Command::ProfileColours, {}, {}, {}, {}, UiText::ProfileColours},
    {Command::ProfileFont, {}, {}, {}, {}, UiText::ProfileFont},
    {Command::ProfileMargins, {}, {}, {}, {}, UiText::MarginsAndBackground},
    {Command::ProfileExtras, {}, {}, {}, {}, UiText::ProfileExtras},
    {Command::SaveProfile, {}, {}, {}, {}, UiText::SaveProfile},
    {Command::LoadProfile, {}, {}, {}, {}, UiText::LoadProfile},

    // Nothing, but the key is used up.
    {{}, Action::NoAction, {}, kPage, Change::None},
};

// A case with both is named by its command in both tests, so the test's own name tells whether the
// menu or the key failed.
std::string NameOf(const Case& c) {
  return c.command ? "command " + std::to_string(static_cast<int>(*c.command))
                   : "action " + std::to_string(static_cast<int>(*c.action));
}

// A fresh reader for each case, with the book open in its second chapter.
class Commands : public testing::TestWithParam<PlatformKind> {
 protected:
  static std::unique_ptr<TestApp> Reader() {
    auto app = std::make_unique<TestApp>(DeviceModel{.kind = GetParam()});
    app->Open(u"book.html", Chapters());
    // With four chapters of equal text 35 percent falls into the second, which lies between about
    // 25 and 50. There are pages and chapters on both sides, so moves either way have somewhere to
    // go.
    Jump(*app, 35);
    // Drops the jump above from the history, so that Back and Forward have only what a case's
    // set-up gives them.
    app->View().ResetHistory();
    return app;
  }

  // Runs it by the menu or by a key bound to it, and checks what it did.
  static void Check(const Case& c, const std::function<bool(TestApp&)>& run) {
    const auto app = Reader();
    if (c.setUp) c.setUp(*app);
    const long long before = c.probe ? c.probe(*app) : 0;
    bool ran = false;
    // DriveEvery hands the dialogs that the run opens to the second callback and returns their
    // titles, so the run's own result comes out through the captured variable.
    const std::vector<Text> dialogs = DriveEvery(
        app->GetWindow(), [&] { ran = run(*app); },
        [&](DialogDriver& dialog) {
          if (c.confirm) dialog.Ok();
        });
    // Leaves only this function when it fails, so the loops that call it go on with the next case.
    ASSERT_TRUE(ran) << "not offered";
    if (c.dialog.empty()) {
      // GoogleTest evaluates the streamed part only when the check fails, and then the list has a
      // first title to show.
      EXPECT_TRUE(dialogs.empty()) << ToUtf8(dialogs.front());
    } else {
      EXPECT_FALSE(dialogs.empty()) << "opens no dialog";
      if (!dialogs.empty()) {
        EXPECT_EQ(ToUtf8(dialogs.front()), ToUtf8(c.dialog));
      }
    }
    if (!c.probe) return;
    const long long after = c.probe(*app);
    switch (c.change) {
      case Change::Rises:
        EXPECT_GT(after, before);
        break;
      case Change::Falls:
        EXPECT_LT(after, before);
        break;
      case Change::Differs:
        EXPECT_NE(after, before);
        break;
      case Change::None:
        EXPECT_EQ(after, before);
        break;
    }
  }

  // Used for the menu only: these two commands are skipped outside the Pocket PC edition, while
  // the actions run on both.
  static bool InThisEdition(Command command) {
    const bool pocketPcOnly = command == Command::TapSettings || command == Command::MenuBarSettings;
    return GetParam() == PlatformKind::PocketPc || !pocketPcOnly;
  }
};

TEST_P(Commands, EveryMenuCommandDoesItsJob) {
  for (const Case& c : kCases) {
    if (!c.command || !InThisEdition(*c.command)) continue;
    SCOPED_TRACE(NameOf(c));
    Check(c, [&](TestApp& app) { return app.Choose(*c.command); });
  }
}

TEST_P(Commands, EveryActionDoesItsJobFromAKey) {
  constexpr Key kKey = Key::FirstApplicationButton;
  for (const Case& c : kCases) {
    if (!c.action) continue;
    SCOPED_TRACE(NameOf(c));
    Check(c, [&](TestApp& app) {
      // Puts the binding into the first slot, in place of what was there. Press must then report
      // the key as taken, even for NoAction, where the page must not move.
      app.Settings().keyBindings[0] = {.code = static_cast<uint16_t>(kKey), .action = *c.action};
      return app.Press(kKey);
    });
  }
}

// An application button left to its default is the system's, and the reader does not take it.
TEST_P(Commands, TheDefaultActionLeavesTheButtonToTheSystem) {
  const auto app = Reader();
  app->Settings().keyBindings[0] = {.code = static_cast<uint16_t>(Key::FirstApplicationButton)};
  const int page = app->View().PageStart();
  EXPECT_FALSE(app->Press(Key::FirstApplicationButton));
  EXPECT_EQ(app->View().PageStart(), page);
}

// Without a book an item that can be chosen must still do something: open a dialog, change a setting or
// end the reader.
TEST_P(Commands, WithoutABookEveryItemThatCanBeChosenDoesSomething) {
  std::vector<int> enabled;
  // A std::function, since the lambda calls itself by name. Only enabled items without children
  // are collected, and a disabled submenu is not entered, as nothing in it can be reached.
  const std::function<void(const Menu&)> walk = [&](const Menu& menu) {
    for (const MenuItem& item : menu) {
      if (item.enabled && item.children.empty() && !item.IsSeparator()) enabled.push_back(item.command);
      if (item.enabled) walk(item.children);
    }
  };
  // The temporary reader lives until the end of this statement, long enough for the walk; only
  // command numbers are kept from it.
  walk(TestApp(DeviceModel{.kind = GetParam()}).GetMenu().ContextMenu());
  // Guards the loop below, which would pass without checking anything if the walk found no items.
  EXPECT_GE(enabled.size(), 10U);

  for (const int command : enabled) {
    SCOPED_TRACE(command);
    // A new reader each time, as the command before may have closed the window or changed the
    // settings.
    TestApp app(DeviceModel{.kind = GetParam()});
    // A copy, not a reference, or the comparison at the end would set the settings against
    // themselves.
    const SettingsRecord before = app.Settings();
    bool chosen = false;
    const auto dialogs = DriveEvery(
        app.GetWindow(), [&] { chosen = app.Choose(static_cast<Command>(command)); }, [](DialogDriver&) {});
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(!dialogs.empty() || app.GetWindow().IsClosed() || before != app.Settings());
  }
}

// So that a new command or action cannot be left out of the cases above.
TEST_P(Commands, EveryMenuItemAndEveryActionHasACase) {
  // Sets, as a command or an action may stand in more than one case, such as NextProfile.
  std::set<int> commands, actions;
  for (const Case& c : kCases) {
    if (c.command) commands.insert(static_cast<int>(*c.command));
    if (c.action) actions.insert(static_cast<int>(*c.action));
  }
  const auto app = Reader();
  const std::function<void(const Menu&)> walk = [&](const Menu& menu) {
    for (const MenuItem& item : menu) {
      if (item.children.empty() && !item.IsSeparator()) {
        EXPECT_TRUE(commands.contains(item.command)) << item.command;
      }
      walk(item.children);
    }
  };
  walk(app->GetMenu().ContextMenu());

  // Default has a test of its own instead of a row in the table.
  actions.insert(static_cast<int>(Action::Default));
  // Goes by number up to PreviousMarker, so that must remain the last action, or the ones after it
  // go unchecked.
  for (int action = 0; action <= static_cast<int>(Action::PreviousMarker); ++action) {
    // No case may use 35 or 36: the check fails both when another number has no case and when one
    // of these two has one.
    const bool unused = action == 35 || action == 36;
    EXPECT_EQ(actions.contains(action), !unused) << action;
  }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, Commands,
                         testing::Values(PlatformKind::PocketPc, PlatformKind::Smartphone),
                         [](const auto& info) {
                           // GoogleTest puts this after the test's name, so it may hold only
                           // letters, digits and underscores and must differ between the
                           // parameters.
                           return info.param == PlatformKind::PocketPc ? "PocketPc" : "Smartphone";
                         });

}  // namespace
}  // namespace folivo
