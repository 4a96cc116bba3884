/*
 * Builds the Palm database header, the list of record offsets and the info record, so that the
 * text can follow at once, counted in records of 4096 bytes.
 */
#include "document/writing/palm_doc_header.h"

#include <algorithm>

#include "base/byte_writer.h"

namespace folivo {
namespace {

constexpr size_t kMaxNameSize = 31;
constexpr size_t kTypeOffset = 60;
constexpr size_t kRecordCountOffset = 76;
constexpr size_t kRecordEntrySize = 8;
constexpr size_t kGapAfterEntries = 2;
constexpr uint32_t kFirstRecordId = 0x406F8000;  // with the attribute byte before it
constexpr size_t kInfoRecordSize = 16;
constexpr uint16_t kUncompressed = 1;
constexpr size_t kTextRecordSize = 4096;

}  // namespace

std::optional<Bytes> PalmDocHeader(ByteView name, size_t textSize) {
  // Rounded up: 5000 bytes make 2 text records, 3 with the info record.
  const size_t textRecords = (textSize + kTextRecordSize - 1) / kTextRecordSize;
  const size_t records = textRecords + 1;
  // The count goes into a 16-bit field.
  if (records > UINT16_MAX) return std::nullopt;

  ByteWriter header;
  header.Put(name.first(std::min(name.size(), kMaxNameSize))).PadTo(kTypeOffset).Chars("TEXtREAd");
  header.PadTo(kRecordCountOffset).U16Be(records);
  // With 3 records the list starts at 78, so the first offset is 78 + 24 + 2 = 104, then come 120
  // and 4216.
  size_t offset = header.Size() + records * kRecordEntrySize + kGapAfterEntries;
  for (uint32_t record = 0; record < records; ++record) {
    header.U32Be(offset).U32Be(kFirstRecordId | record);
    offset += record == 0 ? kInfoRecordSize : kTextRecordSize;
  }
  header.Zeros(kGapAfterEntries);

  // These fields fill the 16 bytes that the offsets allow for the info record.
  header.U16Be(kUncompressed).U16Be(0).U32Be(textSize).U16Be(textRecords).U16Be(kTextRecordSize).U32Be(0);
  return header.Release();
}

}  // namespace folivo
