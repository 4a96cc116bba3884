#include "sources/containers/zip_directory.h"

#include "base/byte_reader.h"
#include "base/unicode.h"
#include "platform/code_page.h"
#include "sources/containers/archive_stream.h"

namespace folivo {
namespace {

constexpr std::string_view kCentralSignature = "PK\1\2";
constexpr std::string_view kLocalSignature = "PK\3\4";
constexpr std::string_view kEndSignature = "PK\5\6";
constexpr std::string_view kZip64EndSignature = "PK\6\6";
constexpr std::string_view kZip64LocatorSignature = "PK\6\7";

constexpr size_t kCentralHeaderSize = 46;
constexpr size_t kLocalHeaderSize = 30;
constexpr int64_t kEndRecordSize = 22;
constexpr int64_t kZip64EndRecordSize = 56;
constexpr int64_t kZip64LocatorSize = 20;
constexpr int64_t kMaxCommentSize = 0xFFFF;

constexpr uint32_t kSeeZip64 = 0xFFFFFFFF;
constexpr uint16_t kZip64ExtraId = 1;
constexpr uint16_t kEncryptedFlag = 0x0001;
constexpr uint16_t kUtf8Flag = 0x0800;
constexpr uint8_t kNtfsHost = 11;

struct DirectoryRange {
  uint64_t start;
  uint64_t end;
};

struct CentralHeader {
  uint8_t host;
  uint16_t flags;
  uint16_t method;
  uint64_t packedSize;
  uint64_t size;
  uint64_t localOffset;
  Bytes name;
  size_t totalLength;
  bool zip64 = false;  // a zip64 block gave the values that the header left to it
};

std::optional<DirectoryRange> FindZip64Directory(BookFile& book, int64_t endRecordOffset) {
  if (endRecordOffset < kZip64LocatorSize) return std::nullopt;
  const Bytes locatorBytes = book.Read(endRecordOffset - kZip64LocatorSize, kZip64LocatorSize);
  ByteReader locator(locatorBytes);
  if (!locator.Matches(kZip64LocatorSignature)) return std::nullopt;
  const uint64_t offset = locator.At(8).U64Le();
  if (offset > static_cast<uint64_t>(endRecordOffset)) return std::nullopt;

  const Bytes recordBytes = book.Read(static_cast<int64_t>(offset), kZip64EndRecordSize);
  ByteReader record(recordBytes);
  if (!record.Matches(kZip64EndSignature)) return std::nullopt;
  return DirectoryRange{record.At(48).U64Le(), offset};
}

// The directory runs up to the record that ends the archive, which only a comment may follow.
std::optional<DirectoryRange> FindDirectory(BookFile& book) {
  const int64_t tailOffset = std::max<int64_t>(0, book.fileSize - kEndRecordSize - kMaxCommentSize);
  const Bytes tail = book.Read(tailOffset, book.fileSize - tailOffset);
  if (tail.size() < kEndRecordSize) return std::nullopt;
  const size_t found = AsChars(tail).rfind(kEndSignature, tail.size() - kEndRecordSize);
  if (found == std::string_view::npos) return std::nullopt;

  const int64_t offset = tailOffset + static_cast<int64_t>(found);
  if (const auto range = FindZip64Directory(book, offset)) return range;
  return DirectoryRange{ByteReader(tail).At(found + 16).U32Le(), static_cast<uint64_t>(offset)};
}

// The zip64 block holds, in this order, those values that the header has left to it.
void ApplyZip64Block(ByteReader extra, CentralHeader& header) {
  while (extra.Remaining() > 0) {
    const uint16_t id = extra.U16Le();
    ByteReader block(extra.Take(extra.U16Le()));
    if (id != kZip64ExtraId) continue;
    header.zip64 = true;
    for (uint64_t* value : {&header.size, &header.packedSize, &header.localOffset}) {
      if (*value == kSeeZip64) *value = block.U64Le();
    }
  }
}

std::optional<CentralHeader> ReadCentralHeader(BookFile& book, int64_t offset) {
  const Bytes fixedBytes = book.Read(offset, kCentralHeaderSize);
  ByteReader fixed(fixedBytes);
  if (!fixed.Matches(kCentralSignature)) return std::nullopt;
  CentralHeader header{.host = fixed.At(5).U8(),
                       .flags = fixed.At(8).U16Le(),
                       .method = fixed.U16Le(),
                       .packedSize = fixed.At(20).U32Le(),
                       .size = fixed.U32Le(),
                       .localOffset = fixed.At(42).U32Le()};
  const size_t nameLength = fixed.At(28).U16Le();
  const size_t extraLength = fixed.U16Le();
  header.totalLength = kCentralHeaderSize + nameLength + extraLength + fixed.U16Le();

  const Bytes restBytes = book.Read(offset + int64_t{kCentralHeaderSize}, nameLength + extraLength);
  ByteReader rest(restBytes);
  header.name = ToBytes(rest.Take(nameLength));
  ApplyZip64Block(ByteReader(rest.Take(extraLength)), header);
  if (!fixed.Ok() || !rest.Ok() || nameLength == 0) return std::nullopt;
  return header;
}

std::optional<SourceOffset> FindData(BookFile& book, uint64_t localOffset) {
  if (localOffset >= static_cast<uint64_t>(book.fileSize)) return std::nullopt;
  const Bytes bytes = book.Read(static_cast<int64_t>(localOffset), kLocalHeaderSize);
  ByteReader local(bytes);
  if (!local.Matches(kLocalSignature)) return std::nullopt;
  const size_t nameLength = local.At(26).U16Le();
  const uint64_t offset = localOffset + kLocalHeaderSize + nameLength + local.U16Le();
  if (!local.Ok() || offset >= static_cast<uint64_t>(book.fileSize)) return std::nullopt;
  return static_cast<SourceOffset>(offset);
}

Text DecodeName(const CentralHeader& header) {
  const bool isAscii = std::ranges::all_of(header.name, [](uint8_t byte) { return byte < 0x80; });
  if (isAscii || (header.flags & kUtf8Flag)) return FromUtf8(AsChars(header.name));
  return DecodeText(header.name, header.host == kNtfsHost ? AnsiCodePage() : kCodePageOem);
}

// A size that the header left to a zip64 block which is not there is not known.
bool IsListedSize(uint64_t size, const CentralHeader& header) {
  return size > 0 && (size != kSeeZip64 || header.zip64);
}

// An entry's positions end at the largest int32, so a claim beyond it, such as a plain 32-bit size
// from 2 GiB on or a zip64 one, is held as that: the member is read up to where its data ends, as
// any member whose claim exceeds its data is, and no further than that largest position.
int32_t ClaimedSize(uint64_t size) { return static_cast<int32_t>(std::min<uint64_t>(size, INT32_MAX)); }

// A member's data ends, whatever its sizes claim, where the next member or the directory begins. A
// member that lists no data, such as a folder, has its header there too.
class DataBounds {
 public:
  DataBounds(std::vector<uint64_t> localOffsets, const DirectoryRange& directory, int64_t fileSize)
      : starts_(std::move(localOffsets)) {
    starts_.push_back(directory.start);
    starts_.push_back(static_cast<uint64_t>(fileSize));
    std::ranges::sort(starts_);
  }

  [[nodiscard]] int32_t PackedSize(const CentralHeader& header, SourceOffset dataOffset) const {
    const uint64_t end = *std::ranges::upper_bound(starts_, header.localOffset);
    const uint64_t room = end > static_cast<uint64_t>(dataOffset) ? end - dataOffset : 0;
    // Within a file that the reader opens, which is never beyond the largest int32.
    return static_cast<int32_t>(std::min(header.packedSize, room));
  }

 private:
  std::vector<uint64_t> starts_;  // of every member's local header, the directory and the file's end
};

std::vector<ArchiveEntry> ReadEntries(BookFile& book, DirectoryRange directory) {
  std::vector<CentralHeader> headers;
  std::vector<uint64_t> localOffsets;
  for (uint64_t offset = directory.start; offset < directory.end;) {
    auto header = ReadCentralHeader(book, static_cast<int64_t>(offset));
    if (!header) return {};
    offset += header->totalLength;
    localOffsets.push_back(header->localOffset);
    if (IsListedSize(header->size, *header) && IsListedSize(header->packedSize, *header))
      headers.push_back(std::move(*header));
  }

  const DataBounds bounds(std::move(localOffsets), directory, book.fileSize);
  std::vector<ArchiveEntry> entries;
  for (const CentralHeader& header : headers) {
    const auto dataOffset = FindData(book, header.localOffset);
    if (!dataOffset) return {};
    entries.push_back({.name = EntryNameOf(DecodeName(header)),
                       .size = ClaimedSize(header.size),
                       .offset = *dataOffset,
                       .packedSize = bounds.PackedSize(header, *dataOffset),
                       .method = header.flags & kEncryptedFlag ? kZipEncrypted : header.method});
  }
  return entries;
}

}  // namespace

bool ReadZipDirectory(BookFile& book) {
  const auto directory = FindDirectory(book);
  book.entries = directory ? ReadEntries(book, *directory) : std::vector<ArchiveEntry>();
  return !book.entries.empty();
}

}  // namespace folivo
