/*
 * Lays out a status line as items with areas, texts and colours, and paints that result in a
 * separate step. Items are offered to a builder in a fixed order, and each one cuts its width from
 * the left or right end of the remaining room. Earlier items therefore lie nearer the ends, and
 * later ones are the first to find no room. Finishing comes last, because the progress line or the
 * title takes whatever is left.
 */
#include "view/indicators/status_line.h"

#include "base/format.h"
#include "view/painting/labels.h"

namespace folivo {
namespace {

constexpr Colour kBatteryAlarmColour = Colour::FromRgb(255, 0, 0);
constexpr int kLeastProgressWidth = 13;
constexpr int kCaptionInset = 4;

// An item is as wide as its probe, so that it does not jump about as its value changes.
struct ItemRule {
  BitField shown;
  BitField atLeft;
  TextView probe;
  std::optional<TapCode> tapCode;
  bool droppable = true;  // when there is no room for it
};

TextView PagesProbe(int pageCount) {
  if (pageCount <= 100) return u" 88/88 ";
  if (pageCount <= 1000) return u" 888/888 ";
  return pageCount <= 10000 ? u" 8888/8888 " : u" 88888/88888 ";
}

// Hands out the status line's room from both ends.
class StatusLineBuilder {
 public:
  StatusLineBuilder(const PageLook& look, const Font& font)
      : look_(look), font_(font), choices_(look.Display().statusItems), room_(look.Geometry().status) {
    line_.progress = look.Geometry().progress;
  }

  // Of a room from 0 to 200, an item 40 wide at the left gets 0 to 40 and leaves 40 to 200. A
  // droppable item that does not fit is left out whole, and a narrower one after it may still find
  // room.
  void Add(const ItemRule& rule, Text text, std::optional<Colour> colour = {}) {
    if (!choices_.Get<bool>(rule.shown)) return;
    const int width = font_.Width(rule.probe);
    if (rule.droppable && width > room_.Width()) return;
    Rect area = room_;
    // The cut becomes both the inner edge of the item and the new edge of the room, so neighbours
    // touch without overlapping.
    if (choices_.Get<bool>(rule.atLeft))
      room_.left = area.right = area.left + width;
    else
      room_.right = area.left = area.right - width;
    line_.items.push_back(
        {area, std::move(text), colour.value_or(look_[ColourRole::StatusLine]), rule.tapCode});
  }

  // What is left goes to the progress line or the title.
  StatusLine Finish(const BookTitles& titles) {
    // The progress line is placed first and even when the title is switched off, since the call
    // also sets its ends.
    if (!PlaceProgressLine() && choices_.Get<bool>(StatusItems::title)) {
      const TextView title = titles.Choose(choices_.Get<TitleKind>(StatusItems::titleKind));
      line_.items.push_back(
          {room_, Shortened(font_, title, room_.Width()), look_[ColourRole::StatusLine], TapCode::FileName});
    }
    // This empties the builder, so it can finish only one line.
    return std::move(line_);
  }

 private:
  // True when it takes the title's room, as it does unless it can run below the letters.
  bool PlaceProgressLine() {
    Rect& progress = line_.progress;
    if (look_.Geometry().progressPlace != ProgressPlace::InStatusLine || progress.Height() == 0) return false;
    // The descent must be at least as tall as the progress line. The line then spans the whole
    // status area beneath the items, and the title keeps its room.
    const bool belowLetters = look_.Display().displayFlags.Get<bool>(DisplayFlags::progressToEdge) &&
                              font_.Metrics().descent >= progress.Height();
    const Rect& span = belowLetters ? look_.Geometry().status : room_;
    // In a narrower span the progress line keeps the ends that the page geometry gave it.
    if (span.Width() >= kLeastProgressWidth)
      progress = {span.left, progress.top, span.right, progress.bottom};
    return !belowLetters;
  }

  const PageLook& look_;
  const Font& font_;
  StatusItems choices_;
  Rect room_;
  StatusLine line_;
};

}  // namespace

StatusLine LayOutStatusLine(const PageLook& look, const Font& font, const StatusValues& values) {
  // The progress rectangle is still passed on, because the progress line may lie outside the
  // status line.
  if (look.Geometry().status.IsEmpty()) return {.progress = look.Geometry().progress};

  using Items = StatusItems;
  const auto& [time, battery, autoscrollPeriod] = values.device;
  const ReadingPlace& place = values.place;
  StatusLineBuilder line(look, font);
  line.Add({Items::time, Items::timeAtLeft, u" 88:88 ", TapCode::Time, false},
           Format(u" %02d:%02d ", time.hour, time.minute));
  line.Add({Items::battery, Items::batteryAtLeft, u" 888%% ", TapCode::Battery, false},
           Format(u" %s%d%% ", battery.onMains ? u"~" : u" ", battery.percent),
           battery.low ? std::optional(kBatteryAlarmColour) : std::nullopt);
  // This item has no tap code, and it takes no room while no period is set.
  if (autoscrollPeriod)
    line.Add({Items::autoscrollPeriod, Items::autoscrollPeriodAtLeft, u" 888 "},
             Format(u" %d ", *autoscrollPeriod));
  line.Add({Items::percent, Items::percentAtLeft, u" 188.88%% ", TapCode::Percent},
           Format(u" %1.2f%% ", place.percentRead));
  line.Add({Items::pages, Items::pagesAtLeft, PagesProbe(place.pageCount), TapCode::Page},
           Format(u" %d/%d ", place.pageNumber, place.pageCount));
  // Profiles are counted from 0 but shown from 1, so profile 0 reads <1>.
  line.Add({Items::profileNumber, Items::profileNumberAtLeft, u" <8> ", TapCode::ProfileNumber},
           Format(u" <%d> ", look.Display().profileWord.Get(ProfileWord::currentProfile) + 1));
  return line.Finish(values.titles);
}

void PaintStatusLine(Canvas& canvas, const Font& font, const StatusLine& line) {
  for (const StatusItem& item : line.items)
    DrawLabel(canvas, font, item.area, LabelPlace::Centre, item.text, item.colour);
}

void PaintModeCaption(Canvas& canvas, const PageLook& look, const Font& font, TextView caption) {
  const Rect& status = look.Geometry().status;
  font.Draw(canvas, {status.left + kCaptionInset, status.top}, caption, look[ColourRole::StatusLine]);
}

}  // namespace folivo
