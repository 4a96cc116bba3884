#pragma once

#include "document/book.h"
#include "view/layout/laid_out_page.h"
#include "view/look/page_look.h"

namespace folivo {

// The text and pictures of a page, with their markers.
void PaintPageLines(Canvas& canvas, PageLook& look, Book& book, const LaidOutPage& page);

}  // namespace folivo
