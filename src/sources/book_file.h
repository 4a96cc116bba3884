#pragma once

#include <atomic>
#include <optional>
#include <vector>

#include "base/slot.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "platform/message_kind.h"

namespace folivo {

// A place in a book file, an entry or a decoded source. Larger files are not read.
using SourceOffset = int32_t;

struct ArchiveEntry {
  Text name;  // with a leading backslash, and backslashes as separators
  int32_t size = 0;
  SourceOffset offset = 0;
  int32_t packedSize = 0;  // 0 where the container does not tell it
  int32_t method = 0;
};

// What a container needs of a book: its file, its entries, and a way to report a failed read.
class BookFile {
 public:
  explicit BookFile(Clock& clock) : clock(clock) {}

  // Opens the file at this path in place of the current one and forgets the entries.
  [[nodiscard]] bool OpenFile(TextView newPath, TextView newEntryName = {});
  void CloseFile() { file_.reset(); }

  // The name of the entry being read, or else the path of the file.
  [[nodiscard]] TextView SourceName() const { return entryName.empty() ? path : entryName; }

  // As the file was when it was opened.
  [[nodiscard]] const FileInfo& OpenedInfo() const { return openedInfo_; }

  // Fills the buffer as far as fileSize allows and returns the count. When the read fails, the
  // storage may have been taken out and put back, so the file is opened again, once.
  [[nodiscard]] std::optional<size_t> ReadAt(int64_t position, ByteSpan buffer);

  // Up to count bytes: fewer at the end of the file, none when they cannot be read.
  [[nodiscard]] Bytes Read(int64_t position, size_t count);

  // Asks whether a failed read should be tried again.
  [[nodiscard]] bool AskToRetry() const;

  Clock& clock;
  Slot<void(bool on)> onBusy;                         // nests
  Slot<bool(TextView text, MessageKind kind)> onAsk;  // true for OK
  Text dataFolder;

  Text path;
  Text entryName;  // the entry being read; empty for a plain file
  int32_t fileSize = 0;
  std::vector<ArchiveEntry> entries;
  bool chmHasContents = false;

  // Sticky until the next OpenFile: every stream read fails and scans stop.
  std::atomic<bool> readError = false;

  // Set while a thread other than the interface's reads the book. No slot is called then, and a
  // read that keeps failing sets readError without a question.
  std::atomic<bool> unattended = false;

 private:
  [[nodiscard]] bool EnsureFileOpen();

  std::optional<File> file_;
  FileInfo openedInfo_;
};

// Shows the wait cursor for as long as it lives.
class BusyScope {
 public:
  explicit BusyScope(const BookFile& book) : book_(book), shown_(!book.unattended) {
    if (shown_) book_.onBusy(true);
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
  ~BusyScope() {
    if (shown_) book_.onBusy(false);
  }

 private:
  const BookFile& book_;
  bool shown_;
};

}  // namespace folivo
