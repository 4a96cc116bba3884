#pragma once

#include "base/image.h"
#include "platform/frame.h"

namespace folivo {

// How a picture is turned on its way to the screen, anticlockwise: a quarter turn brings its right
// edge to the top.
enum class Turn { None, Quarter, Half, ThreeQuarters };

enum class ImageMode { Normal, Inverted };

// How much of each pixel a shape covers, from 0 to 255, top row first.
struct Mask {
  Size size;
  bool perChannel = false;  // three bytes a pixel: red, green and blue
  Bytes coverage;
};

// Draws into a frame, on any thread. Whatever lies outside the frame or the clip is left out.
class Canvas {
 public:
  explicit Canvas(Frame& frame) : frame_(frame), clip_(frame.Bounds()) {}

  [[nodiscard]] Frame& Target() const { return frame_; }
  [[nodiscard]] Canvas Clipped(const Rect& clip) const;

  void Fill(const Rect& area, Colour colour);
  void Blend(Point topLeft, const Mask& mask, Colour colour);

  // The source has the target's format, and may be the target itself.
  void Copy(Point topLeft, const Frame& source, const Rect& part);
  // The whole of another frame of the target's format, turned, to the top left corner.
  void CopyTurned(const Frame& source, Turn turn);

  // The image, or a part of it, smoothly stretched over the area and blended by its alpha.
  void DrawImage(const Rect& area, const Image& image, ImageMode mode = ImageMode::Normal);
  void DrawImage(const Rect& area, const Image& image, const Rect& part, ImageMode mode = ImageMode::Normal);

 private:
  Frame& frame_;
  Rect clip_;
};

}  // namespace folivo
