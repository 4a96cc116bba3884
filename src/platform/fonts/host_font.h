#pragma once

#include <array>
#include <mutex>
#include <unordered_map>

#include "platform/fonts/scaled_face.h"

namespace folivo {

// A face of the host and those that stand in for its missing characters. Each glyph is rendered once.
class HostFont : public Font {
 public:
  explicit HostFont(const FontDescription& description);

  [[nodiscard]] const FontMetrics& Metrics() const override { return metrics_; }
  [[nodiscard]] int Width(TextView text) const override;
  [[nodiscard]] int Overhang(TextView text) const override;
  void Draw(Canvas& canvas, Point topLeft, TextView text, Colour colour) const override;

 private:
  struct FaceGlyph : Glyph {
    const ScaledFace* face = nullptr;
  };
  struct KerningPair {
    uint32_t glyphs = 0;
    int distance = 0;
  };

  // Tells the function where each glyph goes, and returns the width in pixels.
  int Walk(TextView text, auto place) const;
  [[nodiscard]] int Spacing(const FaceGlyph& left, const FaceGlyph& right) const;
  [[nodiscard]] const FaceGlyph& GlyphOf(char32_t character) const;
  [[nodiscard]] FaceGlyph Render(char32_t character) const;
  [[nodiscard]] ScaledFace* FaceWith(char32_t character) const;

  static constexpr char32_t kEndOfCyrillic = 0x500;
  static constexpr int kKerningBits = 11;

  FontDescription description_;
  FontMatcher matcher_;
  std::unique_ptr<ScaledFace> face_;  // null on a host without fonts
  FontMetrics metrics_;

  mutable std::mutex mutex_;  // for the faces and the caches
  mutable std::vector<std::unique_ptr<ScaledFace>> fallbacks_;
  mutable std::unordered_map<char32_t, FaceGlyph> glyphs_;
  mutable std::array<const FaceGlyph*, kEndOfCyrillic> commonGlyphs_{};
  mutable std::array<KerningPair, 1 << kKerningBits> kerning_{};  // the latest pair of each hash
};

}  // namespace folivo
