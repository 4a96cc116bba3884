#pragma once

#include "view/hyphen_dictionary.h"
#include "view/layout/run_measurer.h"

namespace folivo {

// Where the next line begins, and what is in force there.
struct LineCursor {
  Position position = 0;
  StyleWord style;
  ParagraphStyleWord paragraphStyle;
  bool beginsParagraph = false;
};

// Fills lines with as many words as fit. The lines are neither aligned nor placed on a page yet.
class LineBreaker {
 public:
  LineBreaker(BookParser& document, const LayoutSettings& settings, FontCache& fonts,
              const HyphenDictionary& hyphenator)
      : document_(document),
        settings_(settings),
        fonts_(fonts),
        hyphenator_(hyphenator),
        measurer_(document, settings, fonts) {}

  [[nodiscard]] LineCursor CursorAt(Position position);

  // Moves the cursor past the line: by at least one position, unless it is at the document's end.
  [[nodiscard]] LaidOutLine LayoutLine(LineCursor& cursor);

 private:
  // A line as it is being filled.
  struct Filling {
    LaidOutLine line;
    int widthLeft = 0;
    bool hasWord = false;
    bool insideWord = false;  // the word in hand is the next piece of a very long one

    [[nodiscard]] bool NeedsSpace() const { return hasWord && !insideWord; }
    [[nodiscard]] bool Fits(const WordExtent& extent) const {
      return extent.width + (NeedsSpace() ? extent.spaceWidth : 0) <= widthLeft;
    }
    void Place(std::span<const CharCell> cells, const WordExtent& extent);
  };

  [[nodiscard]] LaidOutLine StartLine(const LineCursor& cursor);
  [[nodiscard]] int IndentWidth(Indent indent, int columnWidth);
  [[nodiscard]] int MinimumHeight(const LaidOutLine& line);
  [[nodiscard]] int EmptyLineHeight();

  // True when the word was cut short for its length and goes on in the next one.
  [[nodiscard]] bool TakeWord(Position position, StyleWord& style);
  // These place the beginning of the word, and return how many of its cells that is.
  [[nodiscard]] size_t PlaceWord(Filling& filling);
  [[nodiscard]] size_t BreakAtMark(Filling& filling);
  [[nodiscard]] size_t BreakByForce(Filling& filling);
  [[nodiscard]] WordExtent MeasurePart(const Filling& filling, size_t count, bool addHyphen = false);

  BookParser& document_;
  const LayoutSettings& settings_;
  FontCache& fonts_;
  const HyphenDictionary& hyphenator_;
  RunMeasurer measurer_;

  CollectedWord collected_;          // the word in hand, as the document has it
  std::vector<CharCell> wordCells_;  // and as it is shown
  std::vector<CharCell> part_;       // its beginning, as last measured
};

}  // namespace folivo
