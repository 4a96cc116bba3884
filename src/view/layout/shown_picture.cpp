/*
 * Looks up the picture at a position and works out its size on the page, doubled if zoomed and
 * then shrunk in proportion.
 */
#include "view/layout/shown_picture.h"

#include "document/picture_actions.h"

namespace folivo {
namespace {

// Brings a side that is too long down to the limit, and the other side with it.
void Shrink(int& side, int& otherSide, int limit) {
  limit = std::max(limit, 1);
  if (side <= limit) return;
  otherSide = std::max(static_cast<int>(int64_t{otherSide} * limit / side), 1);
  side = limit;
}

}  // namespace

ShownPicture FindShownPicture(BookParser& document, Position position, const LayoutSettings& settings,
                              int bodyDescent, int maxWidth) {
  const bool transparent = settings.profile.flags.Get<bool>(ProfileFlags::pngTransparency);
  PictureEntry& entry = FindPictureAt(document, position, transparent ? settings.background : kWhite);

  const int zoom = settings.display.displayFlags.Get(DisplayFlags::zoomPictures) ? 2 : 1;
  Size size{entry.bitmap.Width() * zoom, entry.bitmap.Height() * zoom};
  // The second step can only reduce the height further, so both limits hold at the end. With
  // limits of 390 high and 300 wide, 1000 by 500 becomes 780 by 390, then 300 by 150.
  Shrink(size.height, size.width, settings.textArea.height - bodyDescent);
  Shrink(size.width, size.height, std::min(maxWidth, settings.ColumnWidth()));
  return {entry, size};
}

}  // namespace folivo
