#pragma once

#include <vector>

#include "base/text.h"

namespace folivo {

// What the source editor offers to insert: four patterns of its own, then those of the user's file.
[[nodiscard]] std::vector<Text> LoadEditPatterns(TextView dataFolder);

}  // namespace folivo
