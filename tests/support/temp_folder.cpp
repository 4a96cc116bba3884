/*
 * Keeps a uniquely named folder for a test and translates between the reader's paths and the
 * host's.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "platform/file.h"
#include "platform/path.h"

namespace folivo {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = fs::temp_directory_path() / "folivo2-test-XXXXXX";
  // mkdtemp overwrites the six X in place with a unique ending, so pattern then names the new
  // folder.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  host_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error_code overload keeps the destructor from throwing when an entry cannot be removed.
  fs::remove_all(host_, ignored);
}

Text TempFolder::Path(TextView name) const { return AsFolder(PathFromHost(host_.native())).append(name); }

Text TempFolder::Write(TextView name, ByteView bytes) const {
  const fs::path file = HostPath(Path(name));
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << AsChars(bytes);
  return Path(name);
}

std::string TempFolder::Read(TextView name) const {
  return std::string(AsChars(ReadWholeFile(Path(name), SIZE_MAX).value_or(Bytes())));
}

}  // namespace folivo
