#pragma once

#include <memory>
#include <vector>

#include "base/text.h"
#include "platform/canvas.h"

namespace folivo {

inline constexpr int kNormalWeight = 400;
inline constexpr int kBoldWeight = 700;

enum class Smoothing {
  Standard,   // shades of grey; letters are fitted to whole pixels
  ClearType,  // letters keep their shape and stand between pixels, on subpixels where the screen has them
};

struct FontDescription {
  Text face;                  // the host substitutes one that it lacks; empty for the system font's
  int size = 0;               // pixels to the em
  bool sizeIsHeight = false;  // the size is that of FontMetrics::height instead
  int averageWidth = 0;       // of a character, to stretch the font to; 0 for its own
  int weight = kNormalWeight;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  Smoothing smoothing = Smoothing::Standard;
  // How the frame will be turned on its way to the screen. Text is always drawn upright, with its
  // subpixels so arranged that they are right after the turn.
  Turn turn = Turn::None;

  bool operator==(const FontDescription&) const = default;
};

struct FontMetrics {
  int height = 0;  // above and below the baseline together
  int descent = 0;
  int averageWidth = 0;
  int internalLeading = 0;  // the height less the em
  int externalLeading = 0;  // the gap that the face asks for between lines
};

// One line of text at a time, from any thread. Characters that the face lacks come from the host's
// other faces.
class Font {
 public:
  virtual ~Font() = default;

  [[nodiscard]] virtual const FontMetrics& Metrics() const = 0;
  [[nodiscard]] virtual int Width(TextView text) const = 0;
  // At most how far the last letter leans out beyond that width.
  [[nodiscard]] virtual int Overhang(TextView /*text*/) const { return Metrics().height; }
  // Takes exactly the room that Width gives.
  virtual void Draw(Canvas& canvas, Point topLeft, TextView text, Colour colour) const = 0;
};

// The fonts of the device. May be used from any thread; its fonts may outlive it.
class Fonts {
 public:
  virtual ~Fonts() = default;

  // Sorted; the system font's face is among them.
  [[nodiscard]] virtual std::vector<Text> Families() = 0;
  [[nodiscard]] virtual FontDescription SystemFont() = 0;
  // Never null.
  [[nodiscard]] virtual std::shared_ptr<const Font> Create(const FontDescription& description) = 0;

  // A font whose characters are on average so many pixels wider, or narrower, than the face's own.
  [[nodiscard]] std::shared_ptr<const Font> CreateWidened(FontDescription description, int extraWidth) {
    constexpr int kMinAverageWidth = 2;
    auto font = Create(description);
    if (extraWidth == 0) return font;
    description.averageWidth = std::max(font->Metrics().averageWidth + extraWidth, kMinAverageWidth);
    return Create(description);
  }
};

// The host's fonts, for a screen of so many device pixels to a logical one. They need neither the
// toolkit nor a display, and load nothing until asked.
[[nodiscard]] std::unique_ptr<Fonts> MakeHostFonts(double scale = 1);

// Reads the host's font configuration on another thread, which takes a few milliseconds that the
// window can spend opening; the first font that is made waits for it.
void BeginLoadingHostFonts();

}  // namespace folivo
