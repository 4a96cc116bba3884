#pragma once

#include <functional>
#include <string>

#include "sources/book_file.h"

namespace folivo {

// A Palm database: a header, a list of record offsets, and the records. In a book, record 0
// describes the text and each later one holds a piece of it.
class PalmDatabase {
 public:
  // Gives up to count bytes from a position of the file.
  using Reader = std::function<Bytes(int64_t position, size_t count)>;

  PalmDatabase(Reader read, int32_t fileSize);

  // The type and the creator together, as "TEXtREAd"; empty when the file is too short for a database.
  [[nodiscard]] const std::string& Kind() const { return kind_; }

  // A book of iSilo or Plucker, which cannot be read.
  [[nodiscard]] bool IsOfAnotherReader() const { return kind_ == "SDocSilX" || kind_ == "DataPlkr"; }

  // False when there is no record, the offsets are out of order, or record 0 is not in the file.
  // Records that lie beyond the end of the file are empty, and one that the end cuts is what is there.
  [[nodiscard]] bool ReadRecordList();

  // The first bytes of record 0, however near the next record starts.
  [[nodiscard]] Bytes ReadBookHeader(size_t count) const { return read_(offsets_.front(), count); }

  // The size of the text when every text record counts as a full one; nothing when that is absurd.
  [[nodiscard]] std::optional<int32_t> TextSize(uint16_t recordSize) const;

  // The stored bytes of a text record, counted from 0, as far as they can matter for its unpacked size.
  [[nodiscard]] Bytes ReadTextRecord(size_t index, size_t unpackedSize) const;

 private:
  Reader read_;
  int32_t fileSize_;
  std::string kind_;
  size_t recordCount_ = 0;
  std::vector<uint32_t> offsets_;  // of every record, none beyond the file's end, then of that end
};

}  // namespace folivo
