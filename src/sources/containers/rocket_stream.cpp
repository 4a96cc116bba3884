#include "sources/containers/rocket_stream.h"

#include "base/byte_reader.h"
#include "base/format.h"
#include "platform/code_page.h"
#include "sources/containers/unsupported_stream.h"
#include "sources/inflate.h"
#include "sources/record_text.h"

namespace folivo {
namespace {

constexpr size_t kHeaderSize = 296;
constexpr size_t kRowSize = 44;
constexpr size_t kNameSize = 32;
constexpr uint64_t kPageSize = 4096;

// Values of ArchiveEntry::method.
constexpr int32_t kStored = 0;
constexpr int32_t kPackedPages = 8;

// Where the table of entries is.
std::optional<int64_t> CheckHeader(BookFile& book) {
  const Bytes bytes = book.Read(0, kHeaderSize);
  ByteReader header(bytes);
  if (bytes.size() < kHeaderSize || !header.Matches("\xB0\x0C\xB0\x0C") || !header.At(6).Matches("NUVO")) {
    return std::nullopt;
  }
  const int64_t tableOffset = header.At(24).U32Le();
  if (tableOffset > book.fileSize || header.I32Le() != book.fileSize) return std::nullopt;
  if (!std::ranges::all_of(header.Take(header.Remaining()), [](uint8_t byte) { return byte == 0; })) {
    return std::nullopt;
  }
  return tableOffset;
}

// Zero where the file has none.
uint32_t ReadNumber(BookFile& book, int64_t offset) {
  return ByteReader(book.Read(offset, sizeof(uint32_t))).U32Le();
}

Text DecodeName(ByteView field) {
  const ByteView name = field.first(std::min(AsChars(field).find('\0'), kNameSize - 1));
  return u'\\' + AsciiToLower(DecodeText(name, AnsiCodePage()));
}

// Lists the table into the book's entries; false when it is damaged.
bool ReadRocketDirectory(BookFile& book, int64_t tableOffset) {
  const int64_t rowsOffset = tableOffset + int64_t{sizeof(uint32_t)};
  const size_t length = ReadNumber(book, tableOffset) * kRowSize;
  if (rowsOffset + static_cast<int64_t>(length) > book.fileSize) return false;
  const Bytes bytes = book.Read(rowsOffset, length);
  if (bytes.size() < length) return false;

  for (ByteReader rows(bytes); rows.Remaining() > 0;) {
    ArchiveEntry entry{.name = DecodeName(rows.Take(kNameSize)),
                       .size = rows.I32Le(),
                       .offset = rows.I32Le(),
                       .method = rows.I32Le()};
    if (entry.size < 0 || entry.offset < 0 || entry.offset > book.fileSize) return false;
    entry.packedSize = entry.size;
    book.entries.push_back(std::move(entry));
  }
  return true;
}

bool IsBookText(const ArchiveEntry& entry) {
  constexpr size_t kMinNameLength = 6;
  return entry.name.size() >= kMinNameLength &&
         (entry.name.ends_with(u".html") || entry.name.ends_with(u".htm")) && entry.method == kPackedPages &&
         entry.size != 0 && entry.offset != 0;
}

// The entry starts with the page count, the text's size and every page's packed length.
std::optional<RocketStream::PageTable> ReadPageTable(BookFile& book, int64_t offset) {
  constexpr int64_t kNumberSize = sizeof(uint32_t);
  const uint64_t count = ReadNumber(book, offset);
  const uint64_t textSize = ReadNumber(book, offset + kNumberSize);
  const bool countFits = count * kPageSize >= textSize && count <= textSize / kPageSize + 1;
  if (!countFits || textSize > kMaxUnpackedSize) return std::nullopt;

  const Bytes bytes = book.Read(offset + 2 * kNumberSize, count * kNumberSize);
  ByteReader lengths(bytes);
  RocketStream::PageTable table{static_cast<int32_t>(textSize)};
  offset += static_cast<int64_t>(2 + count) * kNumberSize;
  for (; offset <= book.fileSize && lengths.Ok(); offset += lengths.U32Le()) {
    table.offsets.push_back(static_cast<SourceOffset>(offset));
  }
  if (table.offsets.size() != count + 1) return std::nullopt;
  return table;
}

}  // namespace

bool RocketStream::Open(TextView /*requestedName*/) {
  size = pages_.textSize;
  packedSize = book.fileSize;
  canShowSource = true;
  return true;
}

bool RocketStream::InflatePage(size_t index, ByteSpan page) {
  const size_t length = std::min(kPageSize, size - index * kPageSize);
  const SourceOffset start = pages_.offsets[index];
  const auto text =
      InflateWhole(book.Read(start, pages_.offsets[index + 1] - start), DeflateFraming::Zlib, length);
  if (!text || text->size() != length) return false;
  std::ranges::copy(*text, page.begin());
  return true;
}

BookStream::BlockResult RocketStream::ReadBlock(SourceOffset start, Bytes& block) {
  const bool done = ReadRecordText(start, block, kPageSize,
                                   [&](size_t index, ByteSpan page) { return InflatePage(index, page); });
  return done ? BlockResult::Done : BlockResult::Failed;
}

std::optional<Bytes> RocketStream::Unpack(const ArchiveEntry& entry) {
  if (entry.method != kStored) return std::nullopt;
  Bytes bytes = book.Read(entry.offset, entry.size);
  if (std::ssize(bytes) != entry.size) return std::nullopt;
  return bytes;
}

Text RocketStream::Describe() const { return Format(u"RB %d/%d byte", packedSize, size); }

std::unique_ptr<BookStream> ProbeRocket(BookFile& book) {
  const auto tableOffset = CheckHeader(book);
  if (!tableOffset) return nullptr;
  if (ReadRocketDirectory(book, *tableOffset)) {
    const ArchiveEntry* text = FirstEntry(book, IsBookText);
    if (!text) return nullptr;
    if (auto pages = ReadPageTable(book, text->offset))
      return std::make_unique<RocketStream>(book, std::move(*pages));
  }
  return std::make_unique<UnsupportedStream>(book);
}

}  // namespace folivo
