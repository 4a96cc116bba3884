#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "base/text.h"

namespace folivo {

// Owns a descriptor of the operating system.
class Descriptor {
 public:
  explicit Descriptor(int number = -1) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }
  ~Descriptor();

  [[nodiscard]] int Number() const { return number_; }
  explicit operator bool() const { return number_ >= 0; }

 private:
  int number_;
};

struct FileInfo {
  int64_t size = 0;
  int64_t modifiedNanoseconds = 0;  // since 1970
  uint64_t identity = 0;            // changes when another file takes the name
  bool isFolder = false;

  bool operator==(const FileInfo&) const = default;
};

struct FolderEntry {
  Text name;
  FileInfo info;
};

// A regular file, open for reading. Folders, pipes and devices do not open.
class File {
 public:
  [[nodiscard]] static std::optional<File> Open(TextView path);

  // As it was when the file was opened.
  [[nodiscard]] const FileInfo& Info() const { return info_; }
  // False once the file has been removed, replaced by another under its name, or has changed its size.
  [[nodiscard]] bool IsStillThere() const;

  // The number of bytes read, which is short only at the end of the file.
  [[nodiscard]] std::optional<size_t> ReadAt(int64_t position, ByteSpan buffer) const;

 private:
  File(Descriptor descriptor, const FileInfo& info) : descriptor_(std::move(descriptor)), info_(info) {}

  Descriptor descriptor_;
  FileInfo info_;
};

// Writes a file whole: into a temporary file beside it, which Commit flushes and renames over it,
// keeping its mode and following a symbolic link. The file is the old one or the new one, whatever
// happens. A failure at any step is remembered and makes Commit fail.
class FileReplacement {
 public:
  explicit FileReplacement(TextView path);
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement();

  [[nodiscard]] bool Ok() const { return ok_; }
  [[nodiscard]] int64_t Size() const { return size_; }
  void Write(ByteView bytes);
  // Writes what the file holds now, if it exists: the first step of appending to it.
  void WriteOldContents();
  void WriteAt(int64_t position, ByteView bytes);
  [[nodiscard]] bool Commit();

 private:
  std::string target_;
  std::string temporary_;  // empty when there is none to remove
  Descriptor descriptor_;
  int64_t size_ = 0;
  bool ok_ = false;
};

// Removes what a FileReplacement in a process that has since died, as by a crash, left in the folder.
void RemoveLeftTemporaries(TextView folder);

// Nothing when the file cannot be read or is larger than maxSize.
[[nodiscard]] std::optional<Bytes> ReadWholeFile(TextView path, size_t maxSize);
[[nodiscard]] bool WriteWholeFile(TextView path, ByteView bytes);

// Follows symbolic links; nothing for one that dangles.
[[nodiscard]] std::optional<FileInfo> GetFileInfo(TextView path);
[[nodiscard]] bool FileExists(TextView path);
[[nodiscard]] bool FolderExists(TextView path);

// True only when it is certain that nothing has the name, as opposed to its being unreadable.
[[nodiscard]] bool IsMissing(TextView path);
// As IsMissing, but a symbolic link takes the name even when it dangles.
[[nodiscard]] bool IsNameFree(TextView path);

// The files and folders in a folder, in no particular order; nothing when it cannot be read.
[[nodiscard]] std::optional<std::vector<FolderEntry>> ListFolder(TextView folder);

// True when the folder exists afterwards. Its parent must exist.
bool CreateFolder(TextView folder);
[[nodiscard]] bool RemoveFile(TextView path);
[[nodiscard]] bool RemoveEmptyFolder(TextView folder);

// For tests of what a failing disk does: every operation on a file is first shown to the hook, which
// makes it fail by returning false. The hook may be called from any thread.
enum class FileOperation {
  Open,
  Read,
  Inspect,
  List,
  CreateFolder,
  Remove,
  CreateTemporary,
  Write,
  Flush,
  Rename
};

struct FileCall {
  FileOperation operation;
  std::string_view path;    // a host path; empty for a read of an open file
  std::string_view target;  // where a rename goes
  int64_t position = 0;     // of a write
  ByteView bytes;           // that a write was given
};

using FileHook = std::function<bool(const FileCall&)>;
// Set it only while no other thread works on files; an empty hook ends it.
void SetFileHook(FileHook hook);

// A hook for the commonest case, what a full or failing disk can make fail: reading a file, and the
// steps of writing one whole. From now on the step fails once it has worked `successes` times, until
// the fault is cleared. Fired tells whether it has failed since it was set.
enum class FileStep : uint8_t { Read, Create, Write, Flush, Rename };
void SetFileFault(FileStep step, int successes);
void ClearFileFault();
[[nodiscard]] bool FileFaultFired();

}  // namespace folivo
