/*
 * Finds the program's folders and the device model from environment variables, the user database,
 * the XDG settings and /proc. Folders are put together as host paths and pass through PathFromHost
 * just before they are returned. A variable that is unset or unusable gives way to a default, and
 * an XDG folder counts only when it is absolute.
 */
#include "platform/device.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/unicode.h"
#include "platform/file.h"
#include "platform/path.h"

namespace folivo {
namespace {

constexpr int kMinScreenSide = 64, kMaxScreenSide = 16384;

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// For example 240x320 gives width 240 and height 320, while 32x320 is refused because one side is
// below the minimum. A side without a number counts as 0 and is refused as well.
std::optional<Size> ParseScreen(TextView text) {
  const size_t cross = text.find_first_of(u"xX");
  if (cross == TextView::npos) return std::nullopt;
  const Size size{LeadingNumber(text).value_or(0), LeadingNumber(text.substr(cross + 1)).value_or(0)};
  const auto fits = [](int side) { return side >= kMinScreenSide && side <= kMaxScreenSide; };
  return fits(size.width) && fits(size.height) ? std::optional(size) : std::nullopt;
}

std::string HomeFolder() {
  if (std::string home = Variable("HOME"); !home.empty()) return home;
  const passwd* user = getpwuid(geteuid());
  return user ? user->pw_dir : "/";
}

std::string ConfigurationFolder() {
  const std::string folder = Variable("XDG_CONFIG_HOME");
  // An unset variable reads as empty, so this one test covers both that and a relative path.
  return folder.starts_with('/') ? folder : HomeFolder() + "/.config";
}

// user-dirs.dirs has lines such as XDG_DOCUMENTS_DIR="$HOME/Documents"; the last one holds.
std::string NamedDocumentsFolder() {
  constexpr std::string_view kAssignment = "XDG_DOCUMENTS_DIR=\"", kHome = "$HOME";
  // The variable is only the starting value; an assignment in the file replaces it.
  std::string folder = Variable("XDG_DOCUMENTS_DIR");
  std::ifstream lines(ConfigurationFolder() + "/user-dirs.dirs");
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(kAssignment)) continue;
    folder.clear();
    for (size_t i = kAssignment.size(); i < line.size() && line[i] != '"'; ++i) {
      // A backslash makes the next character literal, so an escaped quote does not end the value.
      if (line[i] == '\\' && i + 1 < line.size()) ++i;
      folder += line[i];
    }
  }
  // With the home folder /home/me, $HOME/Texts becomes /home/me/Texts. The name is replaced only
  // at the start.
  if (folder.starts_with(kHome)) folder.replace(0, kHome.size(), HomeFolder());
  return folder.starts_with('/') ? folder : HomeFolder() + "/Documents";
}

bool IsOwnFolder(const struct stat& status) { return S_ISDIR(status.st_mode) && status.st_uid == geteuid(); }

}  // namespace

DeviceModel DetectPlatform() {
  DeviceModel model;
  if (EqualNoCase(FromUtf8(Variable("FOLIVO2_EDITION")), u"smartphone"))
    model.kind = PlatformKind::Smartphone;
  const int depth = LeadingNumber(FromUtf8(Variable("FOLIVO2_DEPTH"))).value_or(0);
  if (depth == 8 || depth == 16) model.colourDepth = depth;
  model.screen = ParseScreen(FromUtf8(Variable("FOLIVO2_SCREEN")));
  return model;
}

Text ExecutablePath() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  // If the link cannot be read, the bare name is taken relative to the current folder.
  return PathFromHost(error ? "folivo2" : path.native());
}

Text DocumentsFolder() {
  const Text named = PathFromHost(NamedDocumentsFolder());
  return AsFolder(FolderExists(named) ? named : PathFromHost(HomeFolder()));
}

std::vector<Text> ProgramMenuFolders() {
  const std::string data = Variable("XDG_DATA_HOME");
  const std::string user = data.starts_with('/') ? data : HomeFolder() + "/.local/share";
  return {AsFolder(PathFromHost(user + "/applications")), AsFolder(PathFromHost("/usr/share/applications"))};
}

Text RegistryPath() { return PathFromHost(ConfigurationFolder() + "/folivo2/registry"); }

Text RuntimeFolder() {
  struct stat status {};
  const std::string session = Variable("XDG_RUNTIME_DIR");
  // stat follows a symbolic link here, whereas lstat below does not, so a link under the spare
  // name is refused.
  if (session.starts_with('/') && stat(session.c_str(), &status) == 0 && IsOwnFolder(status)) {
    return AsFolder(PathFromHost(session));
  }

  // Anyone may have taken this name first.
  const std::string spare = "/tmp/folivo2-" + std::to_string(geteuid());
  // The result is ignored because the folder may remain from an earlier run; the checks on owner
  // and mode decide.
  mkdir(spare.c_str(), S_IRWXU);
  const bool isPrivate = lstat(spare.c_str(), &status) == 0 && IsOwnFolder(status) &&
                         (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
  // An empty text tells the caller that there is no private folder.
  return isPrivate ? AsFolder(PathFromHost(spare)) : Text();
}

}  // namespace folivo
