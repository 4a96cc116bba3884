/*
 * Builds a compound file, the container of old Word documents, from named streams. The directory
 * sectors are reserved first so that they start at sector 0, and the streams, the mini stream and
 * its table follow as chains. AddFat comes last among the sectors, because its table has to cover
 * all of them and itself. The header and the real directory entries are then written in front, in
 * place of the reserved bytes.
 */
#include "support/word/compound_file_builder.h"

#include <ranges>

#include "base/byte_writer.h"
#include "sources/decoders/word/compound_file.h"
#include "support/containers/packing.h"

namespace folivo {
namespace {

constexpr uint32_t kFree = -1, kEndOfChain = -2, kFatSector = -3, kDifatSector = -4;
constexpr size_t kCutoff = 4096, kMiniShift = 6, kEntrySize = 128, kHeaderFatSectors = 109;

Bytes NumberBytes(const std::vector<uint32_t>& numbers) {
  ByteWriter out;
  for (const uint32_t number : numbers) out.U32Le(number);
  return out.Release();
}

struct Sectors {
  size_t size;
  ByteWriter data;
  std::vector<uint32_t> next;

  uint32_t Add(ByteView bytes, uint32_t following) {
    data.Put(bytes).Zeros(size - bytes.size());
    next.push_back(following);
    return next.size() - 1;
  }

  // Returns the first sector.
  uint32_t AddChain(ByteView bytes) {
    const std::vector<ByteView> pieces = Pieces(bytes, size);
    uint32_t following = kEndOfChain;
    // Added from the last piece to the first, so that each sector's successor is already known.
    // Three pieces added when 5 sectors exist become 5 (the last), 6 and 7, and 7 is returned.
    for (const ByteView piece : std::views::reverse(pieces)) following = Add(piece, following);
    return following;
  }
};

Bytes Entry(TextView name, uint8_t type, uint32_t right, uint32_t child, uint32_t firstSector, size_t size) {
  ByteWriter out;
  // The length counts bytes with the closing zero, which the padding supplies, so a name can have
  // at most 31 characters.
  out.Utf16Le(name)
      .PadTo(64)
      .U16Le(2 * name.size() + 2)
      .U8(type)
      .U8(1)
      .U32Le(kFree)
      .U32Le(right)
      .U32Le(child);
  return out.PadTo(116).U32Le(firstSector).U64Le(size).Release();
}

// Appends the table that describes the sectors and itself, and returns the sectors of the table.
std::vector<uint32_t> AddFat(Sectors& sectors, uint32_t& firstDifatSector) {
  const size_t perSector = sectors.size / sizeof(uint32_t);
  // Two entries of each table sector are held back for the table's own sectors: at 128 entries a
  // sector, 125 sectors need one and 126 need two.
  const size_t fatCount = sectors.next.size() / (perSector - 2) + 1;
  const size_t difatCount =
      (std::max(fatCount, kHeaderFatSectors) - kHeaderFatSectors + perSector - 2) / (perSector - 1);
  std::vector<uint32_t> fat = sectors.next;
  // Entry n describes sector n, so this order must match the one in which the sectors are added
  // below.
  fat.insert(fat.end(), fatCount, kFatSector);
  fat.insert(fat.end(), difatCount, kDifatSector);
  fat.resize(fatCount * perSector, kFree);

  std::vector<uint32_t> fatSectors;
  const Bytes fatBytes = NumberBytes(fat);
  for (const ByteView piece : Pieces(fatBytes, sectors.size))
    fatSectors.push_back(sectors.Add(piece, kFatSector));
  fatSectors.resize(kHeaderFatSectors + difatCount * (perSector - 1), kFree);

  firstDifatSector = kEndOfChain;
  for (size_t i = difatCount; i-- > 0;) {
    const auto first = fatSectors.begin() + kHeaderFatSectors + i * (perSector - 1);
    std::vector<uint32_t> listed(first, first + perSector - 1);
    listed.push_back(firstDifatSector);
    firstDifatSector = sectors.Add(NumberBytes(listed), kDifatSector);
  }
  fatSectors.resize(fatCount);
  return fatSectors;
}

}  // namespace

Bytes BuildCompoundFile(const std::vector<CompoundStream>& streams, int sectorShift) {
  Sectors sectors{size_t{1} << sectorShift};
  Sectors mini{1 << kMiniShift};
  const size_t directorySectors = ((streams.size() + 1) * kEntrySize + sectors.size - 1) / sectors.size;
  for (uint32_t i = 1; i <= directorySectors; ++i) sectors.Add({}, i < directorySectors ? i : kEndOfChain);

  ByteWriter entries;
  for (uint32_t i = 1; const auto& [name, data] : streams) {
    const uint32_t first = (data.size() < kCutoff ? mini : sectors).AddChain(data);
    entries.Put(Entry(name, 2, i < streams.size() ? i + 1 : kFree, kFree, first, data.size()));
    ++i;
  }
  // The mini stream hangs on the root entry and is stored only now, when all small streams are in
  // it.
  const Bytes root = Entry(u"Root Entry", 5, kFree, 1, sectors.AddChain(mini.data.View()), mini.data.Size());
  const uint32_t firstMiniFatSector = sectors.AddChain(NumberBytes(mini.next));
  uint32_t firstDifatSector = 0;
  std::vector<uint32_t> fatSectors = AddFat(sectors, firstDifatSector);

  ByteWriter out;
  out.Chars(CompoundFile::kSignature).PadTo(24).U16Le(0x3E).U16Le(sectorShift == 9 ? 3 : 4).U16Le(0xFFFE);
  out.U16Le(sectorShift).U16Le(kMiniShift).PadTo(44).U32Le(fatSectors.size()).U32Le(0);
  out.PadTo(56).U32Le(kCutoff).U32Le(firstMiniFatSector).PadTo(68).U32Le(firstDifatSector);
  // Done after the count is written, since this pads or cuts the list to the 109 numbers that the
  // header holds.
  fatSectors.resize(kHeaderFatSectors, kFree);
  out.PadTo(76).Put(NumberBytes(fatSectors)).PadTo(sectors.size);
  out.Put(root).Put(entries.View());
  // The reserved directory bytes are skipped here; with one stream, 256 bytes of entries replace
  // 256 of the zeros.
  return out.Put(sectors.data.View().subspan(root.size() + entries.Size())).Release();
}

}  // namespace folivo
