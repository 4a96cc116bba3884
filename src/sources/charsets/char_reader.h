#pragma once

#include <memory>

#include "base/unicode.h"
#include "platform/code_page.h"
#include "sources/charsets/single_byte_tables.h"
#include "sources/text_decoder.h"

namespace folivo {

// Which characters a parser would pass on unchanged, so that runs of them can go round it.
struct PlainCharPredicate {
  std::array<uint8_t, 3> except{};  // ASCII characters that are not plain; 0 fills the list
  SourceOffset end = INT32_MAX;     // nothing is plain from this offset on
  uint8_t lowest = u' ';            // nothing is plain below this ASCII character
  bool noBreakSpace = true;

  [[nodiscard]] constexpr bool operator()(char16_t c) const {
    return c >= lowest && c != except[0] && c != except[1] && c != except[2] &&
           (noBreakSpace || c != kNoBreakSpace);
  }
};

// Reads the characters of a source in one code page. What it reads depends on the offset alone, so
// a parser looks ahead by noting the offset and seeking back. A character beyond U+FFFF comes as
// its two surrogates. U+FFFD to U+FFFF are marks in a document and read as "?".
class CharReader {
 public:
  CharReader() = default;
  CharReader(TextDecoder& decoder, int codePage);
  CharReader(Bytes part, int codePage);

  [[nodiscard]] SourceOffset Offset() const { return offset_; }
  [[nodiscard]] int32_t SourceSize() const { return size_; }
  [[nodiscard]] bool AtEnd() const { return offset_ >= size_; }
  void Seek(int64_t offset) { offset_ = static_cast<SourceOffset>(std::clamp<int64_t>(offset, 0, size_)); }

  // The bytes of an ASCII character.
  [[nodiscard]] int UnitSize() const { return IsUtf16CodePage(codePage_) ? 2 : 1; }

  // 0 at the end of the source.
  char16_t Read() {
    if (IsInWindow(offset_)) [[likely]] {
      const uint8_t byte = window_[offset_ - windowStart_];
      if (byte < tableLimit_) {
        ++offset_;
        return (*table_)[byte];
      }
    }
    return ReadAnyChar();
  }

  [[nodiscard]] char16_t Peek() {
    const SourceOffset start = offset_;
    const char16_t c = Read();
    offset_ = start;
    return c;
  }

  // 0 outside the source.
  [[nodiscard]] uint8_t ByteAt(SourceOffset offset) {
    return IsInWindow(offset) || MoveWindowTo(offset) ? window_[offset - windowStart_] : 0;
  }

  // The bytes from the offset on that are at hand, which may be none; good until the next read.
  [[nodiscard]] ByteView BytesAhead() const {
    return IsInWindow(offset_) ? ByteView(window_).subspan(offset_ - windowStart_) : ByteView();
  }

  // What a byte stands for by itself; in a code page of longer characters, what it does in the ANSI page.
  [[nodiscard]] char16_t SingleByteChar(uint8_t byte) const {
    return byte < tableLimit_ ? (*table_)[byte] : SingleByteTableOf(codePage_)[byte];
  }

  // Pass over, or read, as many plain characters as there are and as fit; they return the count.
  int SkipPlain(const PlainCharPredicate& plain, int limit);
  int ReadPlain(const PlainCharPredicate& plain, std::span<char16_t> text);

 private:
  [[nodiscard]] bool IsInWindow(SourceOffset offset) const {
    return static_cast<size_t>(int64_t{offset} - windowStart_) < window_.size();
  }
  [[nodiscard]] bool MoveWindowTo(SourceOffset offset);
  // As ByteAt, but the window stays: a look at the bytes around a character that straddles a page
  // would otherwise copy both pages in turn.
  [[nodiscard]] uint8_t ByteNearWindow(SourceOffset offset);
  void FollowDecoderSize();
  void UseCodePage(int codePage);

  char16_t ReadAnyChar();
  char16_t ReadUtf8Char();
  char16_t ReadUtf16Char();
  char16_t ReadDoubleByteChar();
  char16_t ReadFillerChar();
  [[nodiscard]] Utf8Sequence Utf8SequenceAt(SourceOffset offset);

  template <bool Store>
  int TakePlain(const PlainCharPredicate& plain, int limit, char16_t* text);

  TextDecoder* decoder_ = nullptr;  // none while the window holds a whole part
  int32_t size_ = 0;
  SourceOffset offset_ = 0;
  Bytes window_;  // a copy, because others may make the decoder drop its page
  SourceOffset windowStart_ = 0;

  int codePage_ = 0;
  const SingleByteTable* table_ = nullptr;
  int tableLimit_ = 0;  // a byte below it is a whole character
  std::unique_ptr<CodePageConverter> converter_;
};

// Gives back, when it ends, whatever was read while it lived.
class Lookahead {
 public:
  explicit Lookahead(CharReader& reader) : reader_(reader), start_(reader.Offset()) {}
  Lookahead(const Lookahead&) = delete;
  Lookahead& operator=(const Lookahead&) = delete;
  ~Lookahead() { reader_.Seek(start_); }

 private:
  CharReader& reader_;
  SourceOffset start_;
};

}  // namespace folivo
