/*
 * Opens, reads, inspects, lists and removes files through POSIX calls, and holds the hook that can
 * make such calls fail. Paths arrive in the program's form and go through HostPath before they
 * reach the system. Operations ask Permitted first, and a refusal leaves by the same way as a
 * failing system call, with errno set to EIO.
 */
#include "platform/file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/path.h"
#include "platform/posix/file_hook.h"

namespace folivo {

namespace file_hook {

// Permitted reads this flag first, so without a hook a file operation costs one relaxed load more.
std::atomic<bool> installed = false;

namespace {
FileHook& Hook() {
  static FileHook hook;
  return hook;
}
}  // namespace

bool Allows(const FileCall& call) {
  if (Hook()(call)) return true;
  errno = EIO;
  return false;
}

}  // namespace file_hook

void SetFileHook(FileHook hook) {
  // The flag is down while the hook is exchanged and goes up again only for a hook that is not
  // empty, because Allows calls it without a check.
  file_hook::installed = false;
  file_hook::Hook() = std::move(hook);
  file_hook::installed = static_cast<bool>(file_hook::Hook());
}

namespace {

FileInfo InfoOf(const struct stat& status) {
  constexpr uint64_t kNanosecondsPerSecond = 1'000'000'000;
  // Unsigned, because a file may claim a date that does not fit.
  const uint64_t modified = status.st_mtim.tv_sec * kNanosecondsPerSecond + status.st_mtim.tv_nsec;
  return {status.st_size, static_cast<int64_t>(modified), status.st_ino, S_ISDIR(status.st_mode)};
}

}  // namespace

Descriptor::~Descriptor() {
  if (number_ >= 0) close(number_);
}

std::optional<File> File::Open(TextView path) {
  const std::string host = HostPath(path);
  if (!Permitted({FileOperation::Open, host})) return std::nullopt;
  // Without O_NONBLOCK, opening a named pipe would wait for a writer.
  Descriptor descriptor(open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  struct stat status {};
  // The check is made on the open descriptor, not the path, so it holds for the very file that
  // will be read. Folders, pipes and devices are refused.
  if (!descriptor || fstat(descriptor.Number(), &status) != 0 || !S_ISREG(status.st_mode))
    return std::nullopt;
  return File(std::move(descriptor), InfoOf(status));
}

bool File::IsStillThere() const {
  struct stat status {};
  if (!Permitted({FileOperation::Inspect, {}}) || fstat(descriptor_.Number(), &status) != 0) return false;
  const FileInfo now = InfoOf(status);
  // The open file stays readable after it is deleted or replaced, but its link count falls to 0. A
  // changed size also counts as gone; a changed date does not.
  return status.st_nlink > 0 && now.size == info_.size && now.identity == info_.identity;
}

// Returns fewer bytes than asked only at the end of the file: 20 bytes from position 90 of a
// 100-byte file give 10. pread leaves the descriptor's own offset alone, so reads do not disturb
// each other.
std::optional<size_t> File::ReadAt(int64_t position, ByteSpan buffer) const {
  if (!Permitted({FileOperation::Read, {}})) return std::nullopt;
  size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t count = pread(descriptor_.Number(), &buffer[done], buffer.size() - done, position + done);
    if (count == 0) break;
    if (count > 0) {
      done += count;
    } else if (errno != EINTR) {
      return std::nullopt;
    }
  }
  return done;
}

std::optional<Bytes> ReadWholeFile(TextView path, size_t maxSize) {
  const auto file = File::Open(path);
  if (!file || std::cmp_greater(file->Info().size, maxSize)) return std::nullopt;
  Bytes bytes(file->Info().size);
  // A file that has shrunk since it was opened gives a short count, so the caller gets the whole
  // contents or nothing.
  if (file->ReadAt(0, bytes) != bytes.size()) return std::nullopt;
  return bytes;
}

std::optional<FileInfo> GetFileInfo(TextView path) {
  const std::string host = HostPath(path);
  struct stat status {};
  if (!Permitted({FileOperation::Inspect, host}) || stat(host.c_str(), &status) != 0) return std::nullopt;
  return InfoOf(status);
}

bool FileExists(TextView path) {
  const auto info = GetFileInfo(path);
  return info && !info->isFolder;
}

bool FolderExists(TextView path) {
  const auto info = GetFileInfo(path);
  return info && info->isFolder;
}

// False also when the system cannot tell, for instance for lack of permission, so a false result
// does not mean that the file exists.
bool IsMissing(TextView path) {
  const std::string host = HostPath(path);
  struct stat status {};
  return Permitted({FileOperation::Inspect, host}) && stat(host.c_str(), &status) != 0 &&
         (errno == ENOENT || errno == ENOTDIR);
}

bool IsNameFree(TextView path) {
  const std::string host = HostPath(path);
  struct stat status {};
  // lstat sees a dangling link itself: its name is not free, although IsMissing holds for it.
  return Permitted({FileOperation::Inspect, host}) && lstat(host.c_str(), &status) != 0 && errno == ENOENT;
}

std::optional<std::vector<FolderEntry>> ListFolder(TextView folder) {
  const auto closeListing = [](DIR* listing) { closedir(listing); };
  const std::string host = HostPath(folder);
  if (!Permitted({FileOperation::List, host})) return std::nullopt;
  const std::unique_ptr<DIR, decltype(closeListing)> listing(opendir(host.c_str()));
  if (!listing) return std::nullopt;

  std::vector<FolderEntry> entries;
  while (const dirent* entry = readdir(listing.get())) {
    const std::string_view name = entry->d_name;
    struct stat status {};
    // Links are followed: a link to a file is listed under its own name with the file's size and
    // date, and a dangling one is left out.
    if (name == "." || name == ".." || fstatat(dirfd(listing.get()), entry->d_name, &status, 0) != 0)
      continue;
    if (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode))
      entries.push_back({NameFromHost(name), InfoOf(status)});
  }
  return entries;
}

bool CreateFolder(TextView folder) {
  // The trailing separator makes HostPath match folders only, so a file whose name differs just in
  // case is not taken for the folder.
  const std::string host = HostPath(AsFolder(folder));
  // A folder that exists already counts as success.
  return (Permitted({FileOperation::CreateFolder, host}) && mkdir(host.c_str(), 0777) == 0) ||
         FolderExists(folder);
}

bool RemoveFile(TextView path) {
  const std::string host = HostPath(path);
  return Permitted({FileOperation::Remove, host}) && unlink(host.c_str()) == 0;
}

bool RemoveEmptyFolder(TextView folder) {
  const std::string host = HostPath(folder);
  return Permitted({FileOperation::Remove, host}) && rmdir(host.c_str()) == 0;
}

}  // namespace folivo
