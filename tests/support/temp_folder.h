#pragma once

#include <filesystem>
#include <string>

#include "base/bytes.h"
#include "base/text.h"

namespace folivo {

// A fresh folder that is removed, with all in it, at the end of the test.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  [[nodiscard]] const std::filesystem::path& Host() const { return host_; }

  // The path of a name in the folder; without a name, the folder's own with its closing backslash.
  [[nodiscard]] Text Path(TextView name = {}) const;

  // Writes a file, and the folders that lead to it, and returns its path.
  Text Write(TextView name, ByteView bytes) const;
  Text Write(TextView name, std::string_view bytes) const { return Write(name, AsBytes(bytes)); }

  // The file's bytes; none when it is missing.
  [[nodiscard]] std::string Read(TextView name) const;

 private:
  std::filesystem::path host_;
};

}  // namespace folivo
