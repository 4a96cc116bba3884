#pragma once

#include "document/document_lists.h"
#include "sources/text_decoder.h"

namespace folivo {

// The bytes of a picture that the book's source holds, in whichever form.
[[nodiscard]] std::optional<Bytes> LoadPictureData(TextDecoder& decoder, const PictureEntry& picture);

}  // namespace folivo
