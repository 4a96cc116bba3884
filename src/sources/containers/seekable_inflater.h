#pragma once

#include "sources/book_file.h"
#include "sources/inflate.h"

namespace folivo {

// Reads any place of one long run of deflated data in a book file. Such data can only be inflated
// forward, so the inflater's state is kept at points along the way, and a jump starts from the
// nearest. Their number is bounded: the longer the data, the wider they are spaced.
class SeekableInflater {
 public:
  enum class Result { Done, Ended, ReadFailed, Damaged };

  SeekableInflater(BookFile& book, SourceOffset dataOffset, int32_t packedSize);

  // Done when the whole buffer was filled with the inflated bytes from that position on. Ended when
  // the data ends before, Damaged when it proves damaged before: the buffer is then cut to the bytes
  // that it still holds, which may be none. Damaged data gives the same bytes on every read.
  [[nodiscard]] Result Read(SourceOffset position, ByteSpan& buffer);

  // Inflates to the end; nothing when that is not reached within maxSize bytes.
  [[nodiscard]] std::optional<int32_t> MeasureSize(int32_t maxSize);

  // The length of the data, once inflation has reached its end.
  [[nodiscard]] std::optional<int32_t> Length() const { return length_; }

  // All that was inflated so far, the bytes inflated again after a jump back included.
  [[nodiscard]] int64_t InflatedBytes() const { return inflatedBytes_; }

 private:
  struct Cursor {
    Inflater inflater;
    int64_t fileOffset;  // of the next packed byte that the inflater takes
    int64_t position;    // of the next byte that it gives
  };

  [[nodiscard]] Result Fill(int64_t position, ByteSpan& room);
  [[nodiscard]] Result SeekTo(int64_t position);
  [[nodiscard]] Result Advance(ByteSpan& output);
  [[nodiscard]] bool RefillInput();
  [[nodiscard]] bool LocateDamage();
  [[nodiscard]] size_t LastPointAtOrBefore(int64_t position) const;
  void RestartFrom(const Cursor& point);
  void KeepRestartPoint();

  BookFile& book_;
  int64_t dataEnd_;  // where the data ends, or from where it is damaged once that has been found
  bool damageLocated_ = false;
  Cursor cursor_;
  std::vector<Cursor> restartPoints_;
  int64_t spacing_;
  Bytes inputBuffer_;
  ByteView input_;  // what the inflater has not yet taken of the buffer
  std::optional<int32_t> length_;
  int64_t inflatedBytes_ = 0;
};

}  // namespace folivo
