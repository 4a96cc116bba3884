/*
 * Draws the reading progress as a bar with optional ticks and a battery mark, and turns a point on
 * the line back into a text position. All measuring is done as if the line ran from left to right;
 * areas are swapped to the page's coordinates only when they are filled. Later parts paint over
 * earlier ones, so the bar comes first.
 */
#include "view/indicators/progress_line.h"

#include <algorithm>

namespace folivo {
namespace {

constexpr int kSections = 5;
constexpr int kBatteryMarkBreadth = 3;

// Between the page and the line's own coordinates, in which it runs from left to right.
Rect Along(const Rect& area, ProgressPlace place) {
  // Swapping the axes twice gives the first rectangle back, so one function serves both
  // directions.
  return place == ProgressPlace::Right ? Rect{area.top, area.left, area.bottom, area.right} : area;
}

class ProgressPainter {
 public:
  ProgressPainter(Canvas& canvas, const PageLook& look, const Rect& area, Position length)
      : canvas_(canvas),
        look_(look),
        place_(look.Geometry().progressPlace),
        line_(Along(area, place_)),
        half_((line_.Height() - 1) / 2),
        span_(line_.Width() - 2),
        length_(std::max(length, 1)) {}

  // A track, and over it a fill of twice the breadth with a slanted end.
  void PaintBar(float percentRead) {
    const int start = line_.left + 1;
    Fill({start, line_.bottom - half_, line_.right - 1, line_.bottom}, ColourRole::StatusLine);
    // A span of 200 at 25 percent gives 50 columns, and at the very start one column still shows.
    const int end = start + std::max(static_cast<int>(span_ * percentRead * 0.01), 1);
    for (int row = 0; row < 2 * half_; ++row) {
      const int bottom = line_.bottom - row;
      Fill({start, bottom - 1, std::max(end - row, 2), bottom}, ColourRole::ProgressLine);
    }
    for (int section = 1; section < kSections; ++section) {
      const int x = line_.left + line_.Width() * section / kSections;
      if (x < end) PaintTick(x, line_.bottom - 2 * half_, line_.bottom - half_, ColourRole::Background);
    }
  }

  // Deeper entries get shorter ticks. Ticks that would run together are thinned out.
  void PaintContentsTicks(std::span<const ContentsEntry> contents) {
    const int bottom = line_.bottom + line_.Height() - half_ + 1;
    // Two columns before the line, so that a first entry at position 0 is not taken for a
    // neighbour.
    int lastX = line_.left - 2;
    int lastDepth = 0;
    for (const ContentsEntry& entry : contents) {
      const int x = line_.left + Scaled(entry.position);
      const int depth = std::clamp(entry.depth, 0, line_.Height() - 1);
      // After a tick at column 50 with depth 1, an entry at 51 is dropped at depth 0 or 1 but
      // painted at depth 2.
      if (x <= lastX + 1 && depth <= lastDepth) continue;
      PaintTick(x, line_.top + depth, bottom - depth, ColourRole::ContentsTicks);
      lastX = x;
      lastDepth = depth;
    }
  }

  void PaintBookmarkTicks(std::span<const Bookmark> bookmarks) {
    for (const Bookmark& bookmark : bookmarks)
      PaintTick(line_.left + Scaled(bookmark.position) + 1, line_.top, line_.bottom,
                ColourRole::BookmarkTicks);
  }

  void PaintBatteryMark(int percent) {
    const bool upright = place_ == ProgressPlace::Right;
    const int length = upright ? 2 : 2 * half_;
    const int breadth = upright ? kBatteryMarkBreadth : std::max(length, kBatteryMarkBreadth);
    // Half the length is added to centre the mark: with a span of 200, a length of 6 and 50
    // percent it covers columns 98 to 103 from the line's left.
    const int right = line_.left + span_ * percent / 100 + length / 2 + 1;
    Fill({right - length, line_.bottom + 1 - breadth, right, line_.bottom + 1}, ColourRole::User3);
  }

 private:
  [[nodiscard]] int Scaled(Position position) const {
    // The product is taken in 64 bits, as position 50000000 times a span of 200 would overflow 32.
    return static_cast<int>(int64_t{position} * span_ / length_);
  }
  void Fill(const Rect& area, ColourRole role) { canvas_.Fill(Along(area, place_), look_[role]); }
  void PaintTick(int x, int top, int bottom, ColourRole role) { Fill({x, top, x + 1, bottom}, role); }

  Canvas& canvas_;
  const PageLook& look_;
  ProgressPlace place_;
  Rect line_;
  int half_;
  int span_;
  Position length_;
};

}  // namespace

void PaintProgressLine(Canvas& canvas, const PageLook& look, const Rect& area, const Book& book,
                       const StatusValues& values) {
  // An empty area would give the painter a negative span.
  if (area.IsEmpty()) return;
  const BookParser& document = *book.parser;
  const StatusItems items = look.Display().statusItems;
  ProgressPainter painter(canvas, look, area, document.length);
  painter.PaintBar(values.place.percentRead);
  if (items.Get<bool>(StatusItems::contentsTicks)) painter.PaintContentsTicks(document.contents);
  if (items.Get<bool>(StatusItems::bookmarkTicks)) painter.PaintBookmarkTicks(document.marks.Bookmarks());
  if (items.Get<bool>(StatusItems::batteryMark)) painter.PaintBatteryMark(values.device.battery.percent);
}

Position PositionOnProgressLine(const Rect& area, ProgressPlace place, Point point, Position length) {
  const Rect line = Along(area, place);
  const int offset = (place == ProgressPlace::Right ? point.y : point.x) - line.left;
  const int64_t position = int64_t{offset} * length / std::max(line.Width(), 1);
  return static_cast<Position>(std::clamp<int64_t>(position, 0, std::max(length - 1, 0)));
}

}  // namespace folivo
