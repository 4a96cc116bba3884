#pragma once

#include "sources/decoders/word/file_information.h"

namespace folivo {

// A stretch of the text that lies in one place. A fast save appends changes to the file as new pieces.
struct Piece {
  CharPosition start;
  CharPosition end;
  int64_t offset;     // in the document's stream
  int charSize;       // 1 or 2 bytes
  uint16_t modifier;  // a change to the properties of all of it

  [[nodiscard]] int64_t OffsetOf(CharPosition position) const {
    return offset + (position - start) * charSize;
  }
  // The first character that does not begin before a place in the stream, kept within the piece.
  [[nodiscard]] CharPosition PositionOf(int64_t place) const {
    return start + (std::clamp(place, offset, OffsetOf(end)) - offset + charSize - 1) / charSize;
  }
};

class PieceTable {
 public:
  // Nothing when the pieces are out of order, leave the stream or end before the main text does.
  [[nodiscard]] static std::optional<PieceTable> Parse(const FileInformation& fib, ByteView clx,
                                                       const DocStream& document);

  // Of all subdocuments together.
  [[nodiscard]] CharPosition Length() const { return pieces_.empty() ? 0 : pieces_.back().end; }

  // The piece that holds the position, and those after it.
  [[nodiscard]] std::span<const Piece> PiecesFrom(CharPosition position) const;

  // Empty when there is no such list.
  [[nodiscard]] ByteView ModifierList(size_t index) const {
    return index < modifierLists_.size() ? modifierLists_[index] : ByteView();
  }

 private:
  [[nodiscard]] bool ParseClx(const FileInformation& fib, ByteView clx);
  void CutAt(CharPosition length);

  std::vector<Piece> pieces_;
  std::vector<Bytes> modifierLists_;
};

}  // namespace folivo
