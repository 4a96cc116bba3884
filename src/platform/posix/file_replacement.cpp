/*
 * Replaces a file in one step, so that its path leads to either the old contents or the new.
 * FileReplacement writes a temporary file beside the target; Commit flushes it and renames it over
 * the target, and the destructor removes it if that did not happen. The first failure clears ok_,
 * after which writes do nothing and Commit returns false. Temporary names carry the number of
 * their process, by which RemoveLeftTemporaries recognises what an ended process left behind.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>
#include <tuple>

#include "base/unicode.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/posix/file_hook.h"

namespace folivo {
namespace {

namespace fs = std::filesystem;

// The file that a path leads to, which need not exist yet.
fs::path FollowLinks(fs::path path) {
  // The limit ends a circle of links.
  constexpr int kMaxLinks = 40;
  for (int i = 0; i < kMaxLinks; ++i) {
    std::error_code notALink;
    const fs::path target = fs::read_symlink(path, notALink);
    if (notALink) break;
    // A relative target counts from the link's folder, while an absolute one replaces the whole
    // path. Without following links, the rename would replace the link instead of the file.
    path = path.parent_path() / target;
  }
  return path;
}

constexpr std::string_view kTemporaryPrefix = ".folivo2-", kTemporarySuffix = ".tmp";

fs::path TemporaryBeside(const fs::path& target) {
  static std::atomic<unsigned> serial;
  // The name must be in the target's folder because a rename cannot cross file systems. The serial
  // keeps replacements within one process apart.
  return target.parent_path() / (std::string(kTemporaryPrefix) + std::to_string(getpid()) + "-" +
                                 std::to_string(serial++) + std::string(kTemporarySuffix));
}

Descriptor CreateExclusive(const std::string& name, mode_t mode) {
  if (!Permitted({FileOperation::CreateTemporary, name})) return Descriptor();
  // O_EXCL fails with EEXIST if the name is taken, even by a link, so nothing that exists is
  // overwritten.
  return Descriptor(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
}

bool Flush(const std::string& name, int descriptor) {
  return Permitted({FileOperation::Flush, name}) && fsync(descriptor) == 0;
}

bool Rename(const std::string& from, const std::string& to) {
  return Permitted({FileOperation::Rename, from, to}) && std::rename(from.c_str(), to.c_str()) == 0;
}

// The process that wrote a temporary file, when the name is one of ours.
std::optional<pid_t> WriterOf(std::string_view name) {
  if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) return std::nullopt;
  // For .folivo2-123-0.tmp this leaves 123-0, whose first number is the process.
  name =
      name.substr(kTemporaryPrefix.size(), name.size() - kTemporaryPrefix.size() - kTemporarySuffix.size());
  const size_t dash = name.find('-');
  const std::string_view pid = name.substr(0, dash), serial = dash == name.npos ? "" : name.substr(dash + 1);
  const auto isNumber = [](std::string_view digits) {
    // At most nine digits, so that the number fits a pid_t.
    return !digits.empty() && digits.size() < 10 && digits.find_first_not_of("0123456789") == digits.npos;
  };
  if (!isNumber(pid) || !isNumber(serial)) return std::nullopt;
  return static_cast<pid_t>(std::stol(std::string(pid)));
}

// Signal 0 only asks whether the process exists. An error other than ESRCH, such as EPERM for
// another user's process, means that it does.
bool IsRunning(pid_t pid) { return kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

FileReplacement::FileReplacement(TextView path) : target_(FollowLinks(HostPath(path))) {
  struct stat old {};
  if (!Permitted({FileOperation::Inspect, target_})) return;
  const bool exists = stat(target_.c_str(), &old) == 0;
  // A rename needs rights only to the folder and would replace even a read-only file, so write
  // access to the old file is checked here.
  if (exists ? !S_ISREG(old.st_mode) || access(target_.c_str(), W_OK) != 0 : errno != ENOENT) return;

  const mode_t mode = exists ? old.st_mode & 0777 : 0666;
  std::string name;
  do {
    name = TemporaryBeside(target_);
    descriptor_ = CreateExclusive(name, mode);
  } while (!descriptor_ && errno == EEXIST);
  if (!descriptor_) return;

  // Set only once the file is created, so the destructor never unlinks a file that another process
  // made.
  temporary_ = name;
  ok_ = true;
  // This undoes the umask. It fails on file systems without modes, which is no loss.
  if (exists) fchmod(descriptor_.Number(), mode);
}

FileReplacement::~FileReplacement() {
  if (!temporary_.empty()) unlink(temporary_.c_str());
}

void FileReplacement::Write(ByteView bytes) { WriteAt(size_, bytes); }

// Appends the target's present contents to what has been written so far. A target that does not
// exist counts as empty, not as a failure.
void FileReplacement::WriteOldContents() {
  if (!ok_) return;
  const Descriptor old(Permitted({FileOperation::Open, target_})
                           ? open(target_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)
                           : -1);
  if (!old) {
    ok_ = errno == ENOENT;
    return;
  }

  Bytes buffer(64 << 10);
  while (ok_) {
    const ssize_t count =
        Permitted({FileOperation::Read, {}}) ? read(old.Number(), buffer.data(), buffer.size()) : -1;
    if (count == 0) break;
    if (count > 0) {
      Write(ByteView(buffer).first(count));
    } else if (errno != EINTR) {
      ok_ = false;
    }
  }
}

void FileReplacement::WriteAt(int64_t position, ByteView bytes) {
  // The hook is asked once for the whole write, not for each part that pwrite takes.
  if (ok_ && !bytes.empty() && !Permitted({FileOperation::Write, temporary_, {}, position, bytes}))
    ok_ = false;
  while (ok_ && !bytes.empty()) {
    const ssize_t count = pwrite(descriptor_.Number(), bytes.data(), bytes.size(), position);
    if (count > 0) {
      // pwrite may take only a part: if 60 of 100 bytes are written, the loop goes on with the
      // other 40, 60 further on.
      bytes = bytes.subspan(count);
      position += count;
    } else if (count == 0 || errno != EINTR) {
      ok_ = false;
    }
  }
  // Writing over an earlier part does not move the end: after 100 bytes, 10 bytes at position 0
  // leave size_ at 100.
  size_ = std::max(size_, position);
}

bool FileReplacement::Commit() {
  const bool replaced =
      std::exchange(ok_, false) && Flush(temporary_, descriptor_.Number()) && Rename(temporary_, target_);
  if (replaced) temporary_.clear();
  return replaced;
}

void RemoveLeftTemporaries(TextView folder) {
  for (const FolderEntry& entry : ListFolder(folder).value_or(std::vector<FolderEntry>())) {
    const auto writer = WriterOf(ToUtf8(entry.name));  // ours are plain ASCII
    // This process's own temporaries may still be in use, as may those of any running process.
    if (writer && *writer != getpid() && !entry.info.isFolder && !IsRunning(*writer))
      std::ignore = RemoveFile(AsFolder(folder) + entry.name);
  }
}

bool WriteWholeFile(TextView path, ByteView bytes) {
  FileReplacement file(path);
  file.Write(bytes);
  return file.Commit();
}

}  // namespace folivo
