#pragma once

#include "platform/fonts.h"

namespace folivo {

// As high as its size and half as wide, with a fifth below the baseline. Each unit of a text but
// the space is drawn as a box that leaves a pixel free at its right.
class FixedFont final : public Font {
 public:
  explicit FixedFont(FontDescription wanted)
      : description(std::move(wanted)),
        metrics_{
            .height = description.size,
            .descent = description.size / 5,
            .averageWidth = description.averageWidth > 0 ? description.averageWidth : description.size / 2} {}

  [[nodiscard]] const FontMetrics& Metrics() const override { return metrics_; }
  [[nodiscard]] int Width(TextView text) const override {
    return static_cast<int>(text.size()) * metrics_.averageWidth;
  }
  void Draw(Canvas& canvas, Point topLeft, TextView text, Colour colour) const override {
    for (const char16_t c : text) {
      if (c != u' ')
        canvas.Fill(Rect::At(topLeft, {metrics_.averageWidth - 1, metrics_.height - metrics_.descent}),
                    colour);
      topLeft.x += metrics_.averageWidth;
    }
  }

  const FontDescription description;

 private:
  FontMetrics metrics_;
};

class FixedFonts final : public Fonts {
 public:
  std::vector<Text> Families() override { return {u"Fixed"}; }
  FontDescription SystemFont() override { return {.face = u"Fixed", .size = 20}; }
  std::shared_ptr<const Font> Create(const FontDescription& description) override {
    return std::make_shared<FixedFont>(description);
  }
};

}  // namespace folivo
