/*
 * Turns the header at the start of a Word document into a FileInformation and loads the tables
 * that it locates. ReadFileInformation picks the version by the first 16-bit word, then reads
 * either the DOS header or a block whose field offsets come from that version's Layout. ReadTables
 * fetches the tables at the places found there, and PositionTable finds the positions and entries
 * within such bytes.
 */
#include "sources/decoders/word/file_information.h"

#include <numeric>

#include "base/bit_field.h"
#include "base/byte_reader.h"

namespace folivo {
namespace {

constexpr size_t kPositionSize = 4;

struct Flags : BitWord {
  static constexpr BitField fastSaved{2}, encrypted{8}, secondTableStream{9}, wideText{12};
};

// The offsets that differ by version.
struct Layout {
  int size;
  int lengthsAt;
  int subdocumentCount;
  bool shortTableLengths;           // 16 bits, not 32
  ArrayBy<DocTable, int> tablesAt;  // of each table's offset, which its length follows; 0 for none
};

// An offset and its 16-bit length take 6 bytes here, so the location at 94 is followed by the next
// at 100; in the later layouts they take 8.
constexpr Layout kWord2Layout{326, 52, 5, true, {{94, 100, 106, 112, 118, 160, 166, 214, 220, 286, 0, 0}}};
constexpr Layout kWord6Layout{
    682, 52, 8, false, {{96, 104, 112, 120, 128, 184, 192, 256, 264, 352, 466, 474}}};
constexpr Layout kWord97Layout{
    898, 76, 8, false, {{162, 170, 178, 186, 194, 250, 258, 322, 330, 418, 522, 530}}};

std::optional<FileInformation> ReadDosHeader(const DocStream& document) {
  const auto bytes = document.Read(0, FileInformation::kDosPageSize);
  if (!bytes) return std::nullopt;
  ByteReader header(*bytes);
  FileInformation fib{
      .textStart = FileInformation::kDosPageSize,
      .textEnd = header.At(14).U32Le(),
      .firstParagraphPage = header.At(18).U16Le(),
      .paragraphPagesEnd = header.At(20).U16Le(),
  };
  // Equal offsets are an empty text; a smaller end would make the length negative.
  if (fib.textEnd < fib.textStart) return std::nullopt;
  fib.lengths.Of(Subdocument::Main) = fib.textEnd - fib.textStart;
  return fib;
}

void ReadLocations(ByteReader& block, const Layout& layout, FileInformation& fib) {
  // Subdocuments beyond the layout's count keep length 0, so StartOf works for them too.
  block.At(layout.lengthsAt);
  for (int i = 0; i < layout.subdocumentCount; ++i) fib.lengths[i] = block.U32Le();
  for (size_t i = 0; i < fib.tables.size(); ++i) {
    if (layout.tablesAt[i] == 0) continue;
    fib.tables[i].offset = block.At(layout.tablesAt[i]).U32Le();
    fib.tables[i].length = layout.shortTableLengths ? block.U16Le() : block.U32Le();
  }
}

std::optional<FileInformation> ReadBlock(const DocStream& document, DecoderType version,
                                         const Layout& layout) {
  const auto bytes = document.Read(0, layout.size);
  if (!bytes) return std::nullopt;
  ByteReader block(*bytes);
  const Flags flags{{block.At(10).U16Le()}};
  const bool word97 = version == DecoderType::Word97;
  FileInformation fib{
      .version = version,
      .language = block.At(6).U16Le(),
      .encrypted = flags.Get<bool>(Flags::encrypted),
      .charSize = word97 || flags.Get(Flags::wideText) ? 2 : 1,
      .textStart = block.At(24).U32Le(),
      .textEnd = block.At(28).U32Le(),
  };
  if (word97) fib.tableStreamName = flags.Get(Flags::secondTableStream) ? u"1Table" : u"0Table";
  ReadLocations(block, layout, fib);

  FileInformation::TableLocation& clx = fib.tables.Of(DocTable::Clx);
  // Without a fast save the text of these versions is one stretch. Clearing the location leaves
  // the table empty, for which PieceTable::Parse makes a single piece from textStart and textEnd.
  if (!word97 && !flags.Get(Flags::fastSaved)) {
    clx = {};
  } else if (version == DecoderType::Word2 && clx.length == 0) {
    // The table then runs to the end of the file: with that at 5000 and the offset at 4600, it has
    // 400 bytes.
    const int64_t fileEnd = block.At(32).U32Le();
    clx.length = fileEnd - clx.offset;
  }
  return fib;
}

}  // namespace

// Adds up the lengths before this one: after 1000 characters of main text and 50 of footnotes, the
// headers start at 1050. The CharPosition as first value keeps the sum in 64 bits.
CharPosition FileInformation::StartOf(Subdocument subdocument) const {
  return std::accumulate(lengths.begin(), lengths.begin() + static_cast<int>(subdocument), CharPosition{0});
}

std::optional<DecoderType> WordVersionOf(ByteView head) {
  switch (ByteReader(head).U16Le()) {
    case 0xBE31:
    case 0xBE32:
      return DecoderType::WordDos;
    case 0xA59B:
    case 0xA5DB:
      return DecoderType::Word2;
    case 0xA5DC:
      return DecoderType::Word6;
    case 0xA5EC:
      return DecoderType::Word97;
    default:
      return std::nullopt;
  }
}

std::optional<FileInformation> ReadFileInformation(const DocStream& document) {
  const auto version = WordVersionOf(document.Read(0, sizeof(uint16_t)).value_or(Bytes()));
  if (!version) return std::nullopt;
  switch (*version) {
    case DecoderType::WordDos:
      return ReadDosHeader(document);
    case DecoderType::Word2:
      return ReadBlock(document, *version, kWord2Layout);
    case DecoderType::Word6:
      return ReadBlock(document, *version, kWord6Layout);
    default:
      return ReadBlock(document, *version, kWord97Layout);
  }
}

// Reads by ascending offset, so that the stream is gone through from front to back, yet stores
// each table under its own index. One failed read fails them all.
std::optional<DocTables> ReadTables(const FileInformation& fib, const DocStream& tableStream) {
  ArrayBy<DocTable, size_t> inFileOrder;
  std::iota(inFileOrder.begin(), inFileOrder.end(), 0);
  std::ranges::sort(inFileOrder, {}, [&](size_t table) { return fib.tables[table].offset; });

  DocTables tables;
  for (const size_t table : inFileOrder) {
    auto bytes = tableStream.Read(fib.tables[table].offset, fib.tables[table].length);
    if (!bytes) return std::nullopt;
    tables[table] = std::move(*bytes);
  }
  return tables;
}

// Solves size = 4 * (n + 1) + n * entrySize for n: 46 bytes with entries of 2 give 42 / 6 = 7. A
// remainder is dropped, and the test for fewer than 4 bytes keeps the unsigned subtraction from
// wrapping.
PositionTable::PositionTable(ByteView bytes, size_t entrySize)
    : bytes_(bytes),
      entrySize_(entrySize),
      count_(bytes.size() < kPositionSize ? 0
                                          : (bytes.size() - kPositionSize) / (kPositionSize + entrySize)) {}

int64_t PositionTable::Position(size_t index) const {
  return ByteReader(bytes_).At(index * kPositionSize).U32Le();
}

// The entries begin after all count + 1 positions: with 7 entries of 2 bytes, entry 3 is at 32 + 6
// = 38.
ByteView PositionTable::Entry(size_t index) const {
  return ByteReader(bytes_).At((count_ + 1) * kPositionSize + index * entrySize_).Take(entrySize_);
}

}  // namespace folivo
