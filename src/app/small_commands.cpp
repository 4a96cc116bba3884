#include "app/small_commands.h"

#include <algorithm>

#include "platform/fonts.h"
#include "platform/window.h"
#include "shell/platform_services.h"
#include "view/reader_view.h"

namespace folivo {

void Quit(Shell& shell) { shell.window.Close(); }

void ToggleAutoscroll(Shell& shell) {
  if (shell.readerView.IsAutoscrolling()) {
    shell.readerView.StopAutoscroll();
  } else {
    shell.readerView.StartAutoscroll();
  }
}

void NextProfile(Shell& shell) {
  shell.readerView.CmdNextProfile();
  RunEventShortcut(shell, shell.settings.ProfileNumber());
}

void PreviousProfile(Shell& shell) {
  shell.readerView.CmdPreviousProfile();
  RunEventShortcut(shell, shell.settings.ProfileNumber());
}

void CopySelection(Shell& shell, bool blankDelimited) {
  shell.readerView.CopySelectedText(true, blankDelimited);
}

void CycleFontFace(Shell& shell, bool forward) {
  if (!shell.IsBookOpen()) return;
  auto& face = shell.settings.Profile().Font(FontRole::Main).face;

  // A name too long for the setting would be stored cut, and never be found again.
  std::vector<Text> families = shell.fonts.Families();
  std::erase_if(families, [&](const Text& family) { return family.size() > face.kMaxLength; });
  if (!forward) std::ranges::reverse(families);
  auto family = std::ranges::find(families, face.View());
  if (family == families.end()) return;
  if (++family == families.end()) family = families.begin();

  shell.readerView.StopAutoscroll();
  face.Assign(*family);
  shell.readerView.RequestRelayout();
  shell.readerView.Refresh();
}

}  // namespace folivo
