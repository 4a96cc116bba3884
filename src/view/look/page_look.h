#pragma once

#include "platform/frame.h"
#include "view/layout/font_cache.h"
#include "view/layout/layout_settings.h"
#include "view/look/background_picture.h"
#include "view/look/page_geometry.h"

namespace folivo {

struct ScreenMetrics {
  Size window;
  int colourDepth = 32;
  int screenClass = 1;
};

// What a change of the settings asks of a page that was drawn before it.
enum class LookChange { None, Repaint, Relayout };

// The settings that pages are drawn with, and all that is made from them: fonts, geometry, colours
// and the background. Layout and painting read these copies and never the live settings.
class PageLook {
 public:
  PageLook(Fonts& fonts, Text pictureFolder) : fonts_(fonts), pictureFolder_(std::move(pictureFolder)) {}

  // Takes the settings over and rebuilds what depends on those that have changed.
  LookChange Adopt(const SettingsRecord& settings, const ScreenMetrics& screen);

  [[nodiscard]] const LayoutSettings& Layout() const { return layout_; }
  [[nodiscard]] const ProfileRecord& Profile() const { return layout_.profile; }
  [[nodiscard]] const DisplayBlock& Display() const { return layout_.display; }
  [[nodiscard]] const PageGeometry& Geometry() const { return geometry_; }
  [[nodiscard]] PixelFormat Format() const { return format_; }
  [[nodiscard]] int PageShift() const { return pageShift_; }

  // For the thread that is drawing.
  [[nodiscard]] FontCache& TextFonts() { return fonts_; }
  [[nodiscard]] int BodyFontHeight() const { return bodyFontHeight_; }

  [[nodiscard]] ColourMode Mode() const;
  [[nodiscard]] const ColourSet& StoredColours() const { return storedColours_; }
  // After the colour mode.
  [[nodiscard]] Colour operator[](ColourRole role) const { return colours_[role]; }

  [[nodiscard]] bool HasBackgroundPicture() const { return !picture_.IsEmpty(); }
  // Covers the whole page.
  void PaintBackground(Canvas& canvas) const;

 private:
  void RebuildGeometry();
  void RebuildBackdrop();

  FontCache fonts_;
  Text pictureFolder_;
  LayoutSettings layout_;
  ColourSet storedColours_;
  ColourSet colours_;
  PageGeometry geometry_;
  PixelFormat format_ = PixelFormat::Rgb888;
  int pageShift_ = 0;
  int bodyFontHeight_ = 1;
  BackgroundPicture picture_;
  Frame backdrop_;  // the picture as it lies on the page
};

}  // namespace folivo
