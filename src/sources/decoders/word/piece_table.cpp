/*
 * Builds the list that maps character positions to places in the stream, either from the piece
 * table or, without one, as a single piece. Parse checks the pieces, cuts them to the usable
 * length and only then tests them against the stream, so what was cut off cannot fail it.
 */
#include "sources/decoders/word/piece_table.h"

#include "base/byte_reader.h"

namespace folivo {
namespace {

enum class ClxItem : uint8_t { ModifierList = 1, Pieces = 2 };

constexpr size_t kDescriptorSize = 8;

// Marks a piece of 8-bit text in a 16-bit document; its offset is then stored doubled.
constexpr uint32_t kNarrowPiece = 0x40000000;

// The source must be addressable even when each character takes two bytes.
constexpr CharPosition kMaxLength = INT32_MAX / 2;

}  // namespace

std::optional<PieceTable> PieceTable::Parse(const FileInformation& fib, ByteView clx,
                                            const DocStream& document) {
  PieceTable table;
  if (clx.empty()) {
    table.pieces_.push_back(
        {0, (fib.textEnd - fib.textStart) / fib.charSize, fib.textStart, fib.charSize, 0});
  } else if (!table.ParseClx(fib, clx)) {
    return std::nullopt;
  }
  if (table.Length() < fib.lengths.Of(Subdocument::Main)) return std::nullopt;

  table.CutAt(std::min(fib.TotalLength(), kMaxLength));
  for (const Piece& piece : table.pieces_) {
    if (!document.Holds(piece.offset, piece.OffsetOf(piece.end) - piece.offset)) return std::nullopt;
  }
  return table;
}

bool PieceTable::ParseClx(const FileInformation& fib, ByteView clx) {
  ByteReader reader(clx);
  // Each modifier list is a marker byte, a 16-bit length and its bytes; the pieces come after the
  // last one.
  auto item = reader.Record<ClxItem>();
  for (; item == ClxItem::ModifierList; item = reader.Record<ClxItem>()) {
    modifierLists_.push_back(ToBytes(reader.Take(reader.U16Le())));
  }
  const size_t size = fib.version == DecoderType::Word2 ? reader.U16Le() : reader.U32Le();
  const PositionTable descriptors(reader.Take(size), kDescriptorSize);
  if (item != ClxItem::Pieces || !reader.Ok()) return false;

  for (size_t i = 0; i < descriptors.Count(); ++i) {
    ByteReader descriptor(descriptors.Entry(i));
    const uint32_t offset = descriptor.At(2).U32Le();
    // An offset of 0x40001000 is narrow and means 0x1000 / 2 = 0x800.
    const bool narrow = (offset & kNarrowPiece) != 0;
    const Piece piece{
        .start = descriptors.Position(i),
        .end = descriptors.Position(i + 1),
        .offset = narrow ? (offset & ~kNarrowPiece) / 2 : offset,
        .charSize = narrow ? 1 : fib.charSize,
        .modifier = descriptor.At(6).U16Le(),
    };
    // The first piece must start at 0 and each other where the last one ended. PiecesFrom needs
    // this order for its search.
    if (piece.start != Length() || piece.end <= piece.start) return false;
    pieces_.push_back(piece);
  }
  return true;
}

void PieceTable::CutAt(CharPosition length) {
  // With pieces ending at 100, 250 and 300, a cut at 200 drops the third and ends the second at
  // 200.
  std::erase_if(pieces_, [&](const Piece& piece) { return piece.start >= length; });
  if (Length() > length) pieces_.back().end = length;
}

std::span<const Piece> PieceTable::PiecesFrom(CharPosition position) const {
  // Ends are exclusive, so position 100 belongs to the piece after the one that ends at 100.
  return {std::ranges::upper_bound(pieces_, position, {}, &Piece::end), pieces_.end()};
}

}  // namespace folivo
