/*
 * Builds the menu bar, either plain or with pictures and a row of buttons. ShowMenuBar picks the
 * kind from the device and the settings, and scales the icon size to the screen. ToolbarMenuBar
 * then loads the strip once and adds the buttons whose flags are set, in the order of the table.
 */
#include "ui/toolbar.h"

#include <cmath>

#include "platform/window.h"
#include "resources/ui_text.h"
#include "ui/main_menu.h"

namespace folivo {

using Command = MenuCommand;

// A row's position is also the number of its flag in menuBarFlags, so moving a row would make
// existing settings show different buttons. The number in a row is its cell in the icon strip.
const std::array<ToolbarButton, 20> kToolbarButtons{{
    {Command::Open, UiText::OpenFile, 2, true},
    {Command::RecentFiles, UiText::RecentFiles, 18, false},
    {Command::Find, UiText::Find, 4, false},
    {Command::FindNext, UiText::FindNext, 5, false},
    {Command::Back, UiText::Back, 0, true},
    {Command::Forward, UiText::Forward, 1, false},
    {Command::Contents, UiText::Contents, 11, true},
    {Command::SelectText, UiText::SelectText, 3, true},
    {Command::Translate, UiText::Translate, 16, true},
    {Command::Quote, UiText::Quote, 17, false},
    {Command::Autoscroll, UiText::Autoscroll, 8, true},
    {Command::NextProfile, UiText::NextProfile, 10, true},
    {Command::Rotate, UiText::RotateScreen, 12, true},
    {Command::AddBookmark, UiText::AddBookmark, 9, false},
    {Command::OpenBookmarks, UiText::OpenBookmark, 13, false},
    {Command::GoToPage, UiText::GoToPage, 7, false},
    {Command::GoToPercent, UiText::GoToPercent, 6, false},
    {Command::EditSource, UiText::Editing, 19, false},
    {Command::PreviousPage, UiText::PreviousPage, 22, false},
    {Command::NextPage, UiText::NextPage, 21, false},
}};

// Rounds down to a size from the list, except that 22 and 23 go up to 24. A small icon of 20 gives
// 16, and with large buttons 40 gives 32.
int ToolbarIconSize(int smallIcon, bool large) {
  const int size = large ? 2 * smallIcon : smallIcon;
  if (size >= 64) return 64;
  if (size >= 48) return 48;
  if (size >= 32) return 32;
  return size < 22 ? 16 : 24;
}

MenuBarContent ToolbarMenuBar(const SettingsRecord& settings, TextView programFolder, int smallIcon) {
  const int size = ToolbarIconSize(smallIcon, settings.inputFlags.Get<bool>(InputFlags::largeToolbar));
  const std::vector<Image> icons = LoadIcons(programFolder, kToolbarIcons, size);
  // An image beyond the strip, or a strip that gave no cells, yields an empty picture, and the
  // button is still added.
  const auto picture = [&](int image) { return image < std::ssize(icons) ? icons[image] : Image(); };

  MenuBarContent bar = PlainMenuBar();
  bar.left.picture = picture(kMenuKeyImage);
  bar.right.picture = picture(kActionsKeyImage);
  for (size_t row = 0; row < kToolbarButtons.size(); ++row) {
    if (!settings.menuBarFlags.Get<bool>(MenuBarFlags::ButtonShown(static_cast<unsigned>(row)))) continue;
    const ToolbarButton& button = kToolbarButtons[row];
    bar.toolbar.push_back({Text(button.name), picture(button.image), static_cast<int>(button.command)});
  }
  return bar;
}

void ShowMenuBar(Shell& shell) {
  constexpr int kSmallIcon = 16;  // on a plain screen
  // A Smartphone gets the plain bar whatever the flag says.
  const bool graphic = shell.IsPocketPc() && shell.settings.menuBarFlags.Get<bool>(MenuBarFlags::graphicMenu);
  // A scale of 1.5 gives 24, which ToolbarIconSize keeps, or doubles to 48 for a large toolbar.
  const int smallIcon = static_cast<int>(std::lround(kSmallIcon * shell.window.Scale()));
  shell.window.SetMenuBar(graphic ? ToolbarMenuBar(shell.settings, shell.folders.programFolder, smallIcon)
                                  : PlainMenuBar());
}

}  // namespace folivo
