/*
 * Declares the painting of the running header, which an empty area suppresses.
 */
#pragma once

#include "view/indicators/status_values.h"
#include "view/look/page_look.h"

namespace folivo {

void PaintRunningHeader(Canvas& canvas, const PageLook& look, const Font& font, const BookTitles& titles);

}  // namespace folivo
