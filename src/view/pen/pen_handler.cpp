/*
 * Turns the pen's movements into commands for the view and the selection. Down starts a stroke;
 * each later move or lift updates it, measures its length and duration, and offers it to a fixed
 * list of handlers until one claims it. The handlers share the stroke and its flags, and
 * penIgnored_ shuts out the rest of a stroke that has been dealt with. Some commands wait for a
 * short pause on a timer. While autoscroll runs, it tells which page and status line lie under the
 * pen.
 */
#include "view/pen/pen_handler.h"

#include <cstdlib>
#include <utility>

#include "base/scoped_flag.h"
#include "document/picture_actions.h"
#include "view/indicators/progress_line.h"
#include "view/pen/tap_codes.h"

namespace folivo {
namespace {

constexpr Tick kLongPressMilliseconds = 700;
constexpr int kPauseMilliseconds = 100;
constexpr Tick kBounceMilliseconds = 40;
constexpr Tick kBounceMillisecondsPerStep = 100;
constexpr int kMoveFraction = 10;  // of the page, beyond which a tap is a stroke

}  // namespace

// The autoscroll pointer is held by reference, so the handler sees runs begin and end without
// being told.
PenHandler::PenHandler(ReaderView& view, const SettingsRecord& settings, Book& book, PageDisplay& display,
                       const std::unique_ptr<Autoscroll>& autoscroll, TimerSource& timers)
    : view_(view),
      settings_(settings),
      book_(book),
      display_(display),
      autoscroll_(autoscroll),
      geometry_(display.look.Geometry()),
      selection_(display.selection),
      delayTimer_(timers, [this] {
        const ScopedFlag acting(acting_);
        // The slot is emptied before the call, so the action may itself put a new one there
        // through AfterPause.
        std::exchange(delayedAction_, nullptr)();
      }) {}

void PenHandler::Down(Point point) {
  stroke_ = {point, point};
  penDownTick_ = book_.clock.Now();
  penIgnored_ = lifted_ = dragScrolling_ = false;
}

// There is a point while the pen is down or a handler or delayed action is running, and none once
// the pen is up and all is done.
std::optional<Point> PenHandler::LastTapPoint() const {
  return !lifted_ || acting_ ? std::optional(stroke_.to) : std::nullopt;
}

void PenHandler::HandlePen(Point point, bool lifted) {
  // The order decides who wins. A drag under way keeps the stroke even over the status line, an
  // open quick menu comes before pictures and links, and a selection mode takes a long press
  // before it can go back in history. TryTapMode claims whatever is left.
  static constexpr bool (PenHandler::*kTries[])() = {
      &PenHandler::TryDragScrolling, &PenHandler::TryProgressLine,  &PenHandler::TryRunningHeader,
      &PenHandler::TryStatusLine,    &PenHandler::TryQuickMenu,     &PenHandler::TryPicture,
      &PenHandler::TryLink,          &PenHandler::TrySelectionMode, &PenHandler::TryHistoryBack,
      &PenHandler::TryTapMode,
  };
  stroke_.to = point;
  lifted_ = lifted;
  if (penIgnored_) return;
  // A lift ends the stroke before anything acts on it, bounce or not, so nothing more happens
  // until Down.
  penIgnored_ = lifted;
  if (lifted && IsBounce()) return;

  const ScopedFlag acting(acting_);
  ClassifyStroke();
  for (const auto attempt : kTries) {
    if ((this->*attempt)()) break;
  }
}

// With a debounce setting of 2, a lift less than 240 ms after the last accepted one is dropped. A
// dropped lift does not move the tick, so a series of bounces cannot prolong the wait.
bool PenHandler::IsBounce() {
  const Tick now = book_.clock.Now();
  const Tick least =
      settings_.keyFlags.Get(KeyFlags::debounce) * kBounceMillisecondsPerStep + kBounceMilliseconds;
  if (lastPenUpTick_ && now - *lastPenUpTick_ < least) return true;
  lastPenUpTick_ = now;
  return false;
}

void PenHandler::ClassifyStroke() {
  // A page of 600 by 800 allows 60 across and 80 down. With drag scrolling and a body font 20
  // high, the 80 shrinks to 20, so that scrolling starts after about a line.
  int slackY = geometry_.page.Height() / kMoveFraction;
  if (settings_.inputFlags.Get<bool>(InputFlags::dragScrolling))
    slackY = std::min(slackY, display_.look.BodyFontHeight());
  penMoved_ = std::abs(stroke_.to.x - stroke_.from.x) > geometry_.page.Width() / kMoveFraction ||
              std::abs(stroke_.to.y - stroke_.from.y) > slackY;
  longPress_ = book_.clock.Now() - penDownTick_ > kLongPressMilliseconds;
}

bool PenHandler::TryDragScrolling() {
  const bool wanted = settings_.inputFlags.Get<bool>(InputFlags::dragScrolling) &&
                      Mode() == ViewMode::Normal && settings_.tapMode == TapMode::TapZones;
  // Once set, this holds until the next Down, so a drag that returns to its start does not end as
  // a tap. The lift is claimed as well but scrolls nothing.
  dragScrolling_ |= wanted && penMoved_ && !lifted_;
  if (!dragScrolling_ || lifted_) return dragScrolling_;

  const int lineHeight = display_.look.BodyFontHeight();
  const int lines = (stroke_.from.y - stroke_.to.y) / lineHeight;
  stroke_.from.y -= lines * lineHeight;
  if (lines != 0) view_.ScrollLines(lines);
  return true;
}

bool PenHandler::TryProgressLine() {
  const Rect line = ShownStatusLine().progress;
  if (!lifted_ || Mode() == ViewMode::QuickMenu || line.IsEmpty() || !book_.isOpen) return false;
  const bool wholeHeight =
      geometry_.progressPlace == ProgressPlace::InStatusLine && !geometry_.header.IsEmpty();
  const Rect target = wholeHeight ? Rect{line.left, geometry_.status.top, line.right, geometry_.status.bottom}
                                  : Rect{line.left - 1, line.top - 1, line.right + 1, line.bottom + 1};
  if (!stroke_.IsInside(target)) return false;
  // Outside normal mode a tap here only leaves the mode and does not move in the book.
  if (Mode() == ViewMode::Normal)
    view_.GoToPosition(
        PositionOnProgressLine(line, geometry_.progressPlace, stroke_.to, book_.parser->length));
  else
    LeaveMode();
  return true;
}

bool PenHandler::TryRunningHeader() {
  if (!lifted_ || Mode() == ViewMode::QuickMenu || !stroke_.IsInside(geometry_.header)) return false;
  view_.onAction(TapCode::RunningHeader);
  return true;
}

bool PenHandler::TryStatusLine() {
  if (!lifted_ || Mode() == ViewMode::QuickMenu || !stroke_.IsInside(geometry_.status)) return false;
  const auto& items = ShownStatusLine().items;
  const auto item = std::ranges::find_if(items, [&](const StatusItem& candidate) {
    return candidate.tapCode && stroke_.IsInside(candidate.area);
  });
  if (Mode() != ViewMode::Normal)
    LeaveMode();
  else if (item != items.end())
    view_.onAction(*item->tapCode);
  // Claimed even between the items, or the tap would go on to be taken for a tap zone.
  return true;
}

bool PenHandler::TryQuickMenu() {
  if (Mode() != ViewMode::QuickMenu) return false;
  // Where the stroke began is what counts, so a pen that slides out of the menu goes on pointing
  // at its entries.
  if (!selection_.Menu().Area().Contains(stroke_.from)) {
    LeaveMode();
    return true;
  }
  selection_.PointAtQuickMenu(stroke_.to.y);
  view_.Refresh();
  if (lifted_) {
    AfterPause([this] {
      // The mode may have changed during the pause, so it is checked again.
      if (Mode() == ViewMode::QuickMenu) view_.CmdActionKey();
    });
  }
  return true;
}

bool PenHandler::TryPicture() {
  const auto position = lifted_ && longPress_ ? FindCell(&HitTest::PictureAt) : std::nullopt;
  if (!position) return false;
  view_.StopAutoscroll();
  // Stopping autoscroll closes the book if a read has failed, so this is asked only afterwards.
  if (book_.isOpen) OpenPictureAt(*book_.parser, *position);
  return true;
}

bool PenHandler::TryLink() {
  if (longPress_ || settings_.inputFlags.Get<bool>(InputFlags::linksByKeysOnly)) return false;
  // Looked up before autoscroll stops, because FindCell asks the running autoscroll which page is
  // under the pen.
  const auto position = FindCell(&HitTest::LinkAt);
  if (!position) return false;
  // A link is taken at the first move or lift over it, and the rest of the stroke must not start
  // it again.
  penIgnored_ = true;
  view_.StopAutoscroll();
  if (!book_.isOpen) return true;
  selection_.PutLinkCursorAt(*position);
  view_.Refresh();
  AfterPause([this, position] { view_.FollowLink(*position); });
  return true;
}

bool PenHandler::TrySelectionMode() {
  if (Mode() == ViewMode::Selection) {
    SelectRange();
  } else if (Mode() == ViewMode::WordCursor) {
    selection_.SelectWordByDrag(StrokeInText());
    view_.Refresh();
    if (lifted_ && selection_.HasWords()) view_.CmdActionKey();
  } else {
    return false;
  }
  return true;
}

bool PenHandler::TryHistoryBack() {
  if (!lifted_ || !longPress_ || penMoved_) return false;
  if (!view_.IsAutoscrolling()) view_.CmdBack();
  return true;
}

bool PenHandler::TryTapMode() {
  const bool canSelect = book_.isOpen && !view_.IsAutoscrolling();
  if (settings_.tapMode == TapMode::SelectText && canSelect) SelectRange();
  if (settings_.tapMode == TapMode::Dictionary && canSelect) SelectForLookUp();
  if (settings_.tapMode == TapMode::TapZones && lifted_) RunZoneOrStroke();
  return true;
}

void PenHandler::SelectRange() {
  selection_.SelectWordsByDrag(StrokeInText());
  if (selection_.HasWords()) selection_.SetMode(ViewMode::Selection);
  // Until the lift the range just follows the pen. On the lift an empty selection is left before
  // the quick menu may open.
  if (lifted_ && Mode() == ViewMode::Selection) {
    if (!selection_.HasWords()) selection_.Leave();
    if (settings_.displayFlags.Get<bool>(DisplayFlags::menuOnTap)) selection_.OpenQuickMenu(stroke_.to);
  }
  view_.Refresh();
}

void PenHandler::SelectForLookUp() {
  selection_.SelectWordsByDrag(StrokeInText());
  if (selection_.HasWords()) selection_.SetMode(ViewMode::WordCursor);
  view_.Refresh();
  if (lifted_ && selection_.HasWords()) {
    AfterPause([this] {
      if (Mode() == ViewMode::WordCursor) view_.CmdActionKey();
    });
  }
}

void PenHandler::RunZoneOrStroke() {
  const Size area{geometry_.page.Width(), geometry_.status.top};
  if (!penMoved_) {
    // The setting counts from 0, so a value of 2 means three columns.
    view_.onAction(ZoneAt(stroke_.to, area, settings_.tapZoneCount + 1));
  } else if (!settings_.inputFlags.Get<bool>(InputFlags::dragScrolling)) {
    if (const auto code = StrokeBetween(stroke_.from, stroke_.to, area)) view_.onAction(*code);
  }
}

void PenHandler::LeaveMode() {
  // The stroke is used up by leaving, or its next event would be tried again in normal mode.
  penIgnored_ = true;
  selection_.Leave();
  view_.Refresh();
}

void PenHandler::AfterPause(std::function<void()> action) {
  // A new action takes the place of one still waiting, so no more than one is pending.
  delayedAction_ = std::move(action);
  delayTimer_.StartOnce(kPauseMilliseconds);
}

std::optional<Position> PenHandler::FindCell(CellSearch search) const {
  const Stroke stroke = StrokeInText();
  // The row where the stroke began picks the page, and the stroke is moved back by that page's
  // shift to match its layout.
  const auto [page, shift] = autoscroll_ ? autoscroll_->PageAtRow(stroke.from.y)
                                         : Autoscroll::VisiblePage{display_.pager.Shown(), 0};
  return (HitTest(page, display_.look.Layout()).*search)(stroke.Shifted(0, -shift));
}

Stroke PenHandler::StrokeInText() const { return stroke_.Shifted(-geometry_.text.left, -geometry_.text.top); }

const StatusLine& PenHandler::ShownStatusLine() const {
  return autoscroll_ ? autoscroll_->ShownStatusLine() : display_.ShownStatusLine();
}

}  // namespace folivo
