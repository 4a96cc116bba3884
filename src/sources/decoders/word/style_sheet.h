#pragma once

#include <vector>

#include "sources/decoders/word/run_properties.h"
#include "sources/text_decoder.h"

namespace folivo {

// Digests a style sheet into what each style, with those it is based on, does to a run.
[[nodiscard]] std::vector<StyleMask> BuildStyleMasks(DecoderType version, ByteView styleSheet);

}  // namespace folivo
