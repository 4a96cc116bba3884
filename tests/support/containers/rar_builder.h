#pragma once

#include <optional>

#include "support/containers/packing.h"

namespace folivo {

struct RarOptions {
  int version = 5;  // or 4
  bool encryptedHeaders = false;
  bool encryptedMembers = false;        // only their flag, and only in version 4
  bool recoveryRecord = false;          // only the archive's flag that announces one
  std::optional<uint32_t> claimedSize;  // in place of the true unpacked size
  std::string linkName;                 // this member is a symbolic link to what its data says
};

// An archive of stored members. A name that ends with "/" is a folder.
[[nodiscard]] Bytes BuildRar(const Members& members, const RarOptions& options = {});

}  // namespace folivo
