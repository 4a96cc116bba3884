#pragma once

#include <algorithm>

#include "sources/book_stream.h"

namespace folivo {

// An archive's name for an entry in the program's form: backslashes, and one in front.
[[nodiscard]] Text EntryNameOf(Text storedName);

// The first listed entry that passes the test, or null.
template <typename Test>
[[nodiscard]] const ArchiveEntry* FirstEntry(const BookFile& book, Test test) {
  const auto found = std::ranges::find_if(book.entries, test);
  return found == book.entries.end() ? nullptr : &*found;
}
[[nodiscard]] const ArchiveEntry* FindEntryExactly(const BookFile& book, TextView name);
// The entry of the name by the rule of FindByName: spelt so, else in another letter case; or null.
[[nodiscard]] const ArchiveEntry* FindEntryByName(const BookFile& book, TextView name);

// A container of several entries, among which the book's links and pictures are found.
class ArchiveStream : public BookStream {
 public:
  using BookStream::BookStream;

  std::optional<Bytes> LoadPicture(TextView reference) override { return LoadWhole(reference); }
  EntryKind FindEntry(Text& name) override;

 protected:
  // All of the entry's bytes or nothing. Its size is only a claim, which must not decide how much
  // memory is taken beyond kMaxLoadedSize.
  [[nodiscard]] virtual std::optional<Bytes> Unpack(const ArchiveEntry& entry) = 0;

  // The referenced entry, when its size is within the limits.
  [[nodiscard]] std::optional<Bytes> LoadWhole(TextView reference, int32_t minSize = kMinLoadedSize,
                                               int32_t maxSize = kMaxLoadedSize);

  // Writes the referenced entry to the temporary file, if the reference gives that an extension.
  [[nodiscard]] std::optional<Text> Extract(TextView reference, int32_t maxSize);

  // Returns the path of the file, whose extension follows that of the reference.
  [[nodiscard]] std::optional<Text> WriteTempFile(TextView reference, ByteView bytes) const;
};

}  // namespace folivo
