#pragma once

#include "base/text.h"

namespace folivo {

// The name of the FictionBook genre whose code the value begins with; an unknown code as it stands.
[[nodiscard]] TextView GenreName(TextView value);

}  // namespace folivo
