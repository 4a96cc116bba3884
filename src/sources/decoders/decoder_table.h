#pragma once

#include <memory>

#include "sources/text_decoder.h"

namespace folivo {

// The first decoder, not yet opened, that claims the stream; the pass-through one when none does.
[[nodiscard]] std::unique_ptr<TextDecoder> ProbeDecoder(BookStream& stream);

}  // namespace folivo
