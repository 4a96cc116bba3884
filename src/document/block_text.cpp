#include "document/block_text.h"

#include <algorithm>

namespace folivo {
namespace {

constexpr bool IsBlank(char16_t c) { return (c <= u' ' && c != kParagraphMark) || c == kNoBreakSpace; }
constexpr bool IsDash(char16_t c) {
  return TextView(u"-*\u00B7\u2013\u2014\u2022").find(c) != TextView::npos;
}

// Works on all positions of a block but the last.
class Cleaner {
 public:
  explicit Cleaner(BlockText& block) : block_(block), end_(std::max(block.count - 1, 0)) {}

  void CleanUp() {
    // Each run of marks is thinned out before the paragraph that follows it is looked at.
    for (int mark = FindMark(0); mark < end_; mark = FindMark(mark + 1)) {
      mark = ThinOutMarks(mark);
      TieDash(mark);
    }
  }

 private:
  [[nodiscard]] int FindMark(int from) const {
    const auto* chars = block_.chars.data();
    return static_cast<int>(std::find(chars + std::min(from, end_), chars + end_, kParagraphMark) - chars);
  }
  [[nodiscard]] int NextNonBlank(int after) const {
    int i = after + 1;
    while (i < end_ && IsBlank(block_.chars[i])) ++i;
    return i;
  }
  [[nodiscard]] bool IsMark(int i) const { return i < end_ && block_.chars[i] == kParagraphMark; }
  [[nodiscard]] bool SameStyle(int a, int b) const { return block_.attributes[a] == block_.attributes[b]; }
  void Remove(int i) { block_.chars[i] = kFiller; }

  // Leaves at most one empty paragraph, and only in the style of the paragraph that follows it.
  // Returns the last mark of the run.
  int ThinOutMarks(int first) {
    for (int second = NextNonBlank(first); IsMark(second); second = NextNonBlank(first)) {
      const int third = NextNonBlank(second);
      if (!IsMark(third)) {
        if (!SameStyle(first, second)) Remove(first);
        return second;
      }
      if (!SameStyle(first, second)) {
        Remove(first);
        first = SameStyle(second, third) ? second : third;
        if (first == third) Remove(second);
        continue;
      }
      const int fourth = NextNonBlank(third);
      if (!IsMark(fourth)) {
        Remove(first);
        return third;
      }
      if (SameStyle(third, fourth)) {
        Remove(first);
        Remove(second);
        first = third;
      } else {
        Remove(third);
      }
    }
    return first;
  }

  // Of the spaces between the mark and the first word after a dash, the last becomes a no-break
  // space and the others become fillers.
  void TieDash(int mark) {
    const int dash = NextNonBlank(mark);
    if (dash >= end_ || !IsDash(block_.chars[dash])) return;
    const int word = NextNonBlank(dash);
    if (word >= end_ || IsMark(word)) return;

    bool tied = false;
    for (int i = word; i > mark; --i) {
      char16_t& c = block_.chars[i];
      if (c != u' ' && c != kNoBreakSpace) continue;
      c = tied ? kFiller : kNoBreakSpace;
      tied = true;
    }
  }

  BlockText& block_;
  int end_;
};

}  // namespace

void BlockText::CleanUp() { Cleaner(*this).CleanUp(); }

}  // namespace folivo
