/*
 * Builds the list of insertable patterns from four fixed ones and the lines of a small UTF-16
 * file.
 */
#include "state/edit_patterns.h"

#include "base/byte_reader.h"
#include "platform/file.h"

namespace folivo {
namespace {

constexpr TextView kFileName = u"$edit_pattern.fve";
constexpr size_t kMaxFileSize = 2048;
constexpr size_t kMaxPatterns = 16;
constexpr size_t kMaxPatternLength = 63;

Text ReadPatternFile(TextView dataFolder) {
  const auto file = File::Open(Text(dataFolder).append(kFileName));
  Bytes bytes(kMaxFileSize);
  // A file that is missing or unreadable counts as empty, and bytes past kMaxFileSize are ignored.
  const size_t size = file ? file->ReadAt(0, bytes).value_or(0) : 0;
  const Text text = ByteReader(bytes).Utf16Le(size / sizeof(char16_t));
  return text.starts_with(kByteOrderMark) ? text.substr(1) : text;
}

}  // namespace

std::vector<Text> LoadEditPatterns(TextView dataFolder) {
  std::vector<Text> patterns{u"\\r\\n", u"\\\\", u"<>", u"</>"};
  Text line;
  // The added line feed closes a last line that has none.
  for (const char16_t c : ReadPatternFile(dataFolder) + u'\n') {
    // Drops carriage returns and other control characters, and whatever exceeds the length limit.
    if (c >= u' ' && line.size() < kMaxPatternLength) line += c;
    if (c != u'\n') continue;
    // The first empty line ends the list; the limit of 16 leaves the file 12 places.
    if (line.empty() || patterns.size() == kMaxPatterns) break;
    patterns.push_back(std::move(line));
    line.clear();
  }
  return patterns;
}

}  // namespace folivo
