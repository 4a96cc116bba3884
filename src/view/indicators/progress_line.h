#pragma once

#include "view/indicators/status_values.h"
#include "view/look/page_look.h"

namespace folivo {

void PaintProgressLine(Canvas& canvas, const PageLook& look, const Rect& area, const Book& book,
                       const StatusValues& values);

// The position that a point of the line stands for.
[[nodiscard]] Position PositionOnProgressLine(const Rect& area, ProgressPlace place, Point point,
                                              Position length);

}  // namespace folivo
