#pragma once

#include "sources/book_file.h"

namespace folivo {

// Values of ArchiveEntry::method. Every encrypted entry is listed with the number that the format
// gives to those encrypted with AES.
inline constexpr int32_t kZipStored = 0;
inline constexpr int32_t kZipDeflated = 8;
inline constexpr int32_t kZipEncrypted = 99;

// Lists the files that are not empty into the book's entries. False, with none listed, when the
// file is no ZIP, holds no such file or has a damaged directory.
[[nodiscard]] bool ReadZipDirectory(BookFile& book);

}  // namespace folivo
