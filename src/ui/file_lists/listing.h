#pragma once

#include <span>
#include <vector>

#include "sources/book_file.h"
#include "state/settings_record.h"
#include "ui/file_lists/file_types.h"

namespace folivo {

struct BrowserEntry {
  Text name;
  FileType type = FileType::Folder;
  uint32_t size = 0;      // unpacked; 0 for a folder
  int64_t lastWrite = 0;  // in nanoseconds since 1970; 0 inside an archive

  [[nodiscard]] bool IsFolder() const { return type == FileType::Folder; }
};

// The rows of the browser: "..", then the folders, then the files that the flags let through, in the
// order that they ask for.
using Listing = std::vector<BrowserEntry>;

// Empty files and those of 4 GB or more are left out. A folder that cannot be read has only "..".
[[nodiscard]] Listing ListDiskFolder(TextView folder, BrowserFlags flags);

// The folder begins and ends with a backslash.
[[nodiscard]] Listing ListArchiveFolder(std::span<const ArchiveEntry> members, TextView folder,
                                        BrowserFlags flags);

}  // namespace folivo
