#pragma once

#include "platform/fonts.h"

// Single lines of text that are not the book's: for the indicators, and for samples in dialogs.
namespace folivo {

enum class LabelPlace { Left, Centre, Right };

// At the top of the room, and not clipped to it.
void DrawLabel(Canvas& canvas, const Font& font, const Rect& room, LabelPlace place, TextView text,
               Colour colour);

// With its digits and capitals in the middle of the room, however much the face leaves free below them.
void DrawCentred(Canvas& canvas, const Font& font, const Rect& room, TextView text, Colour colour);

// The text, or as much of it as fits with an ellipsis after it; empty when not even that fits.
[[nodiscard]] Text Shortened(const Font& font, TextView text, int width);

}  // namespace folivo
