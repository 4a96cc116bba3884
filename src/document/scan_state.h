#pragma once

#include <algorithm>
#include <any>
#include <span>
#include <vector>

#include "document/document_codes.h"
#include "state/settings_record.h"

namespace folivo {

// What a parser can queue. Each code takes exactly one position.
enum class ControlCode : uint8_t {
  Character,          // the argument, as it stands
  ParagraphStart,     // a paragraph mark in the style on top of the stack
  StyleRefresh,       // a style mark for the state as it is then
  AttributeOn,        // the argument is an AttributeBit; a style mark
  AttributeOff,       // likewise
  HiddenOn,           // a filler
  HiddenOff,          // a filler
  ExplicitParagraph,  // a paragraph mark with the argument as its style
  PushStyle,          // the argument goes on the paragraph-style stack; a filler
  PopStyle,           // a filler
  ExplicitStyle,      // a style mark with the argument as its word
  LinkTarget,         // the argument is a character of a link's target
  PictureName,        // the argument is a character of a picture's name
};

enum class AttributeBit : uint8_t {
  Bold,
  Italic,
  Link,
  Strike,
  Subscript,
  Superscript,
  Underline,
  Monospace
};
inline constexpr size_t kAttributeCount = 8;

// A nesting count that neither wraps nor goes below zero.
class Depth {
 public:
  constexpr Depth(uint8_t value = 0) : value_(value) {}

  constexpr void Enter() { value_ += value_ < UINT8_MAX; }
  constexpr void Leave() { value_ -= value_ > 0; }

  [[nodiscard]] constexpr int Value() const { return value_; }
  constexpr explicit operator bool() const { return value_ > 0; }

 private:
  uint8_t value_;
};

struct PendingCode {
  ControlCode code;
  uint32_t argument = 0;

  bool operator==(const PendingCode&) const = default;
};

class PendingCodeQueue {
 public:
  [[nodiscard]] bool IsEmpty() const { return codes_.empty(); }
  void Push(PendingCode code) { codes_.push_back(code); }
  [[nodiscard]] PendingCode Pop() {
    const PendingCode code = codes_[next_];
    if (++next_ == codes_.size()) Clear();
    return code;
  }
  void Clear() {
    codes_.clear();
    next_ = 0;
  }

  // How many codes were pushed since the queue was last emptied, and which.
  [[nodiscard]] size_t PushedCount() const { return codes_.size(); }
  [[nodiscard]] std::vector<PendingCode> PushedSince(size_t count) const {
    return {codes_.begin() + static_cast<std::ptrdiff_t>(std::min(count, codes_.size())), codes_.end()};
  }
  // Every run of codes equal to `run`, whether or not taken yet, becomes as many `with`.
  void ReplaceRuns(std::span<const PendingCode> run, PendingCode with) {
    if (run.empty()) return;
    for (auto at = codes_.begin();
         (at = std::search(at, codes_.end(), run.begin(), run.end())) != codes_.end();)
      at = std::fill_n(at, run.size(), with);
  }

 private:
  std::vector<PendingCode> codes_;
  size_t next_ = 0;
};

// The styles that style marks are packed from. A document keeps those that it was opened with,
// since a block must come out the same whenever it is rebuilt.
struct DocumentStyles {
  TextStyleWord base;
  std::array<TextStyleWord, kTextElementCount> elements;

  [[nodiscard]] TextStyleWord operator[](TextElement element) const {
    return elements[static_cast<size_t>(element)];
  }
};

// One position of a document.
struct DocumentChar {
  char16_t character = kFiller;
  uint32_t attribute = 0;
};

// All that a parser remembers from character to character. A checkpoint is a copy of it.
struct ScanState {
  static constexpr size_t kMaxNesting = 2048;  // of any stack that a source can make grow

  PendingCodeQueue pending;
  std::vector<ParagraphStyleWord> styles;  // pushed above the base style
  std::array<Depth, kAttributeCount> attributes;
  Depth hidden;
  int sectionDepth = 0;  // a new contents entry takes it as its depth
  std::any formatWords;  // the format's own state; see BookParser::FormatState

  [[nodiscard]] Depth& operator[](AttributeBit attribute) {
    return attributes[static_cast<size_t>(attribute)];
  }
  [[nodiscard]] bool IsOn(AttributeBit attribute) const {
    return attributes[static_cast<size_t>(attribute)].Value() > 0;
  }

  [[nodiscard]] ParagraphStyleWord ParagraphStyle(const DocumentStyles& documentStyles) const {
    return styles.empty() ? documentStyles.base : styles.back();
  }
  [[nodiscard]] StyleWord PackStyleWord(const DocumentStyles& documentStyles) const;

  // Carries a code out and returns what stands at its position.
  DocumentChar Apply(PendingCode code, const DocumentStyles& documentStyles);
};

}  // namespace folivo
