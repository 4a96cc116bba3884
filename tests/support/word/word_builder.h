#pragma once

#include <map>

#include "sources/text_decoder.h"
#include "support/word/compound_file_builder.h"

namespace folivo {

// Formatting is given as its version stores it, without the length: a list of modifiers, or the
// fixed fields of Word for DOS and of the characters of Word 2.
struct WordRun {
  Text text;
  Bytes characterFormat;
  // These two count in the run that ends a paragraph.
  uint16_t style = 0;
  Bytes paragraphFormat;
  // These two count in a fast-saved document.
  bool narrow = false;
  uint16_t pieceModifier = 0;
};

struct WordStyle {
  std::optional<uint16_t> basedOn;
  Bytes characterFormat;
  Bytes paragraphFormat;
};

struct WordDocument {
  DecoderType version = DecoderType::Word97;
  std::vector<WordRun> runs;             // 8-bit text is written in code page 1251, a narrow piece in 1252
  std::map<uint16_t, WordStyle> styles;  // by index; in Word 2, by code
  std::map<uint32_t, Text> bookmarks;    // by position
  // The last characters are the text of a footnote, whose reference stands at a position.
  uint32_t footnoteLength = 0;
  uint32_t footnoteReference = 0;
  bool fastSaved = false;  // each run is a piece, and the last is stored first
  std::vector<Bytes> modifierLists;
  bool encrypted = false;
  Bytes data;  // the data stream of Word 97
};

// The document's stream, and for Word 97 its table and data streams after it.
[[nodiscard]] std::vector<CompoundStream> BuildWordStreams(const WordDocument& document);
[[nodiscard]] Bytes BuildWordFile(const WordDocument& document);

// A picture as the data stream holds it: a PNG, or a metafile that is stored deflated.
enum class WordPictureKind { Png, Metafile };
[[nodiscard]] Bytes BuildWordPicture(ByteView picture, WordPictureKind kind = WordPictureKind::Png);

}  // namespace folivo
