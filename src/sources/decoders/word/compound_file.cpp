/*
 * Opens a compound file and turns its sector chains into DocStreams that read straight from the
 * file. The steps build on each other: the header locates the allocation table, the table makes
 * chains of regular sectors readable, and those hold the directory and the table of mini sectors.
 * The root entry's own chain then supplies the space that mini sectors lie in. FindCompoundEntry
 * picks one of the two spaces by the stream's size and follows its chain there.
 */
#include "sources/decoders/word/compound_file.h"

#include "base/byte_reader.h"
#include "base/name_lookup.h"

namespace folivo {
namespace {

constexpr int kHeaderSize = 512;
constexpr int kMinSectorShift = 9;  // the header must fit into one
constexpr int kMaxSectorShift = 15;
// These numbers start at offset 76 and fill the header exactly: 76 + 109 * 4 = 512.
constexpr size_t kHeaderFatSectors = 109;
constexpr size_t kEntrySize = 128;
constexpr size_t kMaxNameLength = 31;
constexpr uint8_t kStreamEntry = 2;

// The marks -1 to -4 are a free sector, the end of a chain and the sectors of the two tables.
constexpr int32_t kLowestMark = -4;

struct Header {
  int sectorShift, miniSectorShift;
  uint32_t fatSectorCount;
  int32_t firstDirectorySector;
  uint32_t miniStreamCutoff;
  int32_t firstMiniFatSector, firstDifatSector;
  std::vector<int32_t> fatSectors;  // the first ones; a chain of DIFAT sectors lists the rest
};

std::vector<int32_t> SectorNumbers(ByteView bytes) {
  std::vector<int32_t> numbers(bytes.size() / sizeof(int32_t));
  ByteReader reader(bytes);
  for (int32_t& number : numbers) number = reader.I32Le();
  return numbers;
}

// An empty table passes, while any number below the known marks makes the whole table invalid.
std::optional<std::vector<int32_t>> AllocationTable(const std::optional<Bytes>& bytes) {
  if (!bytes) return std::nullopt;
  auto table = SectorNumbers(*bytes);
  if (std::ranges::any_of(table, [](int32_t next) { return next < kLowestMark; })) return std::nullopt;
  return table;
}

std::optional<Header> ReadHeader(BookStream& file) {
  const Bytes bytes = file.Read(0, kHeaderSize);
  ByteReader reader(bytes);
  if (!reader.Matches(CompoundFile::kSignature)) return std::nullopt;
  const Header header{
      .sectorShift = reader.At(30).U16Le(),
      .miniSectorShift = reader.At(32).U16Le(),
      .fatSectorCount = reader.At(44).U32Le(),
      .firstDirectorySector = reader.At(48).I32Le(),
      .miniStreamCutoff = reader.At(56).U32Le(),
      .firstMiniFatSector = reader.At(60).I32Le(),
      .firstDifatSector = reader.At(68).I32Le(),
      .fatSectors = SectorNumbers(reader.At(76).Take(kHeaderFatSectors * sizeof(int32_t))),
  };
  // The limits on the shifts also keep the later sector size calculations in range.
  const bool sound = reader.Ok() && header.sectorShift >= kMinSectorShift &&
                     header.sectorShift <= kMaxSectorShift && header.miniSectorShift < header.sectorShift &&
                     header.miniStreamCutoff >= 1u << header.sectorShift;
  return sound ? std::optional(header) : std::nullopt;
}

std::optional<Bytes> ReadFat(const DocStream& sectors, const Header& header) {
  const int64_t sectorSize = 1 << header.sectorShift;
  // With sectors of 512 bytes, one table sector holds 128 numbers and so covers 65536 bytes. For
  // 1000000 bytes of sectors the count is at most 15 + 1 = 16, whatever the header claims, which
  // bounds the memory taken below.
  const int64_t bytesCovered = sectorSize / sizeof(int32_t) * sectorSize;  // by one sector of the table
  const size_t count = std::min<int64_t>(header.fatSectorCount, sectors.Size() / bytesCovered + 1);

  std::vector<int32_t> fatSectors = header.fatSectors;
  // The last number of each DIFAT sector leads to the next one, the others name table sectors.
  // Each round adds at least 127 numbers, so even a chain that runs in a circle ends once the
  // count is reached.
  for (int32_t difatSector = header.firstDifatSector; fatSectors.size() < count;) {
    const auto bytes = sectors.Read(difatSector * sectorSize, sectorSize);
    if (!bytes) return std::nullopt;
    const std::vector<int32_t> listed = SectorNumbers(*bytes);
    fatSectors.insert(fatSectors.end(), listed.begin(), listed.end() - 1);
    difatSector = listed.back();
  }

  Bytes fat(count * sectorSize);
  ReadQueue queue(sectors);
  for (size_t i = 0; i < count; ++i) {
    // The queue keeps views into fat, which must not be resized before the reads have run. A mark
    // in place of a sector number gives a negative position, which makes the whole table fail.
    queue.QueueStreamRead(fatSectors[i] * sectorSize, ByteSpan(fat).subspan(i * sectorSize, sectorSize));
  }
  if (!queue.RunReadRequests()) return std::nullopt;
  return fat;
}

}  // namespace

// A negative number ends the chain, so a chain that starts with one gives an empty stream rather
// than a failure. Sectors are added whole: a size of 700 with sectors of 512 bytes gives a stream
// of 1024. A chain that ends early gives a shorter stream than was asked for.
std::optional<DocStream> CompoundFile::SectorSpace::Chain(int32_t first, int64_t size) const {
  DocStream stream(sectors.File());
  std::vector<bool> visited(next.size());
  for (int32_t sector = first; sector >= 0 && stream.Size() < size; sector = next[sector]) {
    const int64_t start = sector * sectorSize;
    // A sector seen before means a loop, which would otherwise go on until the size is reached, or
    // without end when no size is given.
    if (sector >= std::ssize(next) || visited[sector] || start >= sectors.Size()) return std::nullopt;
    visited[sector] = true;
    // Some writers do not pad the last sector of the file.
    const int64_t length = std::min(sectorSize, sectors.Size() - start);
    // ExtentsOf translates into file offsets, so a chain of mini sectors also ends up pointing
    // directly at the file.
    for (const DocStream::Extent& extent : sectors.ExtentsOf(start, length)) stream.Append(extent);
  }
  return stream;
}

std::optional<Bytes> CompoundFile::SectorSpace::ReadChain(int32_t first) const {
  const auto stream = Chain(first);
  return stream ? stream->Read(0, stream->Size()) : std::nullopt;
}

std::optional<CompoundFile> CompoundFile::OpenCompoundFile(BookStream& file) {
  const auto header = ReadHeader(file);
  if (!header) return std::nullopt;

  CompoundFile compound(file);
  compound.miniStreamCutoff_ = header->miniStreamCutoff;
  compound.mini_.sectorSize = 1 << header->miniSectorShift;
  compound.regular_.sectorSize = 1 << header->sectorShift;
  // The header takes the place of one sector.
  compound.regular_.sectors.Append({compound.regular_.sectorSize, file.size});

  auto fat = AllocationTable(ReadFat(compound.regular_.sectors, *header));
  if (!fat) return std::nullopt;
  compound.regular_.next = std::move(*fat);
  if (!compound.ReadDirectory(header->firstDirectorySector) ||
      !compound.ReadMiniStream(header->firstMiniFatSector)) {
    return std::nullopt;
  }
  return compound;
}

bool CompoundFile::ReadDirectory(int32_t firstSector) {
  const Bytes bytes = regular_.ReadChain(firstSector).value_or(Bytes());
  for (ByteReader entries(bytes); entries.Remaining() >= kEntrySize;) {
    ByteReader entry(entries.Take(kEntrySize));
    // The field counts bytes and includes the terminator: 22 bytes are 11 units, hence 10
    // characters. The clamp turns a zero into an empty name and keeps a larger number inside the
    // 64 bytes of the name field.
    const size_t unitsWithTerminator = entry.At(64).U16Le() / sizeof(char16_t);
    directory_.push_back({
        .name = entry.At(0).Utf16Le(std::clamp<size_t>(unitsWithTerminator, 1, kMaxNameLength + 1) - 1),
        .isStream = entry.At(66).U8() == kStreamEntry,
        .left = entry.At(68).U32Le(),
        .right = entry.At(72).U32Le(),
        .child = entry.At(76).U32Le(),
        .firstSector = entry.At(116).I32Le(),
        .size = entry.At(120).U32Le(),
    });
  }
  // The first entry is the root, which ReadMiniStream and StreamsInRoot take without checking, so
  // an empty directory must fail here.
  return !directory_.empty();
}

bool CompoundFile::ReadMiniStream(int32_t firstTableSector) {
  auto table = AllocationTable(regular_.ReadChain(firstTableSector));
  if (!table) return false;
  // A file without mini sectors is valid; mini_ then stays empty.
  if (table->empty()) return true;
  auto sectors = regular_.Chain(directory_.front().firstSector);
  if (!sectors) return false;
  mini_.next = std::move(*table);
  mini_.sectors = std::move(*sectors);
  return true;
}

// The entries of a folder form a search tree, but not every writer sorts it, so all of it is walked.
std::vector<const CompoundFile::Entry*> CompoundFile::StreamsInRoot() const {
  std::vector<const Entry*> streams;
  std::vector<bool> visited(directory_.size());
  for (std::vector<uint32_t> waiting{directory_.front().child}; !waiting.empty();) {
    const uint32_t index = waiting.back();
    waiting.pop_back();
    // Index 0 is the root itself, and numbers past the directory, such as 0xFFFFFFFF, lead
    // nowhere. The visited marks end the walk even when links form a circle.
    if (index == 0 || index >= directory_.size() || visited[index]) continue;
    visited[index] = true;
    const Entry& entry = directory_[index];
    if (entry.isStream) streams.push_back(&entry);
    // The child of a subfolder is not followed, so its streams stay out. The right link is pushed
    // last and therefore walked first.
    waiting.insert(waiting.end(), {entry.left, entry.right});
  }
  return streams;
}

std::optional<DocStream> CompoundFile::FindCompoundEntry(TextView name) const {
  const std::vector<const Entry*> streams = StreamsInRoot();
  const auto found = FindByName(streams, name, &Entry::name);
  if (found == streams.end()) return std::nullopt;
  const Entry& entry = **found;
  // Streams below the cutoff are kept in mini sectors, and their first sector is a number in that
  // space; looking it up in the other would give unrelated bytes.
  return (entry.size < miniStreamCutoff_ ? mini_ : regular_).Chain(entry.firstSector, entry.size);
}

}  // namespace folivo
