#pragma once

#include "sources/decoders/word/file_information.h"

namespace folivo {

// A stretch of the document's stream and the block of its properties, which is empty when it has none.
struct PropertyRun {
  int64_t start = 0;
  int64_t end = INT64_MAX;
  ByteView block;  // with the rest of its page; good until the next look-up
};

// The formatted disk pages (FKPs) of either the characters or the paragraphs of a document: each
// divides a stretch of the stream into runs, and a bin table tells which page covers which stretch.
class PropertyPages {
 public:
  enum class Kind { Characters, Paragraphs };

  PropertyPages(Kind kind, const FileInformation& fib, const DocTables& tables, DocStream document);

  // Always a run that holds the offset: what no page covers is a run without properties.
  [[nodiscard]] PropertyRun FindRun(int64_t offset);

 private:
  static constexpr size_t kCachedPages = 32;
  static constexpr size_t kPagesPerLoad = 17;

  struct Bin {
    int64_t start;
    int64_t page;
  };
  struct CacheSlot {
    std::optional<size_t> bin;
    Bytes page;
  };

  void ReadBinTable(ByteView bytes);
  void ListDosPages(int64_t first, int64_t end);
  void AddBin(Bin bin);

  [[nodiscard]] ByteView FindPropertyPage(size_t bin);
  void LoadPropertyPages(size_t firstBin);
  [[nodiscard]] PropertyRun FindInPage(ByteView page, int64_t offset) const;

  DecoderType version_;
  size_t pageSize_;
  size_t entrySize_;
  DocStream document_;
  std::vector<Bin> bins_;
  std::array<CacheSlot, kCachedPages> cache_;  // a bin's page can only be in the slot of its number
};

}  // namespace folivo
