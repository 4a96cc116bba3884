#pragma once

#include "base/text.h"
#include "platform/canvas.h"
#include "view/look/page_geometry.h"

namespace folivo {

enum class FrameKind {
  Tiled,
  Stretchable,  // three by three cells, named *.m1.bmp
  TwoPages,     // five by three cells with the spine in the middle, named *.m2.bmp
};

// The picture behind the text.
class BackgroundPicture {
 public:
  BackgroundPicture() = default;
  BackgroundPicture(TextView name, Image image);

  [[nodiscard]] bool IsEmpty() const { return image_.IsEmpty(); }
  [[nodiscard]] FrameKind Kind() const { return kind_; }

  void PaintBackground(Canvas& canvas, const PageGeometry& geometry, ImageMode mode) const;

 private:
  void PaintTiles(Canvas& canvas, const Rect& page, ImageMode mode) const;
  void PaintFrame(Canvas& canvas, const PageGeometry& geometry, ImageMode mode) const;

  Image image_;
  FrameKind kind_ = FrameKind::Tiled;
};

// Empty when the folder holds no such picture.
[[nodiscard]] BackgroundPicture LoadBackgroundPicture(TextView folder, TextView name);

}  // namespace folivo
