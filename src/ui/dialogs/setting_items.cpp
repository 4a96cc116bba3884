/*
 * Builds the lists from which settings dialogs choose a file of the program folder: one function
 * collects the names, the other turns them into items and finds the stored one.
 */
#include "ui/dialogs/setting_items.h"

#include "platform/file.h"

namespace folivo {

std::vector<Text> ProgramFolderFiles(const Shell& shell, TextView extension) {
  // The names go into fields of 32 units with their terminating zero.
  constexpr size_t kLongestName = 31;
  std::vector<Text> names;
  // A folder that cannot be listed counts as an empty one.
  for (const auto& [name, info] :
       ListFolder(shell.folders.programFolder).value_or(std::vector<FolderEntry>())) {
    if (!info.isFolder && name.size() <= kLongestName && EndsWithNoCase(extension, name))
      names.push_back(name);
  }
  return names;
}

FileChoice ChoiceOfFiles(const std::vector<Text>& names, TextView stored) {
  FileChoice choice{.items = {UiText::None}};
  for (const Text& name : names) {
    // The size before the push is the item this name is about to get: in "a", "b" a stored "b" is
    // item 2, after "none" and "a". With no match the selection stays 0.
    if (name == stored) choice.selected = static_cast<int>(choice.items.size());
    choice.items.push_back(name);
  }
  return choice;
}

}  // namespace folivo
