#pragma once

#include <memory>
#include <optional>

#include "base/bytes.h"
#include "base/text.h"

// Code pages are their Windows numbers, which the stored files hold too.
namespace folivo {

inline constexpr int kAutoCodePage = -1;
inline constexpr int kCodePageCyrillic = 1251;
inline constexpr int kCodePageLatin = 1252;
inline constexpr int kCodePageOem = 866;
inline constexpr int kCodePageUtf7 = 65000;
inline constexpr int kCodePageUtf8 = 65001;
inline constexpr int kCodePageUtf16Be = 0xFFFFFE;
inline constexpr int kCodePageUtf16Le = 0xFFFFFF;

[[nodiscard]] constexpr bool IsUtf16CodePage(int codePage) {
  return codePage == kCodePageUtf16Le || codePage == kCodePageUtf16Be;
}

// Shift-JIS, GBK, Unified Hangul and Big5.
[[nodiscard]] constexpr bool IsDoubleByteCodePage(int codePage) {
  return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

// The system's ANSI page: 1251, unless FOLIVO2_ACP names another.
[[nodiscard]] int AnsiCodePage();

// Converts between UTF-16 and one code page. Not for two threads at once.
class CodePageConverter {
 public:
  explicit CodePageConverter(int codePage);
  ~CodePageConverter();

  // The character that exactly these bytes stand for, if any.
  [[nodiscard]] std::optional<char16_t> DecodeOne(ByteView bytes);

  // What cannot be converted becomes "?". No byte-order mark is written or removed.
  [[nodiscard]] Text Decode(ByteView bytes);
  [[nodiscard]] Bytes Encode(TextView text);

 private:
  class Direction;

  Direction& Decoder();

  int codePage_;
  std::unique_ptr<Direction> decoder_;
  std::unique_ptr<Direction> encoder_;
};

[[nodiscard]] inline Text DecodeText(ByteView bytes, int codePage) {
  return CodePageConverter(codePage).Decode(bytes);
}
[[nodiscard]] inline Bytes EncodeText(TextView text, int codePage) {
  return CodePageConverter(codePage).Encode(text);
}

}  // namespace folivo
