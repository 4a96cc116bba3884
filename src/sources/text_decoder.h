#pragma once

#include "sources/book_stream.h"

namespace folivo {

enum class DecoderType { PassThrough, PalmDoc, PalmDocCompressed, Tcr, WordDos, Word2, Word6, Word97 };

// What cannot be read or decoded keeps its positions and reads as "? ? ? ".
[[nodiscard]] constexpr uint8_t FillerAt(SourceOffset position) { return position % 2 == 0 ? '?' : ' '; }

// The text layer of a book: turns the stream's bytes into the source that the parsers read.
class TextDecoder {
 public:
  static constexpr int32_t kPageSize = 4096;

  explicit TextDecoder(BookStream& stream) : stream(stream) {}
  TextDecoder(const TextDecoder&) = delete;
  TextDecoder& operator=(const TextDecoder&) = delete;
  virtual ~TextDecoder() = default;

  // Sets the size, the type and the flags.
  [[nodiscard]] virtual bool Open() = 0;

  // The bytes from a position to the end of its page, good until the next call; none outside the source.
  [[nodiscard]] ByteView PageFrom(SourceOffset position);

  // 0 outside the source.
  [[nodiscard]] uint8_t ByteAt(SourceOffset position) {
    const ByteView bytes = PageFrom(position);
    return bytes.empty() ? 0 : bytes.front();
  }

  // Up to count bytes; fewer at the end of the source.
  [[nodiscard]] Bytes ReadBytes(SourceOffset position, size_t count);

  // An auxiliary entry, whole, such as the styles of an office document.
  [[nodiscard]] virtual std::optional<Bytes> LoadPart(TextView /*reference*/) { return std::nullopt; }
  // The bytes of a picture that the decoder holds, by the two numbers that the parser recorded for it.
  [[nodiscard]] virtual std::optional<Bytes> LoadPicture(int32_t /*start*/, int32_t /*end*/) {
    return std::nullopt;
  }
  [[nodiscard]] virtual Text Describe() const { return u"bypass"; }

  [[nodiscard]] bool IsWord() const { return type >= DecoderType::WordDos; }

  BookStream& stream;
  DecoderType type = DecoderType::PassThrough;
  bool canRewrite = false;
  bool canShowSource = false;
  int32_t size = 0;

 protected:
  // Fills the page that begins at start, a multiple of kPageSize, and returns how many bytes it
  // delivered. The rest of the page reads as filler. The size may be lowered on the way, where the
  // stream finds that its data ends before the size that it was given.
  [[nodiscard]] virtual size_t FillPage(SourceOffset start, ByteSpan page) = 0;

 private:
  using Cache = PageCache<kPageSize, 3>;

  Cache cache_;
};

}  // namespace folivo
