#pragma once

#include <map>
#include <string>

#include "base/bytes.h"

namespace folivo {

// A TCR file of these codes. A code stands for itself unless it is given a phrase.
[[nodiscard]] Bytes BuildTcr(std::string_view codes, const std::map<char, std::string>& phrases = {});

}  // namespace folivo
