/*
 * Opens one font file with FreeType at one size and turns its glyphs into masks, imitating a
 * width, weight or slant that the file does not have. Open sets the size before the style, because
 * the style depends on the stretch and the pixel size found there. Render then loads a glyph,
 * reshapes its outline and rasterizes it once for each pen position that the face distinguishes.
 * Distances are in 64ths of a pixel unless they come straight from the file, whose font units go
 * through ToPixels.
 */
#include "platform/fonts/scaled_face.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftlcdfil.h>
#include <freetype/ftoutln.h>

#include <cmath>

namespace folivo {
namespace {

constexpr int kMaxSize = 4096;
constexpr int kPointsPerInch = 72;  // at which resolution a point is a pixel
constexpr int kPenSteps = 4;
// Above this height a fraction of a pixel no longer shows.
constexpr int kMaxHeightForPenSteps = 96;
// Sideways shift for each pixel of height: a point 10 pixels above the baseline moves 2 to the
// right.
constexpr double kItalicSlant = 0.2;
constexpr double kFixedOne = 0x10000;

Subpixels BeforeTurn(Subpixels screen, Turn turn) {
  // None has to leave first: it is number 4 and the remainder would make a direction of it. The
  // other four follow each other by quarter turns, so a sum past Upward wraps round to Rightward.
  if (screen == Subpixels::None) return screen;
  return static_cast<Subpixels>((static_cast<int>(screen) + static_cast<int>(turn)) % 4);
}

FT_Render_Mode RenderModeOf(Subpixels subpixels) {
  if (subpixels == Subpixels::None) return FT_RENDER_MODE_NORMAL;
  const bool across = subpixels == Subpixels::Rightward || subpixels == Subpixels::Leftward;
  return across ? FT_RENDER_MODE_LCD : FT_RENDER_MODE_LCD_V;
}

Mask MaskOf(const FT_Bitmap& bitmap, Subpixels subpixels) {
  // FreeType makes an LCD bitmap three times as wide as the picture, or three times as tall for
  // vertical subpixels. A bitmap 30 bytes wide thus gives 10 pixels of three channels each.
  const int across = bitmap.pixel_mode == FT_PIXEL_MODE_LCD ? 3 : 1;
  const int down = bitmap.pixel_mode == FT_PIXEL_MODE_LCD_V ? 3 : 1;
  const int channels = across * down;
  const bool blueFirst = subpixels == Subpixels::Leftward || subpixels == Subpixels::Upward;
  // Vertical subpixels of one pixel lie a whole row apart, horizontal ones side by side.
  const ptrdiff_t channelStep = down > 1 ? bitmap.pitch : 1;

  Mask mask{{static_cast<int>(bitmap.width) / across, static_cast<int>(bitmap.rows) / down}, channels > 1};
  mask.coverage.resize(static_cast<size_t>(mask.size.width) * mask.size.height * channels);
  uint8_t* target = mask.coverage.data();
  for (ptrdiff_t y = 0; y < mask.size.height; ++y) {
    for (ptrdiff_t x = 0; x < mask.size.width; ++x) {
      const uint8_t* const pixel = bitmap.buffer + y * down * bitmap.pitch + x * across;
      // The mask lists red first. Where the screen begins with blue, the three samples are read
      // backwards.
      for (int i = 0; i < channels; ++i) *target++ = pixel[(blueFirst ? channels - 1 - i : i) * channelStep];
    }
  }
  return mask;
}

GlyphImage Rasterize(FT_GlyphSlot slot, int penOffset, Subpixels subpixels) {
  FT_Glyph glyph = nullptr;
  // This copies the outline out of the slot, so the same slot can be rasterized again for the next
  // pen position.
  if (FT_Get_Glyph(slot, &glyph) != 0) return {};
  GlyphImage image;
  FT_Vector origin{penOffset, 0};
  // On success the call frees the outline and puts the bitmap in its place; on failure the outline
  // remains. Either way there is one glyph left to release below.
  if (FT_Glyph_To_Bitmap(&glyph, RenderModeOf(subpixels), &origin, true) == 0) {
    const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
    // FreeType counts upward from the baseline, the canvas downward, hence the minus.
    image = {{rendered->left, -rendered->top}, MaskOf(rendered->bitmap, subpixels)};
  }
  FT_Done_Glyph(glyph);
  return image;
}

// How much thicker the strokes of a face must get to pass for another weight.
int EmboldeningFor(int weight, int faceWeight, int em) {
  constexpr int kSmallestDifference = 100, kEmsPerBoldStep = 24;
  const int difference = weight - faceWeight;
  if (std::abs(difference) < kSmallestDifference) return 0;
  // At an em of 20 pixels, 1280 units, going from 400 to 700 gives 1280 * 300 / 7200 = 53 units, a
  // little under a pixel. The opposite way gives -53, of which a third is used, -17.
  const int strength = em * difference / (kEmsPerBoldStep * (kBoldWeight - kNormalWeight));
  return strength > 0 ? strength : strength / 3;  // hairlines have little to give
}

}  // namespace

std::unique_ptr<ScaledFace> ScaledFace::Open(const FaceFile& file, const FontDescription& description) {
  std::unique_ptr<ScaledFace> face(new ScaledFace(file));
  if (FT_Init_FreeType(&face->library_) != 0 ||
      FT_New_Face(face->library_, file.path.c_str(), file.index, &face->face_) != 0 ||
      !face->SetSize(description)) {
    // The destructor releases whatever had been opened by then.
    return nullptr;
  }
  face->SetStyle(description);
  return face;
}

// Closing the library also frees the face that was opened from it.
ScaledFace::~ScaledFace() { FT_Done_FreeType(library_); }

bool ScaledFace::SetSize(const FontDescription& description) {
  if (!FT_IS_SCALABLE(face_)) return false;
  const int descent = std::abs(face_->descender);
  // A face whose ascent and descent make just an em keeps the room for its accents in the line gap.
  const bool needsGap = face_->ascender + descent <= face_->units_per_EM;
  // With an em of 1000, ascender 800, descent 200 and line height 1200, the ascent becomes 1000. A
  // requested height of 24 pixels then leaves 24 * 1000 / 1200 = 20 for the em.
  const int ascent = std::max<int>({face_->ascender, needsGap ? face_->height - descent : 0, 1});

  FT_Long em = std::clamp<FT_Long>(description.size, 1, kMaxSize) * kUnitsPerPixel;
  if (description.sizeIsHeight) em = em * face_->units_per_EM / (ascent + descent);
  if (FT_Set_Char_Size(face_, 0, em, kPointsPerInch, kPointsPerInch) != 0) return false;

  // ToPixels uses the scale that FT_Set_Char_Size has just set, so the metrics cannot be taken
  // earlier.
  metrics_.descent = ToPixels(descent);
  metrics_.height = std::max(ToPixels(ascent) + metrics_.descent, 1);
  metrics_.internalLeading = std::max(metrics_.height - ToPixels(face_->units_per_EM), 0);
  metrics_.externalLeading = std::max(ToPixels(face_->height) - metrics_.height, 0);
  metrics_.averageWidth = AverageWidth();
  if (description.averageWidth > 0) {
    // AverageWidth is at least 1, so the division is always possible. A wanted 12 over an own 10
    // stretches by 1.2.
    stretch_ = static_cast<double>(description.averageWidth) / metrics_.averageWidth;
    metrics_.averageWidth = description.averageWidth;
  }
  return true;
}

void ScaledFace::SetStyle(const FontDescription& description) {
  if (description.italic && !file_.slanted) slant_ = kItalicSlant;
  // Uses the em in pixels that SetSize arrived at, which differs from the description's size when
  // that is a height.
  emboldening_ =
      EmboldeningFor(description.weight, file_.weight, face_->size->metrics.y_ppem * kUnitsPerPixel);
  if (description.smoothing == Smoothing::ClearType) {
    subpixels_ = BeforeTurn(file_.subpixels, description.turn);
    FT_Library_SetLcdFilter(library_, FT_LCD_FILTER_DEFAULT);
  } else {
    // Reshaping a letter would undo its fit, and slanted strokes have none.
    fitted_ = stretch_ == 1 && emboldening_ == 0 && !description.italic && !file_.slanted;
  }
}

int ScaledFace::ToPixels(long fontUnits) const {
  // The scale is a 16.16 factor from font units to 64ths of a pixel.
  return RoundToPixels(FT_MulFix(fontUnits, face_->size->metrics.y_scale));
}

// Of the small letters: the figure in the file counts every symbol that the face has.
int ScaledFace::AverageWidth() const {
  long total = 0;
  for (char32_t letter = 'a'; letter <= 'z'; ++letter) {
    FT_Fixed advance = 0;
    // Unscaled advances are summed in font units, so only the final average is rounded. A failed
    // call adds 0.
    FT_Get_Advance(face_, GlyphIndex(letter), FT_LOAD_NO_SCALE, &advance);
    total += advance;
  }
  return std::max(ToPixels(total / ('z' - 'a' + 1)), 1);
}

Stroke ScaledFace::Underline() const {
  const int thickness = std::max(ToPixels(face_->underline_thickness), 1);
  // The file's position is negative below the baseline. The line stays within the descent where
  // there is room for it; the inner max keeps the upper limit from falling below 1, which
  // std::clamp requires.
  return {std::clamp(ToPixels(-face_->underline_position), 1, std::max(metrics_.descent - thickness, 1)),
          thickness};
}

Stroke ScaledFace::StrikeOut() const {
  const int thickness = Underline().thickness;
  // Lies about a quarter of the em above the baseline: for an em of 20 pixels and a thickness of
  // 1, the top is at -6.
  return {-ToPixels(face_->units_per_EM / 4) - (thickness + 1) / 2, thickness};
}

unsigned ScaledFace::GlyphIndex(char32_t character) const { return FT_Get_Char_Index(face_, character); }

Glyph ScaledFace::Render(unsigned index) {
  // Light hinting moves points only up and down, so the advances of the design stay true.
  const FT_Int32 hinting = fitted_ ? FT_LOAD_FORCE_AUTOHINT | FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_LIGHT;
  Glyph glyph{index};
  FT_GlyphSlot slot = face_->glyph;
  // A glyph that fails to load keeps no advance and no images, so it takes no room and draws
  // nothing.
  if (FT_Load_Glyph(face_, index, FT_LOAD_NO_BITMAP | hinting) != 0) return glyph;

  if (fitted_) {
    glyph.advance = static_cast<int>(slot->advance.x);
    glyph.leftShift = static_cast<int>(slot->lsb_delta);
    glyph.rightShift = static_cast<int>(slot->rsb_delta);
  } else if (slot->linearHoriAdvance != 0) {
    // The linear advance is the unhinted one in 16.16 pixels: 10.5 pixels become 672 units. The
    // added weight is stretched along with it, as the outline is below.
    const double designed = static_cast<double>(slot->linearHoriAdvance) / kFixedOne * kUnitsPerPixel;
    glyph.advance = static_cast<int>(std::lround((designed + emboldening_) * stretch_));
  }
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return glyph;

  // Strokes grow sideways only, so the letters keep their height. This comes before the
  // transformation, so the stretch applies to the added weight too.
  if (emboldening_ != 0) FT_Outline_EmboldenXY(&slot->outline, emboldening_, 0);
  // Maps x to stretch * x + slant * y and leaves y alone, so the baseline stays in place.
  const FT_Matrix shape{std::lround(stretch_ * kFixedOne), std::lround(slant_ * kFixedOne), 0,
                        std::lround(kFixedOne)};
  FT_Outline_Transform(&slot->outline, &shape);
  const int steps = fitted_ || metrics_.height > kMaxHeightForPenSteps ? 1 : kPenSteps;
  for (int step = 0; step < steps; ++step) {
    // Four steps put the pen at 0, 16, 32 and 48 units. An image is added even if rasterizing
    // fails, because HostFont::Draw takes the number of steps from the count and the step from the
    // index.
    glyph.images.push_back(Rasterize(slot, step * kUnitsPerPixel / steps, subpixels_));
  }
  return glyph;
}

int ScaledFace::Kerning(unsigned left, unsigned right) const {
  FT_Vector kerning{};
  // Unfitted kerning is not rounded to whole pixels, so the stretch applies to the exact distance.
  // If the call fails, the distance is 0.
  FT_Get_Kerning(face_, left, right, FT_KERNING_UNFITTED, &kerning);
  return static_cast<int>(std::lround(static_cast<double>(kerning.x) * stretch_));
}

}  // namespace folivo
