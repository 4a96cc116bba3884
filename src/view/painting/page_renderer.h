#pragma once

#include <memory>

#include "view/indicators/quick_menu.h"
#include "view/indicators/status_line.h"
#include "view/view_mode.h"

namespace folivo {

// A page as it is drawn. Its frames are used again for as long as their size fits.
struct PageImage {
  std::shared_ptr<Frame> screenFrame;
  Frame rotatedFrame;  // the upright page, when the screen shows it turned
  StatusLine statusLine;
};

// All that a page shows besides the book.
struct PageExtras {
  DeviceStatus device;
  ViewMode mode = ViewMode::Normal;
  QuickMenu quickMenu;
  bool textSlides = false;  // and would carry the big clock off with it
};

// Without a book that can be read it draws the start logo. For whichever thread has the book.
void RenderPage(PageLook& look, Book& book, const LaidOutPage& page, const PageExtras& extras,
                PageImage& image);

}  // namespace folivo
