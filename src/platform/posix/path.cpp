#include "platform/path.h"

#include <sys/stat.h>

#include <filesystem>

#include "base/unicode.h"

namespace folivo {
namespace {

namespace fs = std::filesystem;

constexpr char16_t kEscapedBytes = 0xDC00;

char16_t Escaped(char byte) { return kEscapedBytes + static_cast<uint8_t>(byte); }

// A separator or a terminator never comes out of an escape, or a name could pass for a path.
bool IsEscape(char32_t c) { return c == Escaped('\\') || (c >= Escaped('\x80') && c <= Escaped('\xFF')); }

std::string Spelt(TextView path) {
  std::string host;
  while (!path.empty()) {
    const char32_t c = TakeCodePoint(path);
    if (IsEscape(c)) {
      host += static_cast<char>(c - kEscapedBytes);
    } else {
      AppendUtf8(host, c == kPathSeparator ? U'/' : c == 0 ? U'?' : c);
    }
  }
  return host;
}

bool Exists(const fs::path& host) {
  struct stat status {};
  return lstat(host.c_str(), &status) == 0;
}

// Of several names that differ only in case the first in byte order is taken, so that the choice
// does not depend on the order of the listing. Where a folder is wanted only a folder will do: the
// program's folder holds the file folivo2 beside the data folder Folivo2 that it may be asked for.
fs::path MatchIgnoringCase(const fs::path& folder, const fs::path& name, bool folderWanted) {
  const Text wanted = NameFromHost(name.native());
  fs::path match;
  std::error_code error;
  for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const fs::path candidate = entry->path().filename();
    std::error_code kindError;
    if (folderWanted && !entry->is_directory(kindError)) continue;
    if (EqualNoCase(NameFromHost(candidate.native()), wanted) && (match.empty() || candidate < match)) {
      match = candidate;
    }
  }
  return match.empty() ? name : match;
}

}  // namespace

Text NameFromHost(std::string_view hostName) {
  Text name;
  while (!hostName.empty()) {
    const Utf8Sequence sequence = DecodeUtf8Sequence(hostName);
    const bool plain = sequence.status == Utf8Sequence::Status::Valid && sequence.codePoint != kPathSeparator;
    AppendUtf16(name, plain ? sequence.codePoint : Escaped(hostName.front()));
    hostName.remove_prefix(plain ? sequence.length : 1);
  }
  return name;
}

Text PathFromHost(std::string_view hostPath) {
  std::error_code error;
  const fs::path absolute = fs::absolute(hostPath, error).lexically_normal();
  return ReplaceAll(NameFromHost(absolute.native()), u"/", u"\\");
}

Text PathFromUser(TextView typed) { return PathFromHost(Spelt(typed)); }

std::string HostPath(TextView path) {
  const fs::path spelt = Spelt(path);
  if (Exists(spelt)) return spelt;

  fs::path found;
  for (auto component = spelt.begin(); component != spelt.end(); ++component) {
    const bool folderWanted = std::next(component) != spelt.end();
    found /= Exists(found / *component) ? *component : MatchIgnoringCase(found, *component, folderWanted);
  }
  return found;
}

}  // namespace folivo
