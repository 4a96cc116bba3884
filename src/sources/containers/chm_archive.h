#pragma once

#include <memory>

#include "sources/book_file.h"

struct chmFile;

namespace folivo {

// A CHM file, open in chmlib. An entry's method is its section, and its offset the place in that.
class ChmArchive {
 public:
  // Nothing for a file that is no CHM or is not sound.
  [[nodiscard]] static std::optional<ChmArchive> Open(TextView path);

  // The ordinary files, without the format's own tables.
  [[nodiscard]] std::vector<ArchiveEntry> List() const;

  // Fills the whole buffer from a position in the entry. After a failure the archive must not be used
  // again: chmlib keeps a frame that it could not unpack as if it were good.
  [[nodiscard]] bool Read(const ArchiveEntry& entry, SourceOffset position, ByteSpan buffer) const;

 private:
  struct Closer {
    void operator()(chmFile* file) const;
  };

  ChmArchive(chmFile* file, uint64_t compressedLimit) : file_(file), compressedLimit_(compressedLimit) {}

  std::unique_ptr<chmFile, Closer> file_;
  uint64_t compressedLimit_;
};

}  // namespace folivo
