/*
 * Maps positions in a stream to places in the file. Append builds the rows, ExtentsOf searches
 * them, and both DocStream::Read and ReadQueue work on the extents it returns.
 */
#include "sources/decoders/word/doc_stream.h"

#include <algorithm>
#include <utility>

namespace folivo {

DocStream DocStream::WholeFile(BookStream& file) {
  DocStream stream(file);
  stream.Append({0, file.size});
  return stream;
}

void DocStream::Append(Extent extent) {
  const int64_t length = std::min(extent.length, file_->size - extent.fileOffset);
  if (length <= 0) return;
  // Computed before the pop below, which changes Size(). Stretches that touch in the file merge:
  // {0, 512} and then {512, 512} leave the single row {1024, 1024}.
  const Row row{Size() + length, extent.fileOffset + length};
  if (!rows_.empty() && rows_.back().fileEnd == extent.fileOffset) rows_.pop_back();
  rows_.push_back(row);
}

std::vector<DocStream::Extent> DocStream::ExtentsOf(int64_t position, int64_t length) const {
  std::vector<Extent> extents;
  if (!Holds(position, length)) return extents;
  const int64_t end = position + length;
  // Finds the first row that ends after the position: with ends at 512 and 1024, position 512
  // belongs to the second.
  for (auto row = std::ranges::upper_bound(rows_, position, {}, &Row::end); position < end; ++row) {
    extents.push_back({row->fileEnd - (row->end - position), std::min(row->end, end) - position});
    position = row->end;
  }
  return extents;
}

std::optional<Bytes> DocStream::Read(int64_t position, int64_t length) const {
  Bytes bytes;
  for (const Extent& extent : ExtentsOf(position, length)) {
    const Bytes part = file_->Read(extent.fileOffset, extent.length);
    bytes.insert(bytes.end(), part.begin(), part.end());
  }
  if (std::ssize(bytes) != length) return std::nullopt;
  return bytes;
}

void ReadQueue::QueueStreamRead(int64_t position, ByteSpan destination) {
  for (const DocStream::Extent& extent : stream_.ExtentsOf(position, std::ssize(destination))) {
    requests_.push_back({extent.fileOffset, destination.first(extent.length)});
    destination = destination.subspan(extent.length);
  }
  // A range outside the stream has no extents, so its destination is left over.
  failed_ |= !destination.empty();
}

bool ReadQueue::RunReadRequests() {
  std::ranges::sort(requests_, {}, &Request::fileOffset);
  // Both exchanges reset the queue, so it can be used again.
  for (const Request& request : std::exchange(requests_, {})) {
    failed_ |= stream_.File().ReadAt(request.fileOffset, request.destination) != request.destination.size();
  }
  return !std::exchange(failed_, false);
}

}  // namespace folivo
