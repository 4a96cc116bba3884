#pragma once

#include "support/containers/packing.h"

namespace folivo {

struct ChmOptions {
  bool compressed = false;   // the members go into the LZX section, in blocks of its "uncompressed" type
  uint32_t pageSize = 4096;  // with more than one page of names, an index page is written too
};

// BuildChm({{"toc.hhc", contents}, {"text/one.html", page}}). Members are listed in the order of
// their names, as the format demands.
[[nodiscard]] Bytes BuildChm(const Members& members, const ChmOptions& options = {});

}  // namespace folivo
