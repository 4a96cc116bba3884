/*
 * Draws fills, coverage masks, copies of frames and scaled images into a frame. Each operation
 * intersects its target with clip_, returns when nothing is left, and then works on the frame's
 * bytes row by row. Fills, masks and images pass through 0x00RRGGBB, with StoreRgb packing the
 * result for the frame's format. The two copies move stored pixels as they are, so they do nothing
 * unless both frames have one format.
 */
#include "platform/canvas.h"

#include <array>

#include "platform/drawing/image_scaler.h"
#include "platform/drawing/pixel_formats.h"

namespace folivo {
namespace {

constexpr uint32_t kRgbBits = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;
constexpr uint32_t kOpaque = 256;

// The share of kOpaque for each coverage.
using Opacities = std::array<uint16_t, 256>;

// Adding boosted >> 7 stretches 0..255 to 0..256, so that full coverage reaches kOpaque and leaves
// nothing of what is under it. The boost is zero at both ends and largest between them: coverage
// 128 gives 129 without a boost, and 128 + 35 + 1 = 164 with 55 percent.
constexpr Opacities MakeOpacities(int boostPercent) {
  Opacities opacities{};
  for (int coverage = 0; coverage < 256; ++coverage) {
    const int boosted = coverage + coverage * (255 - coverage) * boostPercent / (255 * 100);
    opacities[coverage] = boosted + (boosted >> 7);
  }
  return opacities;
}

// A screen shows half-lit pixels darker than half, which wears light strokes on a dark page thin.
constexpr Opacities kPlainOpacities = MakeOpacities(0);
constexpr Opacities kLightInkOpacities = MakeOpacities(55);

// The ink is judged by its weighted grey, not by its strongest channel: pure green gives 149 and
// takes the light table, pure red gives 76 and takes the plain one.
const Opacities& OpacitiesFor(uint32_t ink) {
  return Grey8Pixels::Pack(ink) >= 128 ? kLightInkOpacities : kPlainOpacities;
}

// Mixes channels that have a spare byte above each.
constexpr uint32_t MixChannels(uint32_t under, uint32_t over, uint32_t opacity, uint32_t channels) {
  // The two weights add up to 256, so a channel's sum is at most 255 * 256 and stays within its
  // own byte and the one above. Red and blue can therefore share a multiplication, while green,
  // which lies between them, needs its own.
  return ((over & channels) * opacity + (under & channels) * (kOpaque - opacity)) >> 8 & channels;
}

constexpr uint32_t Mix(uint32_t under, uint32_t over, uint32_t opacity) {
  return MixChannels(under, over, opacity, kRed | kBlue) | MixChannels(under, over, opacity, kGreen);
}

template <typename Pixels, bool PerChannel>
void BlendRows(Frame& frame, const Rect& area, const uint8_t* coverage, size_t coverageStride, uint32_t ink) {
  const Opacities& opacities = OpacitiesFor(ink);
  const size_t stride = frame.Stride();
  const int width = area.Width();
  uint8_t* row = frame.Address({area.left, area.top});
  for (int rows = area.Height(); rows > 0; --rows, row += stride, coverage += coverageStride) {
    for (int x = 0; x < width; ++x) {
      uint8_t* const pixel = row + x * sizeof(typename Pixels::Pixel);
      if constexpr (PerChannel) {
        if ((coverage[3 * x] | coverage[3 * x + 1] | coverage[3 * x + 2]) == 0) continue;
        const uint32_t under = LoadRgb<Pixels>(pixel);
        StoreRgb<Pixels>(pixel, MixChannels(under, ink, opacities[coverage[3 * x]], kRed) |
                                    MixChannels(under, ink, opacities[coverage[3 * x + 1]], kGreen) |
                                    MixChannels(under, ink, opacities[coverage[3 * x + 2]], kBlue));
      } else {
        // Much of a glyph's box is bare, and a bare pixel keeps what is under it.
        if (coverage[x] == 0) continue;
        StoreRgb<Pixels>(pixel, Mix(LoadRgb<Pixels>(pixel), ink, opacities[coverage[x]]));
      }
    }
  }
}

template <typename Pixels>
void DrawImageRow(uint8_t* target, std::span<const uint32_t> row, uint32_t inversion) {
  for (const uint32_t pixel : row) {
    // An inversion of 0xFFFFFF turns each channel v into 255 - v, and 0 changes nothing. Alpha is
    // left out of it.
    const uint32_t rgb = (pixel & kRgbBits) ^ inversion;
    const uint8_t alpha = Image::AlphaOf(pixel);
    StoreRgb<Pixels>(target, alpha == Image::kOpaqueAlpha
                                 ? rgb
                                 : Mix(LoadRgb<Pixels>(target), rgb, kPlainOpacities[alpha]));
    target += sizeof(typename Pixels::Pixel);
  }
}

// The point of a picture that a turn brings to the given one.
constexpr Point BeforeTurn(Point point, Size size, Turn turn) {
  // The size is that of the picture before the turn. With one 3 wide and 2 high, Quarter fills (0,
  // 0) from (2, 0) and (0, 2) from (0, 0), which is a turn anticlockwise.
  switch (turn) {
    case Turn::Quarter:
      return {size.width - 1 - point.y, point.x};
    case Turn::Half:
      return {size.width - 1 - point.x, size.height - 1 - point.y};
    case Turn::ThreeQuarters:
      return {point.y, size.height - 1 - point.x};
    case Turn::None:
      break;
  }
  return point;
}

}  // namespace

Canvas Canvas::Clipped(const Rect& clip) const {
  Canvas clipped(frame_);
  clipped.clip_ = clip_.Intersected(clip);
  return clipped;
}

void Canvas::Fill(const Rect& area, Colour colour) {
  const Rect visible = area.Intersected(clip_);
  if (visible.IsEmpty()) return;
  uint8_t* const first = frame_.Address({visible.left, visible.top});
  const size_t pixelSize = BytesPerPixel(frame_.Format());
  const size_t rowSize = visible.Width() * pixelSize;
  WithPixels(frame_.Format(), [&]<typename Pixels>(Pixels) {
    for (size_t at = 0; at < rowSize; at += pixelSize) StoreRgb<Pixels>(first + at, Image::Pixel(colour));
  });
  for (int y = visible.top + 1; y < visible.bottom; ++y) {
    std::memcpy(frame_.Address({visible.left, y}), first, rowSize);
  }
}

void Canvas::Blend(Point topLeft, const Mask& mask, Colour colour) {
  const Rect visible = Rect::At(topLeft, mask.size).Intersected(clip_);
  if (visible.IsEmpty()) return;
  const size_t channels = mask.perChannel ? 3 : 1;
  const size_t stride = mask.size.width * channels;
  // Where the clip cuts the mask, reading starts further in: with topLeft.x at -3 and visible.left
  // at 0, three columns are skipped, or nine bytes when the mask is per channel. The stride
  // remains that of the whole mask.
  const uint8_t* const coverage =
      &mask.coverage[(visible.top - topLeft.y) * stride + (visible.left - topLeft.x) * channels];
  WithPixels(frame_.Format(), [&]<typename Pixels>(Pixels) {
    const auto blend = mask.perChannel ? BlendRows<Pixels, true> : BlendRows<Pixels, false>;
    blend(frame_, visible, coverage, stride, Image::Pixel(colour) & kRgbBits);
  });
}

void Canvas::Copy(Point topLeft, const Frame& source, const Rect& part) {
  if (source.Format() != frame_.Format()) return;
  const Point shift{topLeft.x - part.left, topLeft.y - part.top};
  const Rect from = part.Intersected(source.Bounds());
  const Rect to =
      Rect::At({from.left + shift.x, from.top + shift.y}, {from.Width(), from.Height()}).Intersected(clip_);
  if (to.IsEmpty()) return;
  const size_t rowSize = static_cast<size_t>(to.Width()) * BytesPerPixel(frame_.Format());
  // A shift downwards starts at the last row: to move rows 0 to 2 down by one, row 2 goes first,
  // or row 1 would overwrite it unread. A purely sideways shift can overlap within a row, which
  // memmove allows.
  for (int i = 0; i < to.Height(); ++i) {
    // Within one frame, each row is read before it is overwritten.
    const int y = shift.y > 0 ? to.bottom - 1 - i : to.top + i;
    std::memmove(frame_.Address({to.left, y}), source.Address({to.left - shift.x, y - shift.y}), rowSize);
  }
}

void Canvas::CopyTurned(const Frame& source, Turn turn) {
  const Size size = source.GetSize();
  const bool sideways = turn == Turn::Quarter || turn == Turn::ThreeQuarters;
  const Rect to = Rect::At({}, sideways ? Size{size.height, size.width} : size).Intersected(clip_);
  if (to.IsEmpty() || source.Format() != frame_.Format()) return;

  // Neighbours in a target row are a constant distance apart in the source: one stride for
  // Quarter, minus one pixel for Half, minus one stride for ThreeQuarters. Only the difference of
  // these points is used, so {1, 0} may lie outside a target one pixel wide.
  const Point origin = BeforeTurn({0, 0}, size, turn);
  const Point next = BeforeTurn({1, 0}, size, turn);
  WithPixels(frame_.Format(), [&]<typename Pixels>(Pixels) {
    constexpr ptrdiff_t kPixelSize = sizeof(typename Pixels::Pixel);
    const ptrdiff_t step =
        (next.y - origin.y) * static_cast<ptrdiff_t>(source.Stride()) + (next.x - origin.x) * kPixelSize;
    for (int y = to.top; y < to.bottom; ++y) {
      const uint8_t* const from = source.Address(BeforeTurn({to.left, y}, size, turn));
      uint8_t* const row = frame_.Address({to.left, y});
      for (int x = 0; x < to.Width(); ++x) std::memcpy(row + x * kPixelSize, from + x * step, kPixelSize);
    }
  });
}

void Canvas::DrawImage(const Rect& area, const Image& image, ImageMode mode) {
  DrawImage(area, image, Rect::At({}, image.GetSize()), mode);
}

void Canvas::DrawImage(const Rect& area, const Image& image, const Rect& part, ImageMode mode) {
  const Rect source = part.Intersected(Rect::At({}, image.GetSize()));
  const Rect visible = area.Intersected(clip_);
  if (source.IsEmpty() || visible.IsEmpty()) return;
  // The scaler gets the whole area as well as its visible part, so that clipping does not change
  // the scale.
  ImageScaler scaler(image, source, area, visible);
  WithPixels(frame_.Format(), [&]<typename Pixels>(Pixels) {
    for (int y = visible.top; y < visible.bottom; ++y) {
      DrawImageRow<Pixels>(frame_.Address({visible.left, y}), scaler.Row(y),
                           mode == ImageMode::Inverted ? kRgbBits : 0);
    }
  });
}

}  // namespace folivo
