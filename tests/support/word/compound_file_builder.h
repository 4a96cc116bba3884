#pragma once

#include <vector>

#include "base/bytes.h"
#include "base/text.h"

namespace folivo {

struct CompoundStream {
  Text name;
  Bytes data;
};

// The directory takes sector 0 and follows on. Streams below 4096 bytes go into the mini stream.
// The sectors of every other stream are stored last first, so that its chain has to be followed.
[[nodiscard]] Bytes BuildCompoundFile(const std::vector<CompoundStream>& streams, int sectorShift = 9);

}  // namespace folivo
