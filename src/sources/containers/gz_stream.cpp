#include "sources/containers/gz_stream.h"

#include "base/byte_reader.h"
#include "base/format.h"

namespace folivo {
namespace {

constexpr std::string_view kSignature = "\x1F\x8B\x08";  // with the one method that exists, deflate
constexpr size_t kFixedHeaderSize = 10;
constexpr size_t kMaxHeaderSize = 128 * 1024;

constexpr uint8_t kHasHeaderChecksum = 0x02;
constexpr uint8_t kHasExtraField = 0x04;
constexpr uint8_t kHasName = 0x08;
constexpr uint8_t kHasComment = 0x10;

void SkipString(ByteReader& reader) {
  while (reader.U8() != 0) {
  }
}

// Where the deflated data starts.
std::optional<SourceOffset> CheckGzipHeader(BookFile& book) {
  if (AsChars(book.Read(0, kSignature.size())) != kSignature) return std::nullopt;
  const Bytes bytes = book.Read(0, kMaxHeaderSize);
  ByteReader header(bytes);
  const uint8_t flags = header.At(kSignature.size()).U8();
  header.At(kFixedHeaderSize);
  if (flags & kHasExtraField) header.Skip(header.U16Le());
  if (flags & kHasName) SkipString(header);
  if (flags & kHasComment) SkipString(header);
  if (flags & kHasHeaderChecksum) header.Skip(sizeof(uint16_t));
  if (!header.Ok()) return std::nullopt;
  return static_cast<SourceOffset>(header.Position());
}

}  // namespace

GzStream::GzStream(BookFile& book, SourceOffset dataOffset)
    : BookStream(book, StreamKind::Gzip), inflater_(book, dataOffset, book.fileSize - dataOffset) {
  packedSize = book.fileSize - dataOffset;
}

// The size at the file's end is not to be trusted: other members or padding may follow the first.
bool GzStream::Open(TextView /*requestedName*/) {
  const auto measured = inflater_.MeasureSize(kMaxUnpackedSize);
  size = measured.value_or(0);
  canRewrite = canShowSource = true;
  return measured.has_value();
}

BookStream::BlockResult GzStream::ReadBlock(SourceOffset start, Bytes& block) {
  ByteSpan inflated = block;
  return inflater_.Read(start, inflated) == SeekableInflater::Result::Done ? BlockResult::Done
                                                                           : BlockResult::Failed;
}

Text GzStream::Describe() const { return Format(u"GZ %d/%d byte", packedSize, size); }

std::unique_ptr<BookStream> ProbeGzip(BookFile& book) {
  const auto dataOffset = CheckGzipHeader(book);
  return dataOffset ? std::make_unique<GzStream>(book, *dataOffset) : nullptr;
}

}  // namespace folivo
