/*
 * Holds the names and option captions of the formats as the user sees them, and finds the row of a
 * given format.
 */
#include "document/format_table.h"

#include "resources/document_texts.h"

namespace folivo {

std::span<const FormatRow> FormatTable() {
  using Texts = DocumentTexts;
  // The static storage keeps the returned span valid. PlainText must stay first, because
  // FormatRowOf falls back on the front row. A caption's place ties it to the bit at the same
  // place in kFormatOptionBits, so noHyphenation belongs to option2; captions left out are empty.
  static constexpr FormatRow kRows[] = {
      {BookFormat::PlainText, Texts::plainText, {Texts::detectParagraphs, Texts::noHyphenation}},
      {BookFormat::Word, Texts::word, {Texts::useLeftAlignment, Texts::keepHeadingStyle}},
      {BookFormat::Tcr, Texts::tcr, {Texts::makeContents}},
      {BookFormat::Html, Texts::html, {Texts::detectParagraphs}},
      {BookFormat::Rtf, Texts::rtf, {Texts::useLeftAlignment, Texts::keepHeadingStyle}},
      {BookFormat::Fb2,
       Texts::fb2,
       {Texts::notesAsIndexes, Texts::sectionsOnNewPage, Texts::subtitlesInContents}},
      {BookFormat::Docx, Texts::docx, {Texts::useLeftAlignment, Texts::keepHeadingStyle}},
      {BookFormat::Odt, Texts::openOffice, {Texts::useLeftAlignment}},
      {BookFormat::ChmContents, Texts::chmContents, {}},
      {BookFormat::Picture, Texts::picture, {}},
      {BookFormat::AbiWord, Texts::abiWord, {Texts::useLeftAlignment}},
  };
  return kRows;
}

const FormatRow& FormatRowOf(BookFormat format) {
  for (const FormatRow& row : FormatTable()) {
    if (row.format == format) return row;
  }
  return FormatTable().front();
}

}  // namespace folivo
