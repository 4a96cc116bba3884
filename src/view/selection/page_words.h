#pragma once

#include <optional>
#include <vector>

#include "view/selection/hit_test.h"

namespace folivo {

// Word numbers, both included.
struct WordSpan {
  int first = 0;
  int last = 0;

  bool operator==(const WordSpan&) const = default;
};

// The words and links of a page, numbered from 0. A word broken over two lines is one word. The
// page's lines must outlive this.
class PageWords {
 public:
  PageWords(LaidOutPage& page, BookParser& document);

  [[nodiscard]] int WordCount() const { return wordCount_; }
  [[nodiscard]] int LinkCount() const { return linkCount_; }

  // Each marks its cells as selected and clears all others.
  void MarkWords(std::optional<WordSpan> span);
  void MarkLink(int link);

  // The positions of the span's first letter and of the last character before the next word.
  [[nodiscard]] Position StartOf(WordSpan span) const;
  [[nodiscard]] Position EndOf(WordSpan span) const;

  [[nodiscard]] std::optional<int> LinkHolding(Position position) const;
  [[nodiscard]] Position StartOfLink(int link) const;

  // The first word that reaches a point of a line or comes later, and the last that begins by then.
  [[nodiscard]] std::optional<int> WordFrom(size_t line, int x) const;
  [[nodiscard]] std::optional<int> WordUpTo(size_t line, int x) const;

 private:
  static constexpr int kNone = -1;

  struct Entry {
    CharCell* cell;
    size_t line;
    int left;
    bool inWord = false;
    int word = kNone;  // for a cell between words, the one before it
    int link = kNone;
  };

  void NumberWords(const LaidOutPage& page);
  void NumberLinks(BookParser& document);

  std::vector<Entry> entries_;
  int wordCount_ = 0;
  int linkCount_ = 0;
};

}  // namespace folivo
