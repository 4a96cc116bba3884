/*
 * Reads the compressed text of a Palm database, record by record. ProbeZtxt checks the kind and
 * header and moves the database into the stream; ReadBlock then has InflateRecord unpack the
 * records that a block touches.
 */
#include "sources/containers/ztxt_stream.h"

#include "base/byte_reader.h"
#include "base/format.h"
#include "sources/containers/unsupported_stream.h"
#include "sources/inflate.h"
#include "sources/record_text.h"

namespace folivo {
namespace {

constexpr std::string_view kZtxtKind = "zTXTGPlm";

constexpr size_t kRecordSizeOffset = 8;
constexpr size_t kFlagsOffset = 18;
constexpr uint8_t kRandomAccess = 1;

}  // namespace

bool ZtxtStream::Open(TextView /*requestedName*/) {
  size = database_.TextSize(recordSize_).value_or(0);
  // The whole file counts as packed, its headers included.
  packedSize = book.fileSize;
  canShowSource = true;
  return true;
}

// What does not inflate stays zero.
void ZtxtStream::InflateRecord(size_t index, ByteSpan record) {
  const Bytes packed = database_.ReadTextRecord(index, record.size());
  // Only the first record is read with zlib framing; the later ones are raw deflate data.
  inflater_.Inflate(packed, index == 0 ? DeflateFraming::Zlib : DeflateFraming::Raw, record);
}

BookStream::BlockResult ZtxtStream::ReadBlock(SourceOffset start, Bytes& block) {
  // With records of 8192 bytes, position 10000 lies 1808 bytes into record 1. The callback returns
  // true even for a record that did not inflate, so its zeros stand in the text.
  ReadRecordText(start, block, recordSize_, [&](size_t index, ByteSpan record) {
    InflateRecord(index, record);
    return true;
  });
  return BlockResult::Done;
}

Text ZtxtStream::Describe() const { return Format(u"zTXT mode 1 %d/%d byte", packedSize, size); }

std::unique_ptr<BookStream> ProbeZtxt(BookFile& book) {
  // The database reads through a pointer to the book, which must therefore outlive the stream.
  PalmDatabase database(std::bind_front(&BookFile::Read, &book), book.fileSize);
  const auto refuse = [&] { return std::make_unique<UnsupportedStream>(book); };
  if (database.IsOfAnotherReader()) return refuse();
  if (database.Kind() != kZtxtKind) return nullptr;
  if (!database.ReadRecordList()) return refuse();

  // Reads 19 bytes, just enough to include the flags byte at 18.
  const Bytes bytes = database.ReadBookHeader(kFlagsOffset + 1);
  ByteReader header(bytes);
  const uint16_t recordSize = header.At(kRecordSizeOffset).U16Be();
  if (header.At(kFlagsOffset).U8() != kRandomAccess) return nullptr;
  // The same call gives Open its size, so a record size that yields none is refused here.
  if (!database.TextSize(recordSize)) return refuse();
  return std::make_unique<ZtxtStream>(book, std::move(database), recordSize);
}

}  // namespace folivo
