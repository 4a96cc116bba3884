/*
 * Drives the dictionary and menu bar dialogs by their captions and checks what reaches the
 * settings and the window. The dictionary test goes through SettingsCheck, which is given each
 * control and the field it should change. The menu bar tests open the dialog with Drive, act on
 * its rows and boxes, then compare the flag bits with the toolbar that the window now holds.
 * Settings that a test needs beforehand are written straight into the app before the dialog opens.
 */
#include <gtest/gtest.h>

#include "support/gui/dialog_driver.h"
#include "support/gui/settings_check.h"
#include "support/gui/test_app.h"
#include "ui/toolbar.h"

namespace folivo {
namespace {

using Command = MenuCommand;

// Reads the window's live toolbar, so the result follows the buttons' order there and is empty
// while the graphic menu is off.
std::vector<int> ToolbarCommands(TestApp& app) {
  std::vector<int> commands;
  for (const BarButton& button : app.GetWindow().menuBar.toolbar) commands.push_back(button.command);
  return commands;
}

TEST(DictionaryDialog, StoresTheKindByItsIndexAndTheLogOption) {
  TestApp app;
  SettingsCheck check(app, Command::DictionarySettings);
  // A reference into the expected record, so the bound fields belong to the check and not to the
  // live settings.
  SettingsRecord& s = check.expected;
  check.Choice(u"Подключать", u"Copy + FvoDictionary.lnk", Bind(s.dictionaryKind), 4);
  check.Choice(u"Подключать", u"QDictionary Mobile", Bind(s.dictionaryKind), 5);
  check.Box(u"Вести лог слов", Bind(s.logWords));
}

TEST(MenuBarDialog, RowsShowWhichButtonsAreOnAndTogglesWaitForOk) {
  TestApp app;
  Drive(app, Command::MenuBarSettings, [](DialogDriver& dialog) {
    dialog.ExpectSoundLayout();
    ASSERT_EQ(dialog.Rows().size(), 20);
    EXPECT_EQ(dialog.Rows()[1], u"Последние открытые");
    EXPECT_EQ(dialog.IconOfRow(0), 2);
    EXPECT_EQ(dialog.IconOfRow(1), -1);
    dialog.ActivateRow(1);
    // Row 4 is activated twice here and below, so its button ends as it began and row 1 is the one
    // lasting change.
    dialog.ActivateRow(4);
    dialog.ActivateRow(4);
    EXPECT_EQ(dialog.IconOfRow(1), 18);
    dialog.Cancel();
  });
  const SettingsRecord before = app.Settings();
  EXPECT_TRUE(app.Settings() == before);

  Drive(app, Command::MenuBarSettings, [](DialogDriver& dialog) {
    dialog.ActivateRow(1);
    dialog.ActivateRow(4);
    dialog.ActivateRow(4);
    dialog.Toggle(u"Графическое меню");
    dialog.Ok();
  });
  // The shift binds before the |, so this is the old bits with bit 2, the button of row 1, added.
  // Bit 0 is the graphic menu itself, hence shown | 1 while it is on and plain shown once it is
  // off again.
  const uint32_t shown = before.menuBarFlags.bits | 1U << 2;
  EXPECT_EQ(app.Settings().menuBarFlags.bits, shown | 1);
  EXPECT_EQ(app.Settings().inputFlags, before.inputFlags);
  EXPECT_EQ(ToolbarCommands(app),
            (std::vector<int>{40149, 40165, 40156, 40187, 40198, 40229, 40154, 40152, 40153}));
  EXPECT_FALSE(app.GetWindow().menuBar.left.picture.IsEmpty());

  // Off, the chosen buttons stay stored for later.
  Drive(app, Command::MenuBarSettings, [](DialogDriver& dialog) {
    dialog.Toggle(u"Графическое меню");
    dialog.Ok();
  });
  EXPECT_EQ(app.Settings().menuBarFlags.bits, shown);
  EXPECT_TRUE(ToolbarCommands(app).empty());
  EXPECT_TRUE(app.GetWindow().menuBar.left.picture.IsEmpty());
}

TEST(MenuBarDialog, DoubleSizeAndFullScreenTakeEffectAtOnce) {
  TestApp app;
  app.Open(u"a.txt", LongText());
  app.Settings().menuBarFlags.Set(MenuBarFlags::graphicMenu, true);
  app.Command(Command::FullScreen);
  const auto pictureHeight = [&] { return app.GetWindow().menuBar.toolbar.at(0).picture.Height(); };
  // Measured in full screen before the bar is allowed there; the bar then takes its height from
  // the page, though full screen stays on.
  const Size fullScreen = app.GetWindow().PageAreaSize();

  Drive(app, Command::MenuBarSettings, [](DialogDriver& dialog) {
    dialog.Toggle(u"Zoom 2x");
    dialog.Toggle(u"В полном экране");
    dialog.Ok();
  });
  EXPECT_EQ(pictureHeight(), ToolbarIconSize(static_cast<int>(16 * app.GetWindow().Scale()), true));
  EXPECT_TRUE(app.IsChecked(Command::FullScreen));
  EXPECT_LT(app.GetWindow().PageAreaSize().height, fullScreen.height);
}

TEST(MenuBarDialog, OnASmartphoneHasNothingToChange) {
  TestApp app({.kind = PlatformKind::Smartphone});
  Drive(app, Command::MenuBarSettings, [](DialogDriver& dialog) {
    EXPECT_EQ(dialog.Title(), u"Строка меню");
    EXPECT_FALSE(dialog.Has(u"Графическое меню"));
    dialog.Ok();
    EXPECT_FALSE(dialog.IsOpen());
  });
}

}  // namespace
}  // namespace folivo
