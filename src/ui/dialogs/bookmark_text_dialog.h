#pragma once

#include <optional>

#include "shell/shell.h"

namespace folivo {

enum class QuoteChoice { Save, SaveWithoutHeading, ChooseFile };

// Lets the user edit Book::selectedText before it is saved as a quote. Nothing when cancelled.
[[nodiscard]] std::optional<QuoteChoice> EditQuoteText(Shell& shell);

// Both bookmark the page shown, under the selected text as the user edits it.
void CmdAddBookmark(Shell& shell);
void CmdAddGlobalBookmark(Shell& shell);

}  // namespace folivo
