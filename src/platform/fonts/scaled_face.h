#pragma once

#include <memory>
#include <vector>

#include "platform/fonts/font_matcher.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace folivo {

// Distances along a line are counted in these parts of a pixel.
inline constexpr int kUnitsPerPixel = 64;

[[nodiscard]] constexpr int RoundToPixels(int64_t units) {
  return static_cast<int>((units + kUnitsPerPixel / 2) >> 6);
}

struct GlyphImage {
  Point offset;  // of the mask, from the pen on the baseline
  Mask mask;
};

struct Glyph {
  unsigned index = 0;
  int advance = 0;
  // How far fitting to the pixels has moved the left and the right edge.
  int leftShift = 0;
  int rightShift = 0;
  // For pens at equal steps across a pixel; one when the face is fitted to whole pixels.
  std::vector<GlyphImage> images;
};

// A line through or under the text, from the baseline downward.
struct Stroke {
  int top = 0;
  int thickness = 1;
};

// One font file at one size and in one style, which is imitated where the file's own differs.
class ScaledFace {
 public:
  // Null when the file cannot be used.
  [[nodiscard]] static std::unique_ptr<ScaledFace> Open(const FaceFile& file,
                                                        const FontDescription& description);
  ScaledFace(const ScaledFace&) = delete;
  ScaledFace& operator=(const ScaledFace&) = delete;
  ~ScaledFace();

  [[nodiscard]] const FaceFile& File() const { return file_; }
  [[nodiscard]] const FontMetrics& Metrics() const { return metrics_; }
  [[nodiscard]] bool IsFittedToPixels() const { return fitted_; }
  [[nodiscard]] Stroke Underline() const;
  [[nodiscard]] Stroke StrikeOut() const;

  // 0, the glyph for a missing character, when the face lacks it.
  [[nodiscard]] unsigned GlyphIndex(char32_t character) const;
  [[nodiscard]] Glyph Render(unsigned index);
  [[nodiscard]] int Kerning(unsigned left, unsigned right) const;

 private:
  explicit ScaledFace(FaceFile file) : file_(std::move(file)) {}

  [[nodiscard]] bool SetSize(const FontDescription& description);
  void SetStyle(const FontDescription& description);
  [[nodiscard]] int AverageWidth() const;
  [[nodiscard]] int ToPixels(long fontUnits) const;

  FaceFile file_;
  FT_LibraryRec_* library_ = nullptr;  // its own, so that faces share nothing between threads
  FT_FaceRec_* face_ = nullptr;
  FontMetrics metrics_;
  double stretch_ = 1;
  double slant_ = 0;
  int emboldening_ = 0;
  bool fitted_ = false;
  Subpixels subpixels_ = Subpixels::None;
};

}  // namespace folivo
