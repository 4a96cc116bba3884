#include "sources/palm_database.h"

#include "base/byte_reader.h"
#include "sources/book_stream.h"

namespace folivo {
namespace {

constexpr size_t kHeaderSize = 78;
constexpr size_t kKindOffset = 60;
constexpr size_t kKindSize = 8;
constexpr size_t kCountOffset = 76;
constexpr size_t kRowSize = 8;

// Neither compression takes more than two bytes for one, plus some tables and marks.
constexpr size_t MaxPackedSize(size_t unpackedSize) { return 2 * unpackedSize + 1024; }

}  // namespace

PalmDatabase::PalmDatabase(Reader read, int32_t fileSize) : read_(std::move(read)), fileSize_(fileSize) {
  const Bytes bytes = read_(0, kHeaderSize + sizeof(uint32_t));
  if (bytes.size() < kHeaderSize + sizeof(uint32_t)) return;
  ByteReader header(bytes);
  kind_ = AsChars(header.At(kKindOffset).Take(kKindSize));
  recordCount_ = header.At(kCountOffset).U16Be();
}

bool PalmDatabase::ReadRecordList() {
  const Bytes bytes = read_(kHeaderSize, recordCount_ * kRowSize);
  if (recordCount_ == 0 || bytes.size() < recordCount_ * kRowSize) return false;
  ByteReader rows(bytes);
  for (size_t row = 0; row < recordCount_; ++row) offsets_.push_back(rows.At(row * kRowSize).U32Be());
  const auto fileEnd = static_cast<uint32_t>(fileSize_);
  if (offsets_.front() < kHeaderSize + bytes.size() || offsets_.front() >= fileEnd ||
      !std::ranges::is_sorted(offsets_))
    return false;

  // A file cut short has lost its last records, or the end of one: what is not there reads as
  // nothing, and the text that it held as zeros.
  for (uint32_t& offset : offsets_) offset = std::min(offset, fileEnd);
  offsets_.push_back(fileEnd);
  return true;
}

std::optional<int32_t> PalmDatabase::TextSize(uint16_t recordSize) const {
  const size_t size = (recordCount_ - 1) * recordSize;
  if (recordSize == 0 || size > kMaxUnpackedSize) return std::nullopt;
  return static_cast<int32_t>(size);
}

Bytes PalmDatabase::ReadTextRecord(size_t index, size_t unpackedSize) const {
  const uint32_t start = offsets_[index + 1];
  return read_(start, std::min<size_t>(offsets_[index + 2] - start, MaxPackedSize(unpackedSize)));
}

}  // namespace folivo
