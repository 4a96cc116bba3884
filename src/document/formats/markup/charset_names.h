#pragma once

#include <optional>

#include "base/text.h"

// Both take the lower-cased start of a source, and give the code page of the first declaration in it
// that names a known charset.
namespace folivo {

// <meta content="text/html; charset=koi8-r"> or <meta charset="koi8-r">
[[nodiscard]] std::optional<int> DetectHtmlCharset(TextView head);

// <?xml version="1.0" encoding="koi8-r"?>
[[nodiscard]] std::optional<int> DetectXmlEncoding(TextView head);

}  // namespace folivo
