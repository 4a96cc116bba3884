#pragma once

#include "platform/fonts.h"

// Single lines of text that are not the book's: for the indicators, and for samples in dialogs.
namespace folivo {

enum class LabelPlace { Left, Centre, Right };

// At the top of the room, and not clipped to it.
void DrawLabel(Canvas& canvas, const Font& font, const Rect& room, LabelPlace place, TextView text,
               Colour colour);

// In the middle of the room both ways.
void DrawCentred(Canvas& canvas, const Font& font, const Rect& room, TextView text, Colour colour);

// The text, or as much of it as fits with an ellipsis after it; empty when not even that fits.
[[nodiscard]] Text Shortened(const Font& font, TextView text, int width);

}  // namespace folivo
