/*
 * Places single lines of text in a rectangle and shortens them to a given width.
 */
#include "view/painting/labels.h"

namespace folivo {

void DrawLabel(Canvas& canvas, const Font& font, const Rect& room, LabelPlace place, TextView text,
               Colour colour) {
  const int slack = place == LabelPlace::Left ? 0 : room.Width() - font.Width(text);
  font.Draw(canvas, {room.left + (place == LabelPlace::Centre ? slack / 2 : slack), room.top}, text, colour);
}

void DrawCentred(Canvas& canvas, const Font& font, const Rect& room, TextView text, Colour colour) {
  const FontMetrics& metrics = font.Metrics();
  // Capitals are taken as two thirds of the height without leading. With height 20, leading 2,
  // descent 4 and a room of 30, they are 12 high and the row moves down by 5.
  const int capitalHeight = (metrics.height - metrics.internalLeading) * 2 / 3;
  Rect row = room;
  row.top += (room.Height() + capitalHeight) / 2 - (metrics.height - metrics.descent);
  DrawLabel(canvas, font, row, LabelPlace::Centre, text, colour);
}

Text Shortened(const Font& font, TextView text, int width) {
  if (font.Width(text) <= width) return Text(text);
  // The ellipsis takes the place of the character before the one dropped, so at least one goes.
  Text best;
  // Halves the range of kept lengths, which relies on longer candidates being no narrower. Of five
  // characters at most three are kept.
  for (size_t low = 0, high = text.empty() ? 0 : text.size() - 1; low < high;) {
    const size_t kept = (low + high) / 2;
    Text candidate = Text(text.substr(0, kept)) + kEllipsis;
    if (font.Width(candidate) <= width) {
      best = std::move(candidate);
      low = kept + 1;
    } else {
      high = kept;
    }
  }
  return best;
}

}  // namespace folivo
