#pragma once

#include "shell/shell.h"

// The commands that are neither the view's own nor a dialog's.
namespace folivo {

void Quit(Shell& shell);
void ToggleAutoscroll(Shell& shell);
void NextProfile(Shell& shell);
void PreviousProfile(Shell& shell);
void CopySelection(Shell& shell, bool blankDelimited);
// Gives the main text the next or previous installed face, unless its own is not installed.
void CycleFontFace(Shell& shell, bool forward);

}  // namespace folivo
