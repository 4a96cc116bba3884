#pragma once

#include <optional>
#include <vector>

#include "base/text.h"

namespace folivo {

// What a shortcut file leads to: a program with its arguments, or a document for the desktop's
// opener.
struct ShortcutTarget {
  Text path;
  std::vector<Text> arguments;
  bool isProgram = false;

  bool operator==(const ShortcutTarget&) const = default;
};

// A shortcut is a symbolic link to a program or a document, a program itself, or a small text file
// `N#"program" arguments` in which N counts the characters after the #. The arguments are split at
// blanks outside double quotes; nothing of them is ever given to a shell. Nothing for a file that is
// missing or is none of these.
[[nodiscard]] std::optional<ShortcutTarget> ReadShortcut(TextView path);

}  // namespace folivo
