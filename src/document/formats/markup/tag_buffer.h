#pragma once

#include <array>

#include "base/text.h"

namespace folivo {

// The tag just read. It is filled a character at a time with what stands between "<" and ">", and
// keeps it with the blanks evened out; whatever does not fit is dropped.
class TagBuffer {
 public:
  static constexpr size_t kCapacity = 2048;

  void Clear();

  // A character of the source. Most are letters, which need no thought.
  void Append(char16_t c) {
    if (c > u'=') {
      AppendLiteral(c);
    } else {
      AppendSpecial(c);
    }
  }

  // A character that is neither a quote nor a separator, whatever it looks like.
  void AppendLiteral(char16_t c) {
    if (length_ < kCapacity) text_[length_++] = c;
    previous_ = c;
  }

  void LowerCaseName();

  [[nodiscard]] bool InQuotes() const { return quote_ != 0; }
  [[nodiscard]] bool StartsComment() const { return Contents() == u"!--"; }

  // Without the "/" of an end tag or of one that closes itself.
  [[nodiscard]] TextView Name() const { return Contents().substr(0, nameEnd_).substr(IsEnd() ? 1 : 0); }
  [[nodiscard]] bool IsEnd() const { return Contents().starts_with(u'/'); }
  [[nodiscard]] bool ClosesItself() const { return previous_ == u'/' && !inBareValue_; }
  [[nodiscard]] bool HasAttributes() const { return Contains(Contents(), u"="); }

  // The value as it was written; empty when there is none. The name is given in lower case and matches
  // in any; one that begins with ":" matches under any namespace prefix.
  [[nodiscard]] TextView FindTagAttribute(TextView name) const;

  // The value in lower case, as identifiers and keywords are compared.
  [[nodiscard]] Text Keyword(TextView name) const { return AsciiToLower(FindTagAttribute(name)); }

 private:
  [[nodiscard]] TextView Contents() const { return {text_.data(), length_}; }
  void AppendSpecial(char16_t c);
  void AppendOutsideQuotes(char16_t c);

  std::array<char16_t, kCapacity> text_{};
  size_t length_ = 0;
  size_t nameEnd_ = kCapacity;
  char16_t previous_ = u' ';
  char16_t quote_ = 0;  // the one that opened the value being read
  bool inBareValue_ = false;
};

}  // namespace folivo
