#pragma once

#include "support/containers/packing.h"

namespace folivo {

// A Rocket eBook. The first kind of member is packed in pages, the second stored as it is.
[[nodiscard]] Bytes BuildRocket(const Members& packed, const Members& stored = {});

}  // namespace folivo
