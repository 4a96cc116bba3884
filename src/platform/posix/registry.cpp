/*
 * Keeps text values in a sorted map, loaded from one file on construction and written back whole
 * after each change. Reading, writing and deleting find a value by the full name that FullName
 * makes of key and name. Numbers are stored as text.
 */
#include "platform/registry.h"

#include <filesystem>

#include "base/format.h"
#include "base/unicode.h"
#include "platform/file.h"
#include "platform/path.h"

// The file is UTF-8, with a line key\name=value for each value.
namespace folivo {
namespace {

// A larger file is treated like a missing one, and the registry starts empty.
constexpr size_t kMaxFileSize = 1 << 20;

Text FullName(TextView key, TextView name) { return AsFolder(key) + Text(name); }

Text Escaped(TextView value) { return ReplaceAll(ReplaceAll(value, u"%", u"%25"), u"\n", u"%0A"); }
// The reverse order of Escaped: the text %0A is stored as %250A and comes back as %0A. Undoing %25
// first would turn it into a line break.
Text Unescaped(TextView value) { return ReplaceAll(ReplaceAll(value, u"%0A", u"\n"), u"%25", u"%"); }

}  // namespace

Registry::Registry(Text path) : path_(std::move(path)) {
  const Text file = FromUtf8(AsChars(ReadWholeFile(path_, kMaxFileSize).value_or(Bytes())));
  for (size_t start = 0; start < file.size();) {
    const size_t end = std::min(file.find(u'\n', start), file.size());
    const TextView line = TextView(file).substr(start, end - start);
    // The first equals sign divides the line, so a value may contain more of them but a name may
    // not.
    if (const size_t equals = line.find(u'='); equals != TextView::npos) {
      values_[Text(line.substr(0, equals))] = Unescaped(line.substr(equals + 1));
    }
    start = end + 1;
  }
}

std::optional<Text> Registry::ReadText(TextView key, TextView name) const {
  const auto value = values_.find(FullName(key, name));
  return value == values_.end() ? std::nullopt : std::optional(value->second);
}

std::optional<int> Registry::ReadNumber(TextView key, TextView name) const {
  return LeadingNumber(ReadText(key, name).value_or(Text()));
}

std::vector<Text> Registry::SubKeys(TextView key) const {
  // The closing backslash keeps the key a from matching names under ab.
  const Text prefix = AsFolder(key);
  std::vector<Text> keys;
  for (auto value = values_.lower_bound(prefix); value != values_.end() && value->first.starts_with(prefix);
       ++value) {
    const TextView rest = TextView(value->first).substr(prefix.size());
    const size_t end = rest.find(u'\\');
    // A value directly in the key has no further backslash and names no subkey. Names under one
    // subkey stand together in the map, so comparing with the last key found prevents duplicates.
    if (end != TextView::npos && (keys.empty() || keys.back() != rest.substr(0, end)))
      keys.emplace_back(rest.substr(0, end));
  }
  return keys;
}

void Registry::WriteText(TextView key, TextView name, TextView value) {
  // An unchanged value does not cause the file to be rewritten.
  if (ReadText(key, name) == value) return;
  values_[FullName(key, name)] = value;
  Save();
}

void Registry::WriteNumber(TextView key, TextView name, int value) {
  WriteText(key, name, Format(u"%d", value));
}

void Registry::Delete(TextView key, TextView name) {
  if (values_.erase(FullName(key, name)) != 0) Save();
}

void Registry::Save() const {
  Text file;
  for (const auto& [name, value] : values_) file += name + u'=' + Escaped(value) + u'\n';

  std::error_code ignored;
  std::filesystem::create_directories(HostPath(FolderOf(path_)), ignored);
  // If writing fails, the values still hold in memory, and the next change tries to save them all
  // again.
  static_cast<void>(WriteWholeFile(path_, AsBytes(ToUtf8(file))));
}

}  // namespace folivo
