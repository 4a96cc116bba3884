#pragma once

#include <memory>

#include "resources/document_texts.h"
#include "sources/text_decoder.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

namespace folivo {

// A file opened as far as its container and its decoder, with no parser on top.
class TestSource {
 public:
  TestSource() { book.dataFolder = folder.Path(); }

  // Writes the file and opens it.
  [[nodiscard]] bool Open(TextView fileName, ByteView bytes, TextView entryName = {});

  // The decoded bytes from a position on.
  [[nodiscard]] std::string Read(SourceOffset position = 0, size_t count = SIZE_MAX) const;

  [[nodiscard]] bool IsRefused() const {
    return Read() == AsChars(AsBytes(DocumentTexts::unsupportedFormat));
  }
  [[nodiscard]] std::vector<Text> EntryNames() const;

  TempFolder folder;
  FakeClock clock;
  BookFile book{clock};
  std::unique_ptr<BookStream> stream;
  std::unique_ptr<TextDecoder> decoder;
};

// Bytes in memory as the stream of a book, counting the blocks that are read from it.
class MemoryStream final : public BookStream {
 public:
  MemoryStream(BookFile& book, ByteView bytes) : BookStream(book, StreamKind::Plain), bytes_(bytes) {
    size = static_cast<int32_t>(bytes.size());
  }
  bool Open(TextView /*requestedName*/) override { return true; }

  int blocksRead = 0;

 private:
  BlockResult ReadBlock(SourceOffset start, Bytes& block) override {
    ++blocksRead;
    block = ToBytes(bytes_.subspan(start, block.size()));
    return BlockResult::Done;
  }

  ByteView bytes_;
};

// The bytes with some of them overwritten.
[[nodiscard]] Bytes Patched(Bytes bytes, size_t offset, ByteView patch);

// Where the bytes first hold the text; throws when they do not.
[[nodiscard]] size_t OffsetOf(std::string_view text, ByteView bytes);

}  // namespace folivo
