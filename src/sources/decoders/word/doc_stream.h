#pragma once

#include <vector>

#include "sources/book_stream.h"

namespace folivo {

// A stream of a Word file: stretches of the file laid end to end, so that it is read by position
// without walking a chain of sectors.
class DocStream {
 public:
  struct Extent {
    int64_t fileOffset;
    int64_t length;
  };

  // Empty.
  explicit DocStream(BookStream& file) : file_(&file) {}
  [[nodiscard]] static DocStream WholeFile(BookStream& file);

  // What lies beyond the end of the file is left out.
  void Append(Extent extent);

  [[nodiscard]] int64_t Size() const { return rows_.empty() ? 0 : rows_.back().end; }
  [[nodiscard]] bool Holds(int64_t position, int64_t length) const {
    return position >= 0 && length >= 0 && length <= Size() - position;
  }

  // Where in the file a range lies; nowhere unless the stream holds all of it.
  [[nodiscard]] std::vector<Extent> ExtentsOf(int64_t position, int64_t length) const;

  // All of the bytes, or nothing.
  [[nodiscard]] std::optional<Bytes> Read(int64_t position, int64_t length) const;

  [[nodiscard]] BookStream& File() const { return *file_; }

 private:
  struct Row {
    int64_t end;      // in the stream
    int64_t fileEnd;  // the same place in the file
  };

  BookStream* file_;
  std::vector<Row> rows_;
};

// Collects reads from a stream and issues them in file order: going back is dear in a packed book.
class ReadQueue {
 public:
  explicit ReadQueue(const DocStream& stream) : stream_(stream) {}

  void QueueStreamRead(int64_t position, ByteSpan destination);

  // False when a read fell outside the stream or came short. The others are done all the same.
  [[nodiscard]] bool RunReadRequests();

 private:
  struct Request {
    int64_t fileOffset;
    ByteSpan destination;
  };

  const DocStream& stream_;
  std::vector<Request> requests_;
  bool failed_ = false;
};

}  // namespace folivo
