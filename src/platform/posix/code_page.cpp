/*
 * Converts text between a code page and UTF-16 through iconv. A converter opens its decoding and
 * encoding directions when they are first needed and keeps them for later calls, so two threads
 * must not share one. A Direction goes as far as the input can be converted and hands back the
 * rest; Decode and Encode then put a question mark for the offending piece and go on behind it.
 */
#include "platform/code_page.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <tuple>

#include "base/byte_reader.h"
#include "base/unicode.h"

namespace folivo {
namespace {

// With the byte order named, iconv puts no byte order mark before its output.
constexpr const char* kUtf16 = "UTF-16LE";

// iconv knows every other page as "CP" and its number.
constexpr struct {
  int codePage;
  const char* name;
} kIconvNames[] = {
    {10000, "MACINTOSH"},       {10007, "CP10007"},
    {10017, "MAC-UK"},          {10079, "MAC-IS"},
    {20127, "US-ASCII"},        {20866, "KOI8-R"},
    {21866, "KOI8-U"},          {28591, "ISO-8859-1"},
    {28592, "ISO-8859-2"},      {28595, "ISO-8859-5"},
    {28605, "ISO-8859-15"},     {kCodePageUtf7, "UTF-7"},
    {kCodePageUtf8, "UTF-8"},   {kCodePageUtf16Be, "UTF-16BE"},
    {kCodePageUtf16Le, kUtf16},
};

std::string IconvName(int codePage) {
  for (const auto& row : kIconvNames) {
    if (row.codePage == codePage) return row.name;
  }
  return "CP" + std::to_string(codePage);
}

// The division drops an odd last byte.
Text AsText(ByteView utf16) { return ByteReader(utf16).Utf16Le(utf16.size() / sizeof(char16_t)); }

}  // namespace

// One open iconv conversion. That of an unknown code page converts nothing.
class CodePageConverter::Direction {
 public:
  Direction(const std::string& from, const std::string& to) : handle_(iconv_open(to.c_str(), from.c_str())) {}
  Direction(const Direction&) = delete;
  Direction& operator=(const Direction&) = delete;
  ~Direction() {
    if (IsOpen()) iconv_close(handle_);
  }

  // Converts up to the first sequence that cannot be converted and returns the input from there on.
  ByteView Convert(ByteView input, Bytes& output) {
    if (!IsOpen()) return input;
    auto* next = const_cast<char*>(AsChars(input).data());
    size_t left = input.size();
    while (left > 0 && Step(&next, &left, output)) {
    }
    Step(nullptr, nullptr, output);  // some pages hold a letter back in case an accent follows
    return input.last(left);
  }

 private:
  // iconv_open reports failure as -1, not as null.
  [[nodiscard]] bool IsOpen() const { return reinterpret_cast<intptr_t>(handle_) != -1; }

  bool Step(char** input, size_t* left, Bytes& output) {
    std::array<char, 1024> buffer;
    char* next = buffer.data();
    size_t room = buffer.size();
    // E2BIG only says that the buffer is full: the input pointer has moved on and the next Step
    // continues there. Other errors end the loop in Convert.
    const bool goOn = iconv(handle_, input, left, &next, &room) != SIZE_MAX || errno == E2BIG;
    // Even a failing call may have converted something first, and that is kept.
    output.insert(output.end(), buffer.data(), next);
    return goOn;
  }

  iconv_t handle_;
};

int AnsiCodePage() {
  const char* chosen = std::getenv("FOLIVO2_ACP");
  const int codePage = chosen == nullptr ? 0 : LeadingNumber(FromUtf8(chosen)).value_or(0);
  return codePage > 0 ? codePage : kCodePageCyrillic;
}

CodePageConverter::CodePageConverter(int codePage) : codePage_(codePage) {}
CodePageConverter::~CodePageConverter() = default;

CodePageConverter::Direction& CodePageConverter::Decoder() {
  if (!decoder_) decoder_ = std::make_unique<Direction>(IconvName(codePage_), kUtf16);
  return *decoder_;
}

std::optional<char16_t> CodePageConverter::DecodeOne(ByteView bytes) {
  Bytes output;
  // Refuses a lead byte without its trail byte, and also bytes that give two units, such as a
  // surrogate pair.
  if (!Decoder().Convert(bytes, output).empty() || output.size() != sizeof(char16_t)) return std::nullopt;
  return ByteReader(output).U16Le();
}

Text CodePageConverter::Decode(ByteView bytes) {
  // A bad piece of UTF-16 is skipped by two bytes, since skipping one would shift all the text
  // after it.
  const size_t unitSize = IsUtf16CodePage(codePage_) ? sizeof(char16_t) : 1;
  Bytes output;
  while (!(bytes = Decoder().Convert(bytes, output)).empty()) {
    output.insert(output.end(), {'?', 0});
    bytes = bytes.subspan(std::min(unitSize, bytes.size()));
  }
  return AsText(output);
}

Bytes CodePageConverter::Encode(TextView text) {
  if (!encoder_) encoder_ = std::make_unique<Direction>(kUtf16, IconvName(codePage_));
  Bytes output;
  while (!text.empty()) {
    const size_t unitsLeft = encoder_->Convert(AsBytes(text), output).size() / sizeof(char16_t);
    if (unitsLeft == 0) break;
    text.remove_prefix(text.size() - unitsLeft);
    // Takes a whole code point, so a surrogate pair that the page lacks yields one question mark,
    // not two.
    std::ignore = TakeCodePoint(text);
    // The question mark is encoded too, because it takes two bytes in a page such as UTF-16. The
    // plain byte serves when the encoder could not be opened.
    if (!encoder_->Convert(AsBytes(u"?"), output).empty()) output.push_back('?');
  }
  return output;
}

}  // namespace folivo
