#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

// Inside the program a path is UTF-16 with backslashes and in any letter case: \home\me\a.fb2 is
// the host's /home/me/a.fb2. A folder's path ends with a backslash.
namespace folivo {

inline constexpr size_t kMaxPathLength = 259;
inline constexpr char16_t kPathSeparator = u'\\';

// Up to and including the last separator (of either kind); empty when there is none.
[[nodiscard]] inline TextView FolderOf(TextView path) {
  return path.substr(0, path.find_last_of(u"\\/") + 1);
}
[[nodiscard]] inline TextView FileNameOf(TextView path) { return path.substr(FolderOf(path).size()); }

[[nodiscard]] inline bool IsPlainFileName(TextView name) { return !name.empty() && FolderOf(name).empty(); }

// The file name from its last dot on; empty when it has none.
[[nodiscard]] inline TextView ExtensionOf(TextView path) {
  const TextView name = FileNameOf(path);
  return name.substr(std::min(name.rfind(u'.'), name.size()));
}

[[nodiscard]] inline Text AsFolder(TextView path) {
  return path.ends_with(kPathSeparator) ? Text(path) : Text(path) + kPathSeparator;
}

// A file name of the host. Bytes that are not UTF-8, and backslashes, become lone surrogates that
// HostPath turns back, so every file can be reached.
[[nodiscard]] Text NameFromHost(std::string_view hostName);

// The path of an absolute or relative host path.
[[nodiscard]] Text PathFromHost(std::string_view hostPath);

// The path that a user means, typed in the program's form or the host's, relative or not.
[[nodiscard]] Text PathFromUser(TextView typed);

// The host's name for a path. A component that does not exist as spelt is looked up without regard
// to case; one that does not exist at all is kept as it is.
[[nodiscard]] std::string HostPath(TextView path);

}  // namespace folivo
