#pragma once

#include <array>

#include "sources/decoders/word/doc_stream.h"
#include "sources/text_decoder.h"

namespace folivo {

// A character's number in the text of a Word document.
using CharPosition = int64_t;

// An array with an element for each value of an enumeration that ends in Count.
template <typename Index, typename Value>
struct ArrayBy : std::array<Value, static_cast<size_t>(Index::Count)> {
  [[nodiscard]] constexpr Value& Of(Index index) { return (*this)[static_cast<size_t>(index)]; }
  [[nodiscard]] constexpr const Value& Of(Index index) const { return (*this)[static_cast<size_t>(index)]; }
};

// The texts of a document, in the order in which they follow each other.
enum class Subdocument {
  Main,
  Footnotes,
  Headers,
  Macros,
  Annotations,
  Endnotes,
  TextBoxes,
  HeaderTextBoxes,
  Count
};

enum class DocTable {
  StyleSheet,
  FootnoteReferences,
  FootnoteTexts,
  AnnotationReferences,
  AnnotationTexts,
  CharBins,
  ParaBins,
  BookmarkNames,
  BookmarkStarts,
  Clx,  // the piece table, after the lists of property modifiers that pieces refer to
  EndnoteReferences,
  EndnoteTexts,
  Count,
};

// A table that the document does not have is empty.
using DocTables = ArrayBy<DocTable, Bytes>;

// The file information block (FIB) at the start of a document: its version and where everything lies.
struct FileInformation {
  static constexpr int kDosPageSize = 128;

  struct TableLocation {
    int64_t offset = 0;
    int64_t length = 0;
  };

  DecoderType version = DecoderType::WordDos;
  uint16_t language = 0;
  bool encrypted = false;
  int charSize = 1;          // 2 when the text is delivered in UTF-16
  TextView tableStreamName;  // empty when the tables lie in the document's own stream

  // The text's place in the document's stream, unless there is a piece table.
  int64_t textStart = 0;
  int64_t textEnd = 0;
  ArrayBy<Subdocument, CharPosition> lengths{};
  ArrayBy<DocTable, TableLocation> tables{};

  // Word for DOS has no tables: pages of character and then of paragraph properties follow the text.
  int firstParagraphPage = 0;
  int paragraphPagesEnd = 0;

  [[nodiscard]] CharPosition StartOf(Subdocument subdocument) const;
  [[nodiscard]] CharPosition TotalLength() const { return StartOf(Subdocument::Count); }
};

// The version that a document's first 16-bit word stands for.
[[nodiscard]] std::optional<DecoderType> WordVersionOf(ByteView head);

[[nodiscard]] std::optional<FileInformation> ReadFileInformation(const DocStream& document);
[[nodiscard]] std::optional<DocTables> ReadTables(const FileInformation& fib, const DocStream& tableStream);

// Many tables are n + 1 positions of 32 bits followed by n entries of one size.
class PositionTable {
 public:
  PositionTable(ByteView bytes, size_t entrySize);

  [[nodiscard]] size_t Count() const { return count_; }
  // Good for an index up to and including the count.
  [[nodiscard]] int64_t Position(size_t index) const;
  [[nodiscard]] ByteView Entry(size_t index) const;

 private:
  ByteView bytes_;
  size_t entrySize_;
  size_t count_;
};

}  // namespace folivo
