#pragma once

#include "shell/shell.h"

namespace folivo {

// The file browser. It starts at the open book, or at the last one.
void CmdOpenFile(Shell& shell);

// Deletes the open book's file, which may be a whole archive, and goes on to the browser.
void CmdDeleteBook(Shell& shell);

}  // namespace folivo
