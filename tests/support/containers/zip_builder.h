#pragma once

#include <optional>

#include "support/containers/packing.h"

namespace folivo {

struct ZipOptions {
  static constexpr uint16_t kEncrypted = 0x0001;
  static constexpr uint16_t kUtf8Names = 0x0800;

  uint16_t method = 8;  // 8 deflates; with any other number the data is stored as it is
  uint16_t flags = kUtf8Names;
  uint8_t host = 0;
  bool zip64 = false;
  std::optional<uint32_t> claimedSize;        // in place of the true unpacked size
  std::optional<uint32_t> claimedPackedSize;  // in place of the true packed size
  std::optional<size_t> damagedAfter;         // the deflated data turns invalid after so many bytes
  std::string comment;
};

// BuildZip({{"word/document.xml", xml}, {"word/media/a.png", picture}})
[[nodiscard]] Bytes BuildZip(const Members& members, const ZipOptions& options = {});

struct GzipOptions {
  std::string extra;
  std::string name;
  std::string comment;
  bool headerChecksum = false;
};

[[nodiscard]] Bytes BuildGzip(std::string_view data, const GzipOptions& options = {});

}  // namespace folivo
