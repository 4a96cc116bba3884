#pragma once

#include "shell/shell.h"

namespace folivo {

// Appends the selection, or else the page, to the quote file; with the dialog, as the user edits it.
void SaveQuote(Shell& shell, bool withDialog);

}  // namespace folivo
