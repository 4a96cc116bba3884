#pragma once

#include <algorithm>

#include "base/bytes.h"

namespace folivo {

// Fills the buffer from a position of a text that is cut into records of one size, each packed on
// its own. unpack(index, record) gets a record of zeros to fill, and fails the read with false.
template <typename Unpack>
bool ReadRecordText(size_t position, ByteSpan buffer, size_t recordSize, Unpack unpack) {
  Bytes record;
  while (!buffer.empty()) {
    record.assign(recordSize, 0);
    if (!unpack(position / recordSize, ByteSpan(record))) return false;
    const ByteView rest = ByteView(record).subspan(position % recordSize);
    const size_t count = std::min(rest.size(), buffer.size());
    std::copy_n(rest.begin(), count, buffer.begin());
    buffer = buffer.subspan(count);
    position += count;
  }
  return true;
}

}  // namespace folivo
