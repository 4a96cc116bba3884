/*
 * Scrolls with two prepared pages: old_ is being covered and new_ revealed, while the worker
 * prepares the one after. Step moves offset_ on, has the painter compose the picture and blits it.
 * Once offset_ reaches the scroll height, new_ becomes old_, the worker's page becomes new_ and
 * the next job is ordered. Where the reader stands is worked out from offset_ and the kind of
 * scroll.
 */
#include "view/autoscroll/autoscroll.h"

#include <algorithm>
#include <utility>

namespace folivo {

Autoscroll::Autoscroll(const SettingsRecord& settings, Book& book, PageDisplay& display)
    : settings_(settings),
      book_(book),
      display_(display),
      look_(display.look),
      kind_(settings.autoscrollKind),
      painter_(look_, kind_, settings.autoscrollLineWidth),
      old_{.page = display.pager.Shown()} {
  book_.unattended = true;
  RenderPage(look_, book_, old_.page, Extras(), old_.image);
  new_ = PageAfter(old_)();
  display_.screen.BlitWithEffect(painter_.Picture(), painter_.PaintWholePage(*old_.image.screenFrame));
  // Both pages above were rendered on this thread from the same book, so the worker starts only
  // after them.
  worker_ = std::make_unique<PageWorker>();
  if (!new_.isLast) worker_->Order(PageAfter(new_));
}

Autoscroll::~Autoscroll() {
  // The thread is joined first, since a running job still uses the book, the look and the pager by
  // reference.
  worker_.reset();
  book_.unattended = false;
}

int Autoscroll::StepMilliseconds(int period) const {
  if (kind_ == AutoscrollKind::LineWave) return period * look_.BodyFontHeight();
  if (kind_ != AutoscrollKind::PageFlipper) return period;
  // A flip takes kFlipperSteps + 1 steps: 400 rows at a period of 20 give 8 steps of 1000, as long
  // in all as 400 steps of 20.
  return std::max(period * painter_.ScrollHeight() / (kFlipperSteps + 1), 1);
}

bool Autoscroll::Step() {
  if (paused_) return true;
  if (IsRevealed()) {
    if (new_.isLast) return false;
    std::optional<PreparedPage> next = worker_->Take();
    // The revealed page stays up, and later steps ask again.
    if (!next) return true;
    old_ = std::exchange(new_, std::move(*next));
    offset_ = 0;
    if (!new_.isLast) worker_->Order(PageAfter(new_));
  }
  offset_ = std::min(NextOffset(), painter_.ScrollHeight());
  display_.screen.BlitWithEffect(
      painter_.Picture(),
      painter_.PaintAutoscrollStep(*old_.image.screenFrame, *new_.image.screenFrame, offset_));
  return true;
}

Position Autoscroll::ReadingPosition() const {
  if (kind_ != AutoscrollKind::Smooth || IsRevealed()) return (IsOnNewPage() ? new_ : old_).page.start;
  const auto& lines = old_.page.lines;
  const auto top =
      std::ranges::find_if(lines, [&](const LaidOutLine& line) { return line.top + line.height > offset_; });
  return top == lines.end() ? new_.page.start : top->start;
}

Autoscroll::VisiblePage Autoscroll::PageAtRow(int row) const {
  if (IsRevealed()) return {new_.page, 0};
  if (kind_ == AutoscrollKind::PageFlipper) return {old_.page, 0};
  if (kind_ != AutoscrollKind::Smooth) return {row < offset_ ? new_.page : old_.page, 0};
  // With 300 rows and an offset of 100 the seam is at 200: row 150 shows row 250 of the old page,
  // and row 250 shows row 50 of the new one.
  const int seam = painter_.ScrollHeight() - offset_;
  return row < seam ? VisiblePage{old_.page, -offset_} : VisiblePage{new_.page, seam};
}

// The eye follows a wave, but the flipper shows nothing of the new page until it flips.
bool Autoscroll::IsOnNewPage() const {
  return kind_ == AutoscrollKind::PageFlipper ? IsRevealed() : offset_ > 0;
}

int Autoscroll::NextOffset() const {
  if (kind_ == AutoscrollKind::LineWave) return NextLineBoundary();
  return kind_ == AutoscrollKind::PageFlipper && offset_ == kFlipperSteps ? painter_.ScrollHeight()
                                                                          : offset_ + 1;
}

int Autoscroll::NextLineBoundary() const {
  // Lines that are set tight reach into the next one.
  const int overlap = std::max(-look_.Layout().LineSpacing(), 0);
  const auto& lines = new_.page.lines;
  // The last line is left out, so that the final step goes to the full height and completes the
  // page.
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    const int bottom = lines[i].top + lines[i].height;
    if (!lines[i].cells.empty() && lines[i].height > 0 && bottom > offset_) return bottom + overlap;
  }
  return painter_.ScrollHeight();
}

PageExtras Autoscroll::Extras() const {
  DeviceStatus device = display_.ReadDeviceStatus();
  device.autoscrollPeriod = settings_.autoscrollPeriod;
  return {.device = device, .textSlides = kind_ == AutoscrollKind::Smooth};
}

PageWorker::Job Autoscroll::PageAfter(const PreparedPage& page) const {
  // The start and the extras are copied when the job is made, so the device is read on the
  // ordering thread and the given page may be moved meanwhile.
  return [&book = book_, &look = look_, &pager = display_.pager, start = page.page.end, extras = Extras()] {
    // The book's layout time is the pager's, of the page that it shows; this may run on the worker's thread.
    Paginator paginator = pager.MakePaginator();
    PreparedPage next{.page = paginator.LayoutPage(start)};
    next.isLast = !paginator.HasTextAfter(next.page) || book.readError;
    RenderPage(look, book, next.page, extras, next.image);
    return next;
  };
}

}  // namespace folivo
