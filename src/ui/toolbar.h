#pragma once

#include <array>

#include "base/text.h"
#include "platform/menu.h"
#include "resources/menu_command.h"
#include "shell/shell.h"
#include "state/settings_record.h"
#include "ui/skin.h"

namespace folivo {

// A button of the graphic menu: what it runs, its name and its cell in the toolbar strip.
struct ToolbarButton {
  MenuCommand command;
  TextView name;
  int image;
  bool shownByDefault;
};

// Row i is shown when MenuBarFlags::ButtonShown(i) is set.
extern const std::array<ToolbarButton, 20> kToolbarButtons;

// The strip's cells 14 and 15 picture the left and the right soft key; cell 20 is unused.
inline constexpr IconStrip kToolbarIcons{"toolbar_icons", u"toolbar", 23};
inline constexpr int kMenuKeyImage = 14, kActionsKeyImage = 15;

// The strip for an icon of this many device pixels, doubled for the large toolbar: 16, 24, 32, 48
// or 64.
[[nodiscard]] int ToolbarIconSize(int smallIcon, bool large);

// The menu bar with the graphic menu, whose pictures may come from a skin in the program folder.
[[nodiscard]] MenuBarContent ToolbarMenuBar(const SettingsRecord& settings, TextView programFolder,
                                            int smallIcon);
// Gives the window the menu bar that the settings ask for: the graphic menu only on a Pocket PC.
void ShowMenuBar(Shell& shell);

}  // namespace folivo
