#pragma once

#include "base/text.h"

namespace folivo {

inline constexpr TextView kOdtManifest = u"META-INF\\manifest.xml";

// Whether the manifest of an OpenDocument or StarOffice package gives the content the data of its
// encryption, as that of a password-protected document does.
[[nodiscard]] bool IsContentEncrypted(std::string_view manifest);

}  // namespace folivo
