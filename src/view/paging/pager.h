#pragma once

#include <functional>
#include <optional>

#include "document/book.h"
#include "view/layout/paginator.h"
#include "view/look/page_look.h"
#include "view/step.h"

namespace folivo {

// The shown page and the spare one after it. A move changes only the shown page's start; its lines
// follow with ApplyPageChange. Without an open book nothing moves and the page is empty.
class Pager {
 public:
  // The handler is called whenever the shown page has got new lines.
  Pager(Book& book, PageLook& look, const HyphenDictionary& hyphenator, std::function<void()> onNewPage);

  [[nodiscard]] LaidOutPage& Shown() { return shown_; }
  [[nodiscard]] const LaidOutPage& Shown() const { return shown_; }

  // For whichever thread has the book, which is open.
  [[nodiscard]] Paginator MakePaginator() const;

  void MoveTo(Position start, PagingDirection direction = PagingDirection::Forward);
  void RequestRelayout() { MoveTo(shown_.start); }
  void TurnPage(Step step);
  void ScrollLine(Step step);
  // Also gives the book how long the page now shown took to lay out, here or when it was prefetched.
  void ApplyPageChange();

  [[nodiscard]] bool HasSpare() const { return spare_.has_value(); }
  void PrefetchNextPage();

  // Where the page starts that a jump to the position shows: before the word that it lies in.
  [[nodiscard]] Position StartForJump(Position position) const;

 private:
  struct TimedPage {
    LaidOutPage page;
    Tick layoutMillis = 0;
  };
  struct Spare {
    Position askedStart;
    TimedPage laidOut;
  };

  // Without an open book the page is empty.
  [[nodiscard]] TimedPage LayoutPage(Position start, PagingDirection direction);

  Book& book_;
  PageLook& look_;
  const HyphenDictionary& hyphenator_;
  std::function<void()> onNewPage_;
  LaidOutPage shown_;
  PagingDirection direction_ = PagingDirection::Forward;
  std::optional<Spare> spare_;
};

}  // namespace folivo
