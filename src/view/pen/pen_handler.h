#pragma once

#include <functional>
#include <optional>

#include "platform/timer.h"
#include "view/autoscroll/autoscroll.h"
#include "view/page_display.h"
#include "view/reader_view.h"

namespace folivo {

// Turns strokes of the pen, in the page's coordinates, into commands of the view.
class PenHandler {
 public:
  PenHandler(ReaderView& view, const SettingsRecord& settings, Book& book, PageDisplay& display,
             const std::unique_ptr<Autoscroll>& autoscroll, TimerSource& timers);

  void Down(Point point);
  void Move(Point point) { HandlePen(point, false); }
  void Up(Point point) { HandlePen(point, true); }

  // Until the pen next goes down.
  void IgnoreRestOfStroke() { penIgnored_ = true; }
  // Drops what was to follow a pause, for what it was meant for has left the screen.
  void CancelDelayedAction() { delayTimer_.Stop(); }
  [[nodiscard]] std::optional<Point> LastTapPoint() const;

 private:
  void HandlePen(Point point, bool lifted);
  [[nodiscard]] bool IsBounce();
  void ClassifyStroke();

  // These are tried in turn. Each tells whether the stroke was its own.
  bool TryDragScrolling();
  bool TryProgressLine();
  bool TryRunningHeader();
  bool TryStatusLine();
  bool TryQuickMenu();
  bool TryPicture();
  bool TryLink();
  bool TrySelectionMode();
  bool TryHistoryBack();
  bool TryTapMode();

  void SelectRange();
  void SelectForLookUp();
  void RunZoneOrStroke();
  void LeaveMode();
  // Lets the user see what was hit before it is acted on.
  void AfterPause(std::function<void()> action);

  using CellSearch = std::optional<Position> (HitTest::*)(const Stroke&) const;
  [[nodiscard]] std::optional<Position> FindCell(CellSearch search) const;
  [[nodiscard]] Stroke StrokeInText() const;
  [[nodiscard]] const StatusLine& ShownStatusLine() const;
  [[nodiscard]] ViewMode Mode() const { return selection_.Mode(); }

  ReaderView& view_;
  const SettingsRecord& settings_;
  Book& book_;
  const PageDisplay& display_;
  const std::unique_ptr<Autoscroll>& autoscroll_;  // while there is one, it knows what the screen shows
  const PageGeometry& geometry_;
  Selection& selection_;

  Stroke stroke_;
  Tick penDownTick_ = 0;
  std::optional<Tick> lastPenUpTick_;
  bool penIgnored_ = true;
  bool lifted_ = true;
  bool penMoved_ = false;
  bool longPress_ = false;
  bool dragScrolling_ = false;
  bool acting_ = false;

  std::function<void()> delayedAction_;
  Timer delayTimer_;
};

}  // namespace folivo
