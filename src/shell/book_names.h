#pragma once

#include "base/text.h"

namespace folivo {

// The file name of the entry, or of the book when it is no archive.
[[nodiscard]] TextView WindowTitleOf(TextView path, TextView entryName);

// Without the extensions of books and archives: novel.fb2.zip is novel, my.notes.txt is my.notes.
[[nodiscard]] TextView ShortNameOf(TextView fileName);

}  // namespace folivo
