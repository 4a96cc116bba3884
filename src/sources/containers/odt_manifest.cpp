#include "sources/containers/odt_manifest.h"

#include <algorithm>

namespace folivo {
namespace {

constexpr std::string_view kFileEntry = "<manifest:file-entry";
constexpr std::string_view kEncryptionData = "<manifest:encryption-data";
constexpr std::string_view kFullPath = "manifest:full-path";
constexpr std::string_view kContent = "content.xml";
constexpr std::string_view kBlanks = " \t\r\n";

// The quoted value of the attribute in the text of a tag; empty when there is none.
std::string_view AttributeValue(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    std::string_view rest = tag.substr(at + name.size());
    rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size()));
    if (!rest.starts_with('=')) continue;
    rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks, 1), rest.size()));
    if (!rest.starts_with('"') && !rest.starts_with('\'')) continue;
    const size_t end = rest.find(rest.front(), 1);
    return end == std::string_view::npos ? std::string_view() : rest.substr(1, end - 1);
  }
  return {};
}

}  // namespace

// An entry's encryption data stands inside its element, before the next entry.
bool IsContentEncrypted(std::string_view manifest) {
  for (size_t at = manifest.find(kFileEntry); at != std::string_view::npos;) {
    const size_t next = manifest.find(kFileEntry, at + kFileEntry.size());
    const std::string_view entry = manifest.substr(at, next - at);
    const std::string_view tag = entry.substr(0, entry.find('>'));
    if (AttributeValue(tag, kFullPath) == kContent && entry.find(kEncryptionData) != std::string_view::npos)
      return true;
    at = next;
  }
  return false;
}

}  // namespace folivo
