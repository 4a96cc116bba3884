#pragma once

#include "sources/decoders/word/file_information.h"

namespace folivo {

// A named place in a Word document, which its links lead to.
struct DocBookmark {
  Text name;
  CharPosition position;
};

// In the order of their positions.
[[nodiscard]] std::vector<DocBookmark> ReadDocBookmarks(const FileInformation& fib, const DocTables& tables);

}  // namespace folivo
