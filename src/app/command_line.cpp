/*
 * Joins the program's arguments into one book path, taken as typed if that file exists and
 * otherwise freed of outer quotes and backslashes, and words the reason when a book does not open.
 */
#include "app/command_line.h"

#include <algorithm>

#include "platform/file.h"
#include "platform/path.h"

namespace folivo {
namespace {

// Meant for a path that has already failed: once the earlier tests are passed and the file can be
// opened, only its content is left to blame.
std::string_view OpenFailureReason(TextView path) {
  if (path.size() > kMaxPathLength) return "the path is longer than 259 characters";
  if (IsMissing(path)) return "there is no such file";
  if (FolderExists(path)) return "it is a folder";
  return File::Open(path) ? "it is damaged, or holds no book in a known format" : "the file cannot be read";
}

}  // namespace

std::optional<Text> BookOnCommandLine(std::span<const char* const> arguments) {
  std::string line;
  // An unquoted name with blanks comes back whole: the arguments My and Book.txt give "My
  // Book.txt".
  for (const char* argument : arguments) line.append(line.empty() ? "" : " ").append(argument);
  if (line.empty()) return std::nullopt;

  // Quotes and backslashes are letters like any other in a file name of the host.
  if (Text literal = PathFromHost(line); FileExists(literal)) return literal;
  if (line.starts_with('"')) line.erase(0, 1);
  if (line.ends_with('"')) line.pop_back();
  std::ranges::replace(line, '\\', '/');
  return line.empty() ? std::nullopt : std::optional(PathFromHost(line));
}

std::string OpenFailureLine(TextView path) {
  std::string name = HostPath(path);
  // Keeps the message on one line: a line break in the name becomes a question mark.
  std::ranges::replace_if(
      name, [](unsigned char c) { return c < ' '; }, '?');
  return "folivo2: cannot open " + name + ": " + std::string(OpenFailureReason(path)) + "\n";
}

}  // namespace folivo
