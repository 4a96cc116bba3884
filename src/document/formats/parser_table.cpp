#include "document/formats/parser_table.h"

#include "document/book.h"
#include "document/formats/abiword_parser.h"
#include "document/formats/chm_contents_parser.h"
#include "document/formats/docx_parser.h"
#include "document/formats/fb2_parser.h"
#include "document/formats/html_parser.h"
#include "document/formats/odt_parser.h"
#include "document/formats/picture_book_parser.h"
#include "document/formats/plain_text_parser.h"
#include "document/formats/rtf/rtf_parser.h"
#include "document/formats/tcr_text_parser.h"
#include "document/formats/word_doc_parser.h"

namespace folivo {
namespace {

// Whether the user can have a book read in a format that does not claim it.
enum class Forcing { Always, OnlyIfDetected };

struct ParserRow {
  BookFormat format;
  bool (*detect)(Book&);
  std::unique_ptr<BookParser> (*make)(Book&);
  Forcing forcing = Forcing::Always;
};

// Mail programs write RTF that carries the HTML of the message in its groups: a file that begins as
// RTF is left to the RTF row.
bool DetectHtmlOutsideRtf(Book& book) { return !BeginsAsRtf(book) && DetectHtml(book); }

template <typename Parser>
std::unique_ptr<BookParser> Make(Book& book) {
  return std::make_unique<Parser>(book);
}

// In the order of detection.
constexpr ParserRow kParsers[] = {
    {BookFormat::Word, DetectWord, Make<WordDocParser>, Forcing::OnlyIfDetected},
    {BookFormat::ChmContents, IsChmContentsFile, Make<ChmContentsParser>, Forcing::OnlyIfDetected},
    {BookFormat::Odt, DetectOdt, Make<OdtParser>},
    {BookFormat::Docx, DetectDocx, Make<DocxParser>},
    {BookFormat::Html, DetectHtmlOutsideRtf, Make<HtmlParser>},
    {BookFormat::Rtf, DetectRtf, Make<RtfParser>},
    {BookFormat::Tcr, IsTcrText, Make<TcrTextParser>, Forcing::OnlyIfDetected},
    {BookFormat::Fb2, DetectFb2, Make<Fb2Parser>},
    {BookFormat::Picture, IsPictureFile, Make<PictureBookParser>, Forcing::OnlyIfDetected},
    {BookFormat::AbiWord, DetectAbiWord, Make<AbiWordParser>},
    {BookFormat::PlainText, [](Book&) { return true; }, Make<PlainTextParser>},
};

}  // namespace

ParserChoice ChooseParser(Book& book, FormatCode forced) {
  for (const ParserRow& row : kParsers) {
    if (forced == kDetectFormat) {
      if (row.detect(book)) return {row.make(book)};
    } else if (row.format == forced.Kind() && (row.forcing == Forcing::Always || row.detect(book))) {
      return {row.make(book), forced.Get<uint8_t>(FormatCode::optionByte)};
    }
  }
  return {Make<PlainTextParser>(book)};
}

}  // namespace folivo
