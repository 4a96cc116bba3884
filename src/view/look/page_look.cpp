/*
 * Turns the settings and the screen's measures into the copies that pages are laid out and painted
 * with. Adopt returns early when nothing differs; otherwise it rebuilds colours, picture, geometry
 * and backdrop in that order, because the later ones draw on the earlier.
 */
#include "view/look/page_look.h"

#include "view/look/colour_mode.h"

namespace folivo {
namespace {

PixelFormat FormatFor(const SettingsRecord& settings, int colourDepth) {
  if (colourDepth == 8) return PixelFormat::Grey8;
  if (colourDepth != 16) return PixelFormat::Rgb888;
  // At 16 bits Rgb555 needs both switches to rule ClearType out; either one alone leaves Rgb565.
  const bool plainText = settings.displayFlags.Get<bool>(DisplayFlags::clearTypeOff) &&
                         !settings.Profile().flags.Get<bool>(ProfileFlags::clearType);
  return plainText ? PixelFormat::Rgb555 : PixelFormat::Rgb565;
}

// Colours move no letter.
LayoutSettings WithoutColours(LayoutSettings layout) {
  layout.display.displayFlags.Set(DisplayFlags::colourMode, ColourMode::Normal);
  layout.background = {};
  return layout;
}

}  // namespace

LookChange PageLook::Adopt(const SettingsRecord& settings, const ScreenMetrics& screen) {
  const LayoutSettings old = layout_;
  const PixelFormat format = FormatFor(settings, screen.colourDepth);
  layout_.CopyFrom(settings);
  layout_.window = screen.window;
  layout_.screenClass = screen.screenClass;
  if (layout_ == old && settings.Colours() == storedColours_ && format == format_ &&
      settings.pageShift == pageShift_)
    return LookChange::None;

  format_ = format;
  pageShift_ = settings.pageShift;
  storedColours_ = settings.Colours();
  // Mode() reads layout_, so this gives the new mode only after CopyFrom.
  colours_ = TransformColours(storedColours_, Mode());
  layout_.background = colours_[ColourRole::Background];
  if (Profile().backgroundName != old.profile.backgroundName)
    picture_ = LoadBackgroundPicture(pictureFolder_, Profile().backgroundName.View());
  // The geometry depends on the kind of picture, and the backdrop on the picture and the geometry.
  RebuildGeometry();
  RebuildBackdrop();
  // Both sides are compared with colour mode and background evened out, so a change in those alone
  // keeps the lines.
  return WithoutColours(layout_) == WithoutColours(old) ? LookChange::Repaint : LookChange::Relayout;
}

ColourMode PageLook::Mode() const { return Display().displayFlags.Get<ColourMode>(DisplayFlags::colourMode); }

void PageLook::PaintBackground(Canvas& canvas) const {
  if (backdrop_.IsEmpty())
    canvas.Fill(geometry_.page, colours_[ColourRole::Background]);
  else
    canvas.Copy({}, backdrop_, backdrop_.Bounds());
}

void PageLook::RebuildGeometry() {
  fonts_.Configure(layout_);
  bodyFontHeight_ = std::max(fonts_.BodyFont().height, 1);
  geometry_ = ComputeGeometry({.window = layout_.window,
                               .display = Display(),
                               .profile = Profile(),
                               .statusFontHeight = fonts_.StatusFont().Metrics().height,
                               .framed = picture_.Kind() != FrameKind::Tiled});
  // Written back so that the comparison at the end of Adopt also notices a changed text area.
  layout_.textArea = {geometry_.text.Width(), geometry_.text.Height()};
}

void PageLook::RebuildBackdrop() {
  backdrop_ = {};
  if (picture_.IsEmpty()) return;
  backdrop_ = Frame({geometry_.page.Width(), geometry_.page.Height()}, format_);
  Canvas canvas(backdrop_);
  // Whatever the picture leaves uncovered shows the background colour.
  canvas.Fill(geometry_.page, colours_[ColourRole::Background]);
  picture_.PaintBackground(canvas, geometry_, IsInverted(Mode()) ? ImageMode::Inverted : ImageMode::Normal);
}

}  // namespace folivo
