#pragma once

#include <optional>
#include <utility>

#include "document/book.h"
#include "view/indicators/quick_menu.h"
#include "view/selection/page_words.h"
#include "view/step.h"
#include "view/view_mode.h"

namespace folivo {

// The mode of the view and what is chosen on the shown page: words, or a link. It keeps the page's
// cells marked accordingly. It reads the document, so the book is open and autoscroll does not run.
class Selection {
 public:
  Selection(LaidOutPage& page, Book& book, PageLook& look) : page_(page), book_(book), look_(look) {}

  // For when the page has new lines.
  void Forget();
  // Back to the normal mode with nothing chosen.
  void Leave();
  // Whether the page must be drawn again since this was last asked.
  [[nodiscard]] bool TakeChanged() { return std::exchange(changed_, false); }

  [[nodiscard]] ViewMode Mode() const { return mode_; }
  void SetMode(ViewMode mode);

  [[nodiscard]] bool HasWords() const { return span_.has_value(); }
  [[nodiscard]] Position Start() const { return words_->StartOf(*span_); }
  [[nodiscard]] Position End() const { return words_->EndOf(*span_); }

  // Both enter their mode, unless the page has no word.
  void SelectWholePage();
  void SelectFirstWord();

  // In the text area's coordinates. The second takes only the word that the pen has come to.
  void SelectWordsByDrag(const Stroke& stroke);
  void SelectWordByDrag(const Stroke& stroke);

  // What the page keys and the line keys do in the selection modes.
  void StepByPageKey(Step step);
  void StepByLineKey(Step step);

  // False when no link lies that way.
  [[nodiscard]] bool MoveLinkCursor(Step step);
  void PutLinkCursorAt(Position position);
  [[nodiscard]] std::optional<Position> LinkCursor() const;

  void OpenQuickMenu(Point anchor);
  void PointAtQuickMenu(int y) { changed_ |= quickMenu_.PointAt(y); }
  [[nodiscard]] const QuickMenu& Menu() const { return quickMenu_; }

 private:
  [[nodiscard]] PageWords& Words();
  [[nodiscard]] bool IsWord(int word) { return word >= 0 && word < Words().WordCount(); }
  // From the word where the stroke begins to that where it ends, in either order.
  [[nodiscard]] std::optional<WordSpan> WordsUnder(const Stroke& stroke);
  void Select(std::optional<WordSpan> span);
  void SelectLink(int link);

  LaidOutPage& page_;
  Book& book_;
  PageLook& look_;
  std::optional<PageWords> words_;
  ViewMode mode_ = ViewMode::Normal;
  std::optional<WordSpan> span_;
  std::optional<int> linkCursor_;
  QuickMenu quickMenu_;
  bool changed_ = false;
};

}  // namespace folivo
