#pragma once

#include "sources/decoders/word/doc_stream.h"

namespace folivo {

// A compound (OLE) file: a small file system of named streams, which holds the documents of Word 6 and later.
class CompoundFile {
 public:
  static constexpr std::string_view kSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

  [[nodiscard]] static std::optional<CompoundFile> OpenCompoundFile(BookStream& file);

  // A stream of the root folder, found as FindByName finds it; nothing when there is none or its chain
  // of sectors is damaged.
  [[nodiscard]] std::optional<DocStream> FindCompoundEntry(TextView name) const;

 private:
  // Sectors of one size, and for each the number of the next one of its stream.
  struct SectorSpace {
    DocStream sectors;
    int64_t sectorSize = 0;
    std::vector<int32_t> next;

    // Follows a chain to its end, or until it has given the size.
    [[nodiscard]] std::optional<DocStream> Chain(int32_t first, int64_t size = INT64_MAX) const;
    [[nodiscard]] std::optional<Bytes> ReadChain(int32_t first) const;
  };

  struct Entry {
    Text name;
    bool isStream;
    uint32_t left, right, child;
    int32_t firstSector;
    uint32_t size;
  };

  explicit CompoundFile(BookStream& file) : regular_{DocStream(file)}, mini_{DocStream(file)} {}

  [[nodiscard]] bool ReadDirectory(int32_t firstSector);
  [[nodiscard]] bool ReadMiniStream(int32_t firstTableSector);
  // In the order of the walk through the root folder's tree.
  [[nodiscard]] std::vector<const Entry*> StreamsInRoot() const;

  SectorSpace regular_;
  SectorSpace mini_;  // lies inside the root entry's stream
  uint32_t miniStreamCutoff_ = 0;
  std::vector<Entry> directory_;
};

}  // namespace folivo
