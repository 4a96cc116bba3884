#pragma once

#include <array>
#include <vector>

#include "resources/ui_text.h"
#include "shell/shell.h"
#include "ui/dialog.h"

namespace folivo {

// What the running header and the title item of the status line show, in the order of TitleKind.
inline constexpr std::array<TextView, 4> kTitleKinds = {UiText::FileName, UiText::Author, UiText::BookTitle,
                                                        UiText::Chapter};

// The files of the program folder with this extension, in the order of the folder, but for those whose
// names do not fit a settings field.
[[nodiscard]] std::vector<Text> ProgramFolderFiles(const Shell& shell, TextView extension);

// A choice of "нет" and these names, and the item of the stored one: that of the same name exactly,
// or "нет".
struct FileChoice {
  Items items;
  int selected = 0;
};
[[nodiscard]] FileChoice ChoiceOfFiles(const std::vector<Text>& names, TextView stored);

}  // namespace folivo
