/*
 * Finds what a shortcut leads to, trying three forms in turn: a symbolic link, a program that is
 * its own target, and a short text file with a command line. A link is settled by its own branch,
 * so one that leads nowhere is not tried as the later forms.
 */
#include "platform/shortcut.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>

#include "base/unicode.h"
#include "platform/file.h"
#include "platform/path.h"

namespace folivo {
namespace {

constexpr size_t kMaxShortcutBytes = 4096;

bool IsProgram(const std::string& hostPath) {
  // Folders carry execute permission too, so the regular file test is what rules them out. stat
  // follows links, so a link to a program passes.
  struct stat info {};
  return stat(hostPath.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(hostPath.c_str(), X_OK) == 0;
}

// Blanks outside double quotes part the words; the quotes themselves are dropped.
std::vector<Text> SplitWords(TextView line) {
  std::vector<Text> words;
  bool quoted = false, inWord = false;
  for (const char16_t c : line) {
    if (c == u'"') {
      quoted = !quoted;
      // A quote begins a word even when nothing follows, so a pair of quotes alone gives an empty
      // word, while a"b c"d stays one word, ab cd.
      if (!inWord) words.emplace_back();
      inWord = true;
    } else if ((c == u' ' || c == u'\t') && !quoted) {
      inWord = false;
    } else {
      if (!inWord) words.emplace_back();
      inWord = true;
      words.back() += c;
    }
  }
  return words;
}

std::optional<ShortcutTarget> ReadCommandText(TextView path) {
  const auto bytes = ReadWholeFile(path, kMaxShortcutBytes);
  if (!bytes) return std::nullopt;
  const Text text = FromUtf8(AsChars(*bytes));
  const TextView line = Trim(TextView(text).substr(0, text.find_first_of(u"\r\n")));
  const size_t hash = line.find(u'#');
  // Digits must stand before the hash: 12#/opt/x "a b" gives the words /opt/x and a b, the first
  // being the target and the second its argument.
  if (hash == 0 || hash == TextView::npos) return std::nullopt;
  for (const char16_t c : line.substr(0, hash)) {
    if (c < u'0' || c > u'9') return std::nullopt;
  }
  std::vector<Text> words = SplitWords(line.substr(hash + 1));
  if (words.empty() || words.front().empty()) return std::nullopt;
  ShortcutTarget target{PathFromUser(words.front()), {words.begin() + 1, words.end()}, true};
  return target;
}

}  // namespace

std::optional<ShortcutTarget> ReadShortcut(TextView path) {
  const std::string hostPath = HostPath(path);
  std::array<char, 4096> link{};
  // readlink fails on anything but a link, which leads on to the other forms. It writes no
  // terminator, so the length is carried along.
  const ssize_t length = readlink(hostPath.c_str(), link.data(), link.size() - 1);
  if (length > 0) {
    const std::string_view target(link.data(), static_cast<size_t>(length));
    // A relative target counts from the link's folder; an absolute one replaces the folder when
    // the paths are joined.
    const std::string absolute = std::filesystem::path(hostPath).parent_path() / target;
    if (access(absolute.c_str(), F_OK) != 0) return std::nullopt;
    return ShortcutTarget{PathFromHost(absolute), {}, IsProgram(absolute)};
  }
  if (IsProgram(hostPath)) return ShortcutTarget{Text(path), {}, true};
  return ReadCommandText(path);
}

}  // namespace folivo
