#pragma once

#include <vector>

#include "app/dictionary_plugin.h"
#include "shell/shell.h"

namespace folivo {

// The selection without the blanks and punctuation at its ends.
[[nodiscard]] TextView TrimmedWord(TextView selection);

// Hands a selected word to the dictionary that the settings choose. Whatever the dictionary, the word
// is logged when that option is on and put on the clipboard first; nothing that goes wrong is told.
class DictionaryLookUp {
 public:
  // Outside dictionaries keep their shortcuts in one of these folders.
  DictionaryLookUp(Shell& shell, std::vector<Text> shortcutFolders);

  // The word is in Book::selectedText, which keeps it trimmed.
  void LookUpWord();

 private:
  void AppendDictionaryLog(TextView word);
  void CallDict();
  void CallLingvo();
  [[nodiscard]] bool StartLingvoShortcut(TextView folder);
  [[nodiscard]] FolivoTranslateRequest MakeRequest() const;

  Shell& shell_;
  std::vector<Text> shortcutFolders_;
  DictionaryPlugin plugin_;
};

// The version of the Lingvo dictionary whose key is in the registry; -1 without one.
[[nodiscard]] int FindLingvoVersion(const Registry& registry);
// Where the program of that version should be.
[[nodiscard]] Text BuildLingvoExePath(const Registry& registry, int version);

}  // namespace folivo
