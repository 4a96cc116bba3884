#pragma once

#include <optional>

#include "sources/text_decoder.h"

// What the start of a source tells about its format and its code page.
namespace folivo {

// The first 2048 characters in lower case; of a source that is not UTF-16, a byte stands for each.
[[nodiscard]] Text SourceHead(TextDecoder& decoder);

// Whether the head declares XML 1.0 and holds the signature.
[[nodiscard]] bool IsXmlWith(TextView head, TextView signature);

// DetectHtmlCharset or DetectXmlEncoding.
using DeclarationFinder = std::optional<int> (*)(TextView head);

// Long enough to reach the text behind the style sheet of a page.
inline constexpr size_t kSniffedBytes = 32768;

// The code page of markup: by its byte-order mark or the look of UTF-16, else as it declares, else
// UTF-8 when it reads as such.
[[nodiscard]] std::optional<int> SniffCodePage(ByteView start, DeclarationFinder findDeclaration);

}  // namespace folivo
