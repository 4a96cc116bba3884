/*
 * Checks which menu commands can be chosen and which carry a tick, first on a bare menu and then
 * in a running app. Opening a book enables the commands that work on its text, and further ones
 * follow as the book reports features through onNotify. Opening another book takes those back
 * except for the global bookmarks, which do not belong to one book.
 */
#include "ui/main_menu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/gui/test_app.h"

namespace folivo {
namespace {

using enum MenuCommand;

// Gathers the commands a user could reach. A disabled item is skipped together with its children,
// since its submenu cannot be opened; an item with command 0 adds nothing itself, but its children
// are still visited.
void CollectChoosable(const folivo::Menu& menu, std::vector<MenuCommand>& commands) {
  for (const MenuItem& item : menu) {
    if (!item.enabled) continue;
    if (item.command != 0) commands.push_back(static_cast<MenuCommand>(item.command));
    CollectChoosable(item.children, commands);
  }
}

TEST(MainMenu, WithoutABookOnlyAFewCommandsCanBeChosenAndASmartphoneLacksTwo) {
  std::vector<MenuCommand> expected = {FullScreen,         Rotate,         Open,       RecentFiles,
                                       MainSettings,       ButtonSettings, TextStyles, AutoscrollSettings,
                                       DictionarySettings, About,          Quit};
  // The smartphone has to come first: the expected list only grows, and the two extra commands are
  // added when the Pocket PC's turn comes.
  for (const PlatformKind kind : {PlatformKind::Smartphone, PlatformKind::PocketPc}) {
    if (kind == PlatformKind::PocketPc) expected.insert(expected.end(), {TapSettings, MenuBarSettings});
    std::vector<MenuCommand> commands;
    CollectChoosable(MainMenu(kind).ContextMenu(), commands);
    EXPECT_THAT(commands, testing::UnorderedElementsAreArray(expected));
  }
}

TEST(MainMenu, ReportedCommandsLastAsLongAsTheirBookButGlobalBookmarksStay) {
  TestApp app;
  app.Open(u"a.txt", LongText());
  for (const MenuCommand command : {Find, ViewSource, EditSource, Autoscroll})
    EXPECT_TRUE(app.IsEnabled(command));

  const std::pair<BookFeature, MenuCommand> reports[] = {{BookFeature::Bookmarks, OpenBookmarks},
                                                         {BookFeature::Contents, Contents},
                                                         {BookFeature::NextTitle, NextChapter},
                                                         {BookFeature::PreviousTitle, PreviousChapter},
                                                         {BookFeature::NextBookmark, NextBookmark},
                                                         {BookFeature::PreviousBookmark, PreviousBookmark},
                                                         {BookFeature::GlobalBookmarks, OpenGlobalBookmarks}};
  for (const auto& [feature, command] : reports) {
    EXPECT_FALSE(app.IsEnabled(command));
    // The report is made by hand, so the test does not depend on what the text contains; the
    // checks around it show that this report alone enables the command.
    app.GetBook().onNotify(feature);
    EXPECT_TRUE(app.IsEnabled(command));
  }

  app.Open(u"b.txt", LongText());
  for (const auto& [feature, command] : reports)
    EXPECT_EQ(app.IsEnabled(command), command == OpenGlobalBookmarks);

  // The stream is marked as one that cannot be written and the opening is announced again, so that
  // the menu takes note. Viewing the source needs no writing and stays enabled.
  app.GetBook().stream->canRewrite = false;
  app.GetBook().onOpened();
  EXPECT_TRUE(app.IsEnabled(ViewSource));
  EXPECT_FALSE(app.IsEnabled(EditSource));
}

TEST(MainMenu, EachToggleTurnsItsOwnTick) {
  TestApp app;
  app.Open(u"a.txt", LongText());
  for (const MenuCommand command : {Bold, Italic, Smoothing, Hyphenation, Justify, StatusLine, ProgressLine,
                                    RunningHeader, TwoColumns, FullScreen}) {
    // Only the change is checked, so the test does not depend on which of the ticks are set by
    // default.
    const bool before = app.IsChecked(command);
    app.Command(command);
    EXPECT_NE(app.IsChecked(command), before) << static_cast<int>(command);
  }
}

}  // namespace
}  // namespace folivo
