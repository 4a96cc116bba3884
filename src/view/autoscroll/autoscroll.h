#pragma once

#include <memory>

#include "view/autoscroll/page_worker.h"
#include "view/autoscroll/scroll_painter.h"
#include "view/page_display.h"

namespace folivo {

// One run of autoscroll: page after page is revealed over the one before.
//
// For as long as it exists, the document and the fonts belong to its worker, and the look must stay
// as it is. The interface thread only copies from frames that the worker has handed over.
class Autoscroll {
 public:
  // A page of which a part is on the screen, and how far down it stands.
  struct VisiblePage {
    const LaidOutPage& page;
    int shift;
  };

  // It starts from the display's page, after which there is text.
  Autoscroll(const SettingsRecord& settings, Book& book, PageDisplay& display);
  Autoscroll(const Autoscroll&) = delete;
  Autoscroll& operator=(const Autoscroll&) = delete;
  ~Autoscroll();

  // The time between steps for a period of the settings.
  [[nodiscard]] int StepMilliseconds(int period) const;
  void TogglePause() { paused_ = !paused_; }
  // False once the last page has been revealed.
  [[nodiscard]] bool Step();

  // The start of the page that reading would go on with if the run ended now.
  [[nodiscard]] Position ReadingPosition() const;
  [[nodiscard]] Position ReadingEnd() const { return (IsOnNewPage() ? new_ : old_).page.end; }
  // The row counts from the text area's top.
  [[nodiscard]] VisiblePage PageAtRow(int row) const;
  [[nodiscard]] const StatusLine& ShownStatusLine() const {
    return (IsRevealed() ? new_ : old_).image.statusLine;
  }

 private:
  [[nodiscard]] bool IsRevealed() const { return offset_ >= painter_.ScrollHeight(); }
  [[nodiscard]] bool IsOnNewPage() const;
  [[nodiscard]] int NextOffset() const;
  [[nodiscard]] int NextLineBoundary() const;
  [[nodiscard]] PageExtras Extras() const;
  [[nodiscard]] PageWorker::Job PageAfter(const PreparedPage& page) const;

  const SettingsRecord& settings_;
  Book& book_;
  PageDisplay& display_;
  PageLook& look_;
  AutoscrollKind kind_;
  ScrollPainter painter_;
  PreparedPage old_;
  PreparedPage new_;
  int offset_ = 0;  // rows of the new page that are revealed, or steps of the flipper
  bool paused_ = false;
  std::unique_ptr<PageWorker> worker_;
};

}  // namespace folivo
