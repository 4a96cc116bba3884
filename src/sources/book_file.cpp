/*
 * Opens a book file and reads it by position. OpenFile notes the file's size and identity, and
 * every read compares the file with them first, so that offsets are not applied to a different
 * file. A failed read gets one more attempt after a pause.
 */
#include "sources/book_file.h"

#include <algorithm>

#include "resources/document_texts.h"

namespace folivo {
namespace {

constexpr int kReopenDelayMs = 100;

}  // namespace

bool BookFile::OpenFile(TextView newPath, TextView newEntryName) {
  path = newPath;
  entryName = newEntryName;
  entries.clear();
  chmHasContents = false;
  readError = false;

  file_ = File::Open(path);
  // Offsets are 32-bit, so a file above 2147483647 bytes counts as not opened, and the cast below
  // cannot overflow.
  if (file_ && file_->Info().size > INT32_MAX) file_.reset();
  openedInfo_ = file_ ? file_->Info() : FileInfo();
  fileSize = static_cast<int32_t>(openedInfo_.size);
  return file_.has_value();
}

bool BookFile::EnsureFileOpen() {
  if (!file_) file_ = File::Open(path);
  // The offsets that have been collected mean nothing in another file, or in one of another size.
  if (file_ && (file_->Info().size != fileSize || file_->Info().identity != openedInfo_.identity ||
                !file_->IsStillThere())) {
    file_.reset();
  }
  return file_.has_value();
}

std::optional<size_t> BookFile::ReadAt(int64_t position, ByteSpan buffer) {
  if (position < 0 || position >= fileSize) return std::nullopt;
  buffer = buffer.first(std::min<size_t>(buffer.size(), fileSize - position));
  // The buffer is already cut to the end of the file, so a shorter count is a failure.
  const auto read = [&] { return EnsureFileOpen() && file_->ReadAt(position, buffer) == buffer.size(); };
  if (read()) return buffer.size();

  const BusyScope busy(*this);
  clock.Sleep(kReopenDelayMs);
  // Dropping the file makes EnsureFileOpen open the path anew and repeat its comparison.
  file_.reset();
  if (read()) return buffer.size();
  return std::nullopt;
}

Bytes BookFile::Read(int64_t position, size_t count) {
  // The allocation is bounded by fileSize, however large the count, and is empty for a position
  // past the end.
  Bytes bytes(std::min<size_t>(count, std::clamp<int64_t>(fileSize - position, 0, fileSize)));
  bytes.resize(ReadAt(position, bytes).value_or(0));
  return bytes;
}

bool BookFile::AskToRetry() const {
  return !unattended && onAsk(DocumentTexts::readError, MessageKind::Question);
}

}  // namespace folivo
