#pragma once

#include "platform/frame.h"

namespace folivo {

inline constexpr int kFullyFaded = 256;

// Copies a row of pixels between frames of one size and format, moving each channel towards the
// background's by `fade` parts in kFullyFaded. The background is one pixel of that format.
void CopyFadedRow(Frame& target, const Frame& source, int y, const Frame& background, int fade);

}  // namespace folivo
