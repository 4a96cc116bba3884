#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "platform/file.h"

namespace folivo {

// While it lives, the nth file operation fails, and with `onward` every one after it too. It also
// notes what each replacement of a file meant to write, so that a test can tell a whole file from a
// torn one:
//
//   FileFaults faults(12, FileFaults::Onward);
//   RunTheReader();
//   EXPECT_TRUE(faults.Failed());
class FileFaults {
 public:
  enum Repeat { Once, Onward };

  // With no n, nothing fails and the operations are only counted.
  explicit FileFaults(std::optional<int> nth = std::nullopt, Repeat repeat = Once);
  FileFaults(const FileFaults&) = delete;
  FileFaults& operator=(const FileFaults&) = delete;
  ~FileFaults();

  [[nodiscard]] int Count() const;
  [[nodiscard]] bool Failed() const;
  // The whole contents that were renamed, or meant to be renamed, over the host path.
  [[nodiscard]] std::set<std::string> MeantFor(const std::string& hostPath) const;

 private:
  bool Allow(const FileCall& call);

  const std::optional<int> nth_;
  const Repeat repeat_;
  mutable std::mutex mutex_;
  int count_ = 0;
  bool failed_ = false;
  std::map<std::string, std::string> written_;  // by temporary path, each byte as it was meant
  std::map<std::string, std::set<std::string>> meant_;
};

}  // namespace folivo
