#pragma once

#include "support/containers/packing.h"

namespace folivo {

// The kind is the type and the creator together: "TEXtREAd".
[[nodiscard]] Bytes BuildPalmDatabase(std::string_view kind, const std::vector<Bytes>& records);

// A Palm DOC book of text records that are already in their stored form.
[[nodiscard]] Bytes BuildPalmDocOfRecords(std::vector<Bytes> records, uint16_t compression,
                                          uint16_t recordSize);

// Compression 2 packs the records; with any other number they are stored as they are.
[[nodiscard]] Bytes BuildPalmDoc(std::string_view text, uint16_t compression = 2, uint16_t recordSize = 4096);

// Flags 1 says that the records can be read in any order.
[[nodiscard]] Bytes BuildZtxt(std::string_view text, uint16_t recordSize = 8192, uint8_t flags = 1);

}  // namespace folivo
