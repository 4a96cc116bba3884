#pragma once

#include <optional>

#include "sources/text_decoder.h"

namespace folivo {

// The bytes that the letter statistics look at.
inline constexpr size_t kDetectionSampleSize = 1024;

// The Unicode form that a byte-order mark at the start names.
[[nodiscard]] std::optional<int> DetectByteOrderMark(ByteView sample);

// Whether the sample is well-formed UTF-8 with more than ASCII in it. Its end may cut a sequence.
[[nodiscard]] bool LooksLikeUtf8(ByteView sample);

// The code page of a text, by its mark, as UTF-8, or by the letter pairs of Russian.
[[nodiscard]] std::optional<int> DetectCodePage(ByteView sample);

// The same for a whole source, whose first letters beyond ASCII may come well after its start.
[[nodiscard]] std::optional<int> DetectCodePage(TextDecoder& decoder);

}  // namespace folivo
