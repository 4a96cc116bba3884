#pragma once

#include <span>
#include <vector>

#include "base/text.h"
#include "state/format_code.h"
#include "state/stored_fields.h"

namespace folivo {

// A bookmark with all that it takes to open its book again.
struct GlobalBookmark {
  Text text;
  int position = 0;
  StoredTime created;
  int codePage = 0;
  FormatCode format;
  Text path;
  Text innerName;

  bool operator==(const GlobalBookmark&) const = default;
};

// The bookmarks into any book, and their file in the data folder. Failures are silent.
class GlobalBookmarks {
 public:
  // Until this is called there is no file.
  void Load(TextView dataFolder);

  // Writes a change that is not on disk yet, or deletes the file when no bookmark is left. A file
  // that could not be read is left alone.
  void Save();

  // Sorted by book, inner name and position.
  [[nodiscard]] std::span<const GlobalBookmark> All() const { return bookmarks_; }

  // An addition is written at once, a removal with the next save.
  void Add(GlobalBookmark bookmark);
  void Remove(size_t index);

 private:
  void Sort();

  Text path_;  // empty when no file may be written
  bool unsaved_ = false;
  std::vector<GlobalBookmark> bookmarks_;
};

}  // namespace folivo
