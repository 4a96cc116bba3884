#pragma once

#include <memory>

#include "platform/utf8_locale.h"
#include "sources/book_file.h"

struct archive;

namespace folivo {

// One pass, front to back, over a RAR archive of version 4 or 5. The work is done by libarchive,
// which is loaded on first use. It only ever unpacks into memory.
class RarReader {
 public:
  explicit RarReader(TextView path);
  RarReader(const RarReader&) = delete;
  RarReader& operator=(const RarReader&) = delete;
  ~RarReader();

  [[nodiscard]] bool HasLibrary() const { return library_ != nullptr; }

  // Whether the pass stopped at something that could not be read.
  [[nodiscard]] bool Failed() const { return failed_; }

  // The next ordinary file that is not empty, without its packed size. Folders and links are passed over.
  [[nodiscard]] std::optional<ArchiveEntry> Next();

  // Passes over the data of the entry that Next gave and returns its packed size.
  int32_t Skip();

  // The data of the entry that Next gave, when it is whole and of exactly this size.
  [[nodiscard]] std::optional<Bytes> Unpack(int32_t size);

 private:
  struct Library;

  ScopedUtf8Locale locale_;  // libarchive converts names to the locale's encoding
  std::unique_ptr<const Library> library_;
  archive* archive_ = nullptr;
  bool failed_ = true;
  bool encrypted_ = false;  // the library would hand out a stored entry's cipher text as its data
};

}  // namespace folivo
