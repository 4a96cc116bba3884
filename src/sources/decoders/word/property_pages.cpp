#include "sources/decoders/word/property_pages.h"

#include <tuple>

#include "base/byte_reader.h"

namespace folivo {
namespace {

constexpr size_t kPageSize = 512;
constexpr size_t kPositionSize = 4;

// What a page stores for each run besides its position.
size_t EntrySize(PropertyPages::Kind kind, DecoderType version) {
  if (version == DecoderType::WordDos) return 2;
  if (kind == PropertyPages::Kind::Characters || version == DecoderType::Word2) return 1;
  return version == DecoderType::Word6 ? 7 : 13;
}

}  // namespace

PropertyPages::PropertyPages(Kind kind, const FileInformation& fib, const DocTables& tables,
                             DocStream document)
    : version_(fib.version),
      pageSize_(version_ == DecoderType::WordDos ? FileInformation::kDosPageSize : kPageSize),
      entrySize_(EntrySize(kind, version_)),
      document_(std::move(document)) {
  if (version_ != DecoderType::WordDos) {
    ReadBinTable(tables.Of(kind == Kind::Characters ? DocTable::CharBins : DocTable::ParaBins));
  } else if (kind == Kind::Characters) {
    ListDosPages((fib.textEnd + pageSize_ - 1) / pageSize_, fib.firstParagraphPage);
  } else {
    ListDosPages(fib.firstParagraphPage, fib.paragraphPagesEnd);
  }
}

void PropertyPages::ReadBinTable(ByteView bytes) {
  const bool longNumbers = version_ == DecoderType::Word97;
  const PositionTable table(bytes, longNumbers ? sizeof(uint32_t) : sizeof(uint16_t));
  for (size_t i = 0; i < table.Count(); ++i) {
    ByteReader entry(table.Entry(i));
    AddBin({table.Position(i), longNumbers ? entry.U32Le() : entry.U16Le()});
  }
}

void PropertyPages::ListDosPages(int64_t first, int64_t end) {
  for (int64_t page = first; page < end; ++page) {
    const auto start = document_.Read(page * pageSize_, kPositionSize);
    if (!start) break;
    AddBin({ByteReader(*start).U32Le(), page});
  }
}

// The first bin reaches back to the start of the stream, and one that is out of order is left out.
void PropertyPages::AddBin(Bin bin) {
  if (bins_.empty()) bin.start = 0;
  if (bins_.empty() || bin.start >= bins_.back().start) bins_.push_back(bin);
}

PropertyRun PropertyPages::FindRun(int64_t offset) {
  const auto next = std::ranges::upper_bound(bins_, offset, {}, &Bin::start);
  if (next == bins_.begin()) return {};
  PropertyRun run = FindInPage(FindPropertyPage(next - bins_.begin() - 1), offset);
  if (next != bins_.end()) run.end = std::min(run.end, next->start);
  return run;
}

ByteView PropertyPages::FindPropertyPage(size_t bin) {
  const CacheSlot& slot = cache_[bin % kCachedPages];
  if (slot.bin != bin) LoadPropertyPages(bin);
  return slot.page;
}

// Runs are asked for in the order of the text, so the pages that follow are read along.
void PropertyPages::LoadPropertyPages(size_t firstBin) {
  ReadQueue queue(document_);
  for (size_t bin = firstBin; bin < std::min(bins_.size(), firstBin + kPagesPerLoad); ++bin) {
    CacheSlot& slot = cache_[bin % kCachedPages];
    if (std::exchange(slot.bin, bin) == bin) continue;
    slot.page.assign(pageSize_, 0);
    queue.QueueStreamRead(bins_[bin].page * pageSize_, slot.page);
  }
  // A page that cannot be read stays one of no runs.
  std::ignore = queue.RunReadRequests();
}

// A page begins with the start of its first run and ends with the number of its runs. Word for DOS
// stores each run's end with its entry; later versions store all the ends, and then the entries.
PropertyRun PropertyPages::FindInPage(ByteView page, int64_t offset) const {
  const bool dos = version_ == DecoderType::WordDos;
  const size_t count =
      std::min<size_t>(page.back(), (page.size() - kPositionSize) / (kPositionSize + entrySize_));
  ByteReader reader(page);
  int64_t start = reader.U32Le();
  if (offset < start) return {.end = start};

  for (size_t i = 0; i < count; ++i) {
    const int64_t end = reader.U32Le();
    const size_t dosEntry = dos ? reader.U16Le() : 0;
    if (offset < end) {
      const size_t entry = dos ? dosEntry : reader.At((count + 1) * kPositionSize + i * entrySize_).U8();
      const size_t blockAt = dos ? kPositionSize + entry : entry * sizeof(uint16_t);
      return {start, end, entry == 0 ? ByteView() : reader.At(blockAt).TakeRest()};
    }
    start = end;
  }
  return {.start = start};
}

}  // namespace folivo
