#pragma once

#include "document/book_parser.h"
#include "view/layout/layout_settings.h"

namespace folivo {

struct ShownPicture {
  PictureEntry& entry;
  Size size;  // zoomed, then scaled down to fit
};

// The picture at a position, as both measuring and painting see it. The widest that it may be is
// its line's widthAvailable.
[[nodiscard]] ShownPicture FindShownPicture(BookParser& document, Position position,
                                            const LayoutSettings& settings, int bodyDescent, int maxWidth);

}  // namespace folivo
