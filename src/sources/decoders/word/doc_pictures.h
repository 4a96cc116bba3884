#pragma once

#include "sources/decoders/word/doc_stream.h"

namespace folivo {

// The bytes of the Office Art picture at an offset of the data stream, as its own file would hold them.
[[nodiscard]] std::optional<Bytes> LoadOfficeArtPicture(const DocStream& data, int64_t offset);

}  // namespace folivo
