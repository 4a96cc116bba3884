/*
 * Turns the bytes of a source into UTF-16 units, one at a time or in runs. The window holds a
 * copied page of the decoder, or a whole part when there is no decoder. Bytes below tableLimit_
 * are looked up in a table, and the rest go to a reader for the code page, which moves offset_ on
 * by itself. TakePlain tries a bulk step first and falls back to Read wherever that step stops, so
 * both ways must give the same characters.
 */
#include "sources/charsets/char_reader.h"

#include "sources/charsets/utf8_runs.h"

namespace folivo {
namespace {

constexpr int kAsciiLimit = 0x80;
constexpr int kByteLimit = 0x100;
constexpr char16_t kFirstMark = 0xFFFD;

// Each surrogate takes half of a four-byte sequence.
constexpr int kSurrogateBytes = kMaxUtf8Length / 2;

constexpr SingleByteTable kIdentity = [] {
  SingleByteTable table{};
  for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<char16_t>(i);
  return table;
}();

// Surrogates, D800 to DFFF, lie below the first mark and pass unchanged.
constexpr char16_t NotAMark(char16_t c) { return c >= kFirstMark ? u'?' : c; }

// The plain characters that UTF-16 little-endian bytes begin with.
template <bool Store>
utf8_runs::Run TakePlainUnits(ByteView bytes, const PlainCharPredicate plain, int limit, char16_t* text) {
  // An odd last byte makes no unit here and is left to Read: 7 bytes give 3 units.
  const int units = std::min(limit, static_cast<int>(bytes.size() / sizeof(char16_t)));
  int count = 0;
  for (; count < units; ++count) {
    // The mark is replaced before the test, as ReadAnyChar does before its caller tests, so U+FFFE
    // is judged as "?" in both ways.
    const char16_t c = NotAMark(bytes[2 * count] | bytes[2 * count + 1] << 8);
    if (!plain(c)) break;
    if constexpr (Store) text[count] = c;
  }
  return {.bytes = count * sizeof(char16_t), .characters = count};
}

}  // namespace

// The decoder is borrowed and must outlive the reader.
CharReader::CharReader(TextDecoder& decoder, int codePage) : decoder_(&decoder), size_(decoder.size) {
  UseCodePage(codePage);
}

// size_ is declared before window_ and so is set first, while the part still has its bytes;
// swapping the two members would read the size after the move.
CharReader::CharReader(Bytes part, int codePage)
    : size_(static_cast<int32_t>(part.size())), window_(std::move(part)) {
  UseCodePage(codePage);
}

void CharReader::UseCodePage(int codePage) {
  codePage_ = codePage;
  // These pages keep tableLimit_ at 0, so no byte passes the test in Read and the null table_ is
  // never followed.
  if (IsUtf16CodePage(codePage) || codePage == kCodePageUtf7) return;
  if (IsDoubleByteCodePage(codePage)) converter_ = std::make_unique<CodePageConverter>(codePage);
  const bool multiByte = converter_ || codePage == kCodePageUtf8;
  table_ = multiByte ? &kIdentity : &SingleByteTableOf(codePage);
  tableLimit_ = multiByte ? kAsciiLimit : kByteLimit;
}

bool CharReader::MoveWindowTo(SourceOffset offset) {
  if (decoder_ == nullptr || offset < 0 || offset >= size_) return false;
  const SourceOffset start = offset / TextDecoder::kPageSize * TextDecoder::kPageSize;
  const ByteView page = decoder_->PageFrom(start);
  window_.assign(page.begin(), page.end());
  windowStart_ = start;
  // Reading the page may have lowered the size, and the page may be shorter than asked, so the
  // offset is tested again against what really came.
  FollowDecoderSize();
  return IsInWindow(offset);
}

uint8_t CharReader::ByteNearWindow(SourceOffset offset) {
  if (IsInWindow(offset)) return window_[offset - windowStart_];
  if (decoder_ == nullptr || offset < 0 || offset >= size_) return 0;
  const uint8_t byte = decoder_->ByteAt(offset);
  FollowDecoderSize();
  return byte;
}

// A source learns where it really ends only when it is read there.
void CharReader::FollowDecoderSize() { size_ = std::min(size_, decoder_->size); }

char16_t CharReader::ReadAnyChar() {
  // Where the window has to move, the source may find that it ends sooner than it said.
  if (AtEnd() || (!IsInWindow(offset_) && !MoveWindowTo(offset_))) return 0;
  // The same look-up as in Read, needed again because the window may only now have reached the
  // offset.
  if (const uint8_t byte = window_[offset_ - windowStart_]; byte < tableLimit_) {
    ++offset_;
    return (*table_)[byte];
  }
  if (codePage_ == kCodePageUtf8) return NotAMark(ReadUtf8Char());
  if (IsUtf16CodePage(codePage_)) return NotAMark(ReadUtf16Char());
  return converter_ ? NotAMark(ReadDoubleByteChar()) : ReadFillerChar();
}

Utf8Sequence CharReader::Utf8SequenceAt(SourceOffset offset) {
  if (IsInWindow(offset) && window_.size() - (offset - windowStart_) >= kMaxUtf8Length) {
    return DecodeUtf8Sequence(AsChars(window_).substr(offset - windowStart_));
  }
  // Near a page's edge the bytes are gathered singly. Those past the end stay 0, which is no
  // continuation byte, so a sequence that is cut off is not completed by chance.
  std::array<uint8_t, kMaxUtf8Length> bytes{};
  for (int i = 0; i < int{kMaxUtf8Length} && i < size_ - offset; ++i) bytes[i] = ByteNearWindow(offset + i);
  return DecodeUtf8Sequence(AsChars(bytes));
}

char16_t CharReader::ReadUtf8Char() {
  // The second half of a pair is known from the bytes alone, so no state is kept between reads.
  // With F0 9F 98 80 at offset 10, the first read returns D83D and stops at 12; the next finds the
  // continuation byte 98, decodes again from 10, returns DE00 and stops at 14.
  if (IsUtf8Continuation(ByteAt(offset_)) && offset_ >= kSurrogateBytes) {
    const Utf8Sequence around = Utf8SequenceAt(offset_ - kSurrogateBytes);
    if (around.codePoint >= kFirstSupplementary) {
      offset_ += kSurrogateBytes;
      return LowSurrogate(around.codePoint);
    }
  }
  const Utf8Sequence sequence = Utf8SequenceAt(offset_);
  const bool pair = sequence.codePoint >= kFirstSupplementary;
  offset_ += pair ? kSurrogateBytes : static_cast<int>(sequence.length);
  return pair ? HighSurrogate(sequence.codePoint) : static_cast<char16_t>(sequence.codePoint);
}

char16_t CharReader::ReadUtf16Char() {
  const uint8_t first = ByteAt(offset_);
  const uint8_t second = ByteAt(offset_ + 1);
  // With a single byte left, the second reads as 0, and Seek holds the offset at the end instead
  // of one past it.
  Seek(int64_t{offset_} + 2);
  return codePage_ == kCodePageUtf16Le ? first | second << 8 : first << 8 | second;
}

char16_t CharReader::ReadDoubleByteChar() {
  const std::array bytes{ByteAt(offset_), ByteNearWindow(offset_ + 1)};
  for (int length = 1; length <= std::min(2, size_ - offset_); ++length) {
    // One byte is tried before two, so a byte that is a character by itself does not swallow its
    // neighbour. If neither length decodes, the filler passes over one byte only.
    if (const auto c = converter_->DecodeOne(ByteView(bytes).first(length))) {
      offset_ += length;
      return *c;
    }
  }
  return ReadFillerChar();
}

char16_t CharReader::ReadFillerChar() { return FillerAt(++offset_); }

template <bool Store>
int CharReader::TakePlain(const PlainCharPredicate& plain, int limit, char16_t* text) {
  // If the source proves shorter during the loop, Read returns 0, which is below the default
  // lowest and ends the run.
  const SourceOffset end = std::min(size_, plain.end);
  const bool utf8 = codePage_ == kCodePageUtf8;
  const bool utf16 = codePage_ == kCodePageUtf16Le;
  int count = 0;
  while (count < limit && offset_ < end) {
    if (utf8 || utf16) {
      // This is empty while the window is elsewhere. The bulk step then takes nothing, and the
      // first Read below moves the window for the next round.
      const ByteView ahead = BytesAhead().first(std::min<size_t>(BytesAhead().size(), end - offset_));
      char16_t* const next = Store ? text + count : nullptr;
      const auto run = utf8 ? utf8_runs::TakePlainWords<Store>(ahead, plain, limit - count, next)
                            : TakePlainUnits<Store>(ahead, plain, limit - count, next);
      offset_ += static_cast<SourceOffset>(run.bytes);
      count += run.characters;
    }
    // One by one past the word that did not go whole.
    const int64_t stop =
        utf8 || utf16 ? std::min<int64_t>(end, int64_t{offset_} + utf8_runs::kWordSize) : end;
    // Every round reads at least one character here or returns, so the outer loop cannot stand
    // still. If the bulk step stops at offset 40, characters starting before 48 are read singly
    // and then words are tried again.
    for (; count < limit && offset_ < stop; ++count) {
      const SourceOffset start = offset_;
      const char16_t c = Read();
      if (!plain(c)) {
        // The refused character is given back, so the caller's next Read returns it.
        offset_ = start;
        return count;
      }
      if constexpr (Store) text[count] = c;
    }
  }
  return count;
}

int CharReader::SkipPlain(const PlainCharPredicate& plain, int limit) {
  return TakePlain<false>(plain, limit, nullptr);
}

int CharReader::ReadPlain(const PlainCharPredicate& plain, std::span<char16_t> text) {
  return TakePlain<true>(plain, static_cast<int>(text.size()), text.data());
}

}  // namespace folivo
