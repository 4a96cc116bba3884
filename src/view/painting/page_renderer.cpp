/*
 * Renders one page into the frames of a page image: the book's page if the book is open and
 * readable, otherwise the start logo. An upright page is drawn straight into the screen frame,
 * while a turned one is drawn upright into a second frame and then copied across with the turn. A
 * book page is built from back to front, from the background through the clock, the indicators and
 * the text to the quick menu. The status line that was laid out is kept in the image with the
 * frames.
 */
#include "view/painting/page_renderer.h"

#include "base/format.h"
#include "resources/artwork.h"
#include "resources/ui_text.h"
#include "view/indicators/progress_line.h"
#include "view/indicators/running_header.h"
#include "view/painting/labels.h"
#include "view/painting/line_painter.h"

namespace folivo {
namespace {

// A frame that fits comes back with its old pixels, so whatever is drawn next has to begin by
// covering the page.
Frame& Fitted(Frame& frame, Size size, PixelFormat format) {
  if (frame.GetSize() != size || frame.Format() != format) frame = Frame(size, format);
  return frame;
}

void PaintStartLogo(Canvas& canvas, const PageLook& look) {
  constexpr int kLargeLogoFromWidth = 480, kLargeLogoHeight = 64, kSmallLogoHeight = 32;
  const Rect& page = look.Geometry().page;
  const bool large = look.Layout().window.width >= kLargeLogoFromWidth;
  const Image logo = LoadArtwork(Artwork::StartLogo, large ? kLargeLogoHeight : kSmallLogoHeight);
  // Centred across, with its middle a quarter of the way down: on a page of 600 by 800, a logo of
  // 200 by 64 goes to 200, 168. A logo larger than the space starts at the edge instead of at a
  // negative coordinate.
  const Point corner{std::max(page.Width() / 2 - logo.Width() / 2, 0),
                     std::max(page.Height() / 4 - logo.Height() / 2, 0)};
  canvas.Fill(page, look[ColourRole::Background]);
  canvas.DrawImage(Rect::At(corner, logo.GetSize()), logo);
}

void PaintOutline(Canvas& canvas, const Rect& area, Colour colour) {
  canvas.Fill({area.left, area.top, area.right, area.top + 1}, colour);
  // The right and bottom of a rectangle lie just outside it, so the last row is bottom - 1 and the
  // last column right - 1.
  canvas.Fill({area.left, area.bottom - 1, area.right, area.bottom}, colour);
  canvas.Fill({area.left, area.top, area.left + 1, area.bottom}, colour);
  canvas.Fill({area.right - 1, area.top, area.right, area.bottom}, colour);
}

void PaintBigClock(Canvas& canvas, PageLook& look, const DateTime& time) {
  if (!look.Profile().flags.Get<bool>(ProfileFlags::clockUnderText)) return;
  DrawCentred(canvas, look.TextFonts().ClockFont(), look.Geometry().page,
              Format(u"%02d:%02d", time.hour, time.minute), look[ColourRole::ClockUnderText]);
}

StatusLine PaintBookPage(Canvas& canvas, PageLook& look, Book& book, const LaidOutPage& page,
                         const PageExtras& extras) {
  // One set of values serves the status line, the progress line and the running header, so that
  // they agree about the page.
  const StatusValues values = CollectStatusValues(book, page, look.PageShift(), extras.device);
  const Font& statusFont = look.TextFonts().StatusFont();
  StatusLine statusLine = LayOutStatusLine(look, statusFont, values);

  look.PaintBackground(canvas);
  if (!extras.textSlides) PaintBigClock(canvas, look, extras.device.time);
  // In the other modes the status line is still laid out and returned, though an outline and a
  // caption are painted in its stead.
  if (extras.mode == ViewMode::Normal) {
    PaintStatusLine(canvas, statusFont, statusLine);
    PaintProgressLine(canvas, look, statusLine.progress, book, values);
  } else {
    PaintOutline(canvas, look.Geometry().page, look[ColourRole::Selection]);
    PaintModeCaption(canvas, look, statusFont,
                     extras.mode == ViewMode::WordCursor ? UiText::Dictionary : UiText::Selection);
  }
  PaintRunningHeader(canvas, look, statusFont, values.titles);
  PaintPageLines(canvas, look, book, page);
  if (extras.mode == ViewMode::QuickMenu)
    extras.quickMenu.PaintQuickMenu(canvas, look, look.TextFonts().MenuFont());
  return statusLine;
}

}  // namespace

void RenderPage(PageLook& look, Book& book, const LaidOutPage& page, const PageExtras& extras,
                PageImage& image) {
  const PageGeometry& geometry = look.Geometry();
  const Turn turn = TurnOf(geometry.rotation);
  if (!image.screenFrame) image.screenFrame = std::make_shared<Frame>();
  // The frame is drawn over in place, so other holders of this shared pointer see the new page as
  // well.
  Frame& screenFrame = Fitted(*image.screenFrame, look.Layout().window, look.Format());
  // Without a turn the size is empty, which makes Fitted replace a rotated frame left from earlier
  // and so let go of its pixels.
  const Size rotatedSize = turn == Turn::None ? Size() : Size{geometry.page.Width(), geometry.page.Height()};
  Frame& rotatedFrame = Fitted(image.rotatedFrame, rotatedSize, look.Format());

  Canvas canvas(turn == Turn::None ? screenFrame : rotatedFrame);
  if (book.isOpen && !book.readError) {
    image.statusLine = PaintBookPage(canvas, look, book, page, extras);
  } else {
    // Cleared so that no areas of an earlier page's status line stay behind under the logo.
    image.statusLine = {};
    PaintStartLogo(canvas, look);
  }
  if (turn != Turn::None) Canvas(screenFrame).CopyTurned(rotatedFrame, turn);
}

}  // namespace folivo
