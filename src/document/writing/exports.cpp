/*
 * Writes the whole document out as plain text, PalmDoc or HTML. The three exports choose a path
 * and pass Export a function that fills the file through WalkDocument, with a spelling and an
 * encoding. Export commits the file only when that function returns true, then reports the
 * outcome.
 */
#include "document/writing/exports.h"

#include "base/format.h"
#include "document/book.h"
#include "document/writing/html_spelling.h"
#include "document/writing/palm_doc_header.h"
#include "platform/path.h"
#include "resources/document_texts.h"
#include "sources/charsets/byte_encoder.h"
#include "state/marks.h"

namespace folivo {
namespace {

Text PathBeside(const Book& book, TextView extension) {
  return CompanionPath(book.path, book.entryName).append(extension);
}

void Export(Book& book, TextView path, const std::function<bool(FileReplacement&)>& write) {
  bool done = false;
  {
    // The block ends the busy state and lets go of the file before the message is shown.
    const BusyScope busy(book);
    FileReplacement file(path);
    done = file.Ok() && write(file) && file.Commit();
  }
  book.onAsk(done ? DocumentTexts::converted : DocumentTexts::convertError, MessageKind::Warning);
}

Text CollectionPath(const Book& book, int codePage) {
  // The code page is part of the name, as in collect_1252.txt, so that one collection does not mix
  // encodings.
  return book.dataFolder +
         (codePage == kCodePageUtf8 ? u"collect_utf8.txt" : Format(u"collect_%d.txt", codePage));
}

Text PalmDocPath(const Book& book) {
  Text path = PathBeside(book, {});
  // Only the name is changed, not the folders before it: a.b,c becomes a_b_c.pdb.
  const auto name = path.begin() + std::ssize(FolderOf(path));
  std::replace_if(
      name, path.end(), [](char16_t c) { return c == u'.' || c == u','; }, u'_');
  return path + u".pdb";
}

}  // namespace

void ExportText(BookParser& parser, TextExportMode mode) {
  Book& book = parser.book;
  const int codePage = mode.utf8 ? kCodePageUtf8 : AnsiCodePage();
  const Text path = mode.toCollection ? CollectionPath(book, codePage) : PathBeside(book, u".txt");
  Export(book, path, [&](FileReplacement& file) {
    const ByteEncoder encoder(codePage);
    const auto write = [&](TextView text) { file.Write(encoder.Encode(text)); };
    // Has to come before the size is looked at: old contents get a gap after them, and only an
    // empty UTF-8 file gets a byte order mark.
    if (mode.toCollection) file.WriteOldContents();
    if (file.Size() > 0) {
      write(u"\r\n\r\n");
    } else if (mode.utf8) {
      write({&kByteOrderMark, 1});
    }
    Spelling plain;
    return WalkDocument(parser, plain, write);
  });
}

void ExportPalmDoc(BookParser& parser) {
  const Text path = PalmDocPath(parser.book);
  Export(parser.book, path, [&](FileReplacement& file) {
    // The header's size depends on the text's, so the text is spelt twice.
    CodePageConverter converter(AnsiCodePage());
    Spelling plain;
    size_t textSize = 0;
    if (!WalkDocument(parser, plain, [&](TextView text) { textSize += converter.Encode(text).size(); }))
      return false;
    const auto header = PalmDocHeader(converter.Encode(FileNameOf(path)), textSize);
    if (!header) return false;
    file.Write(*header);
    // Must give as many bytes as were counted for the header, so both walks share the converter
    // and a spelling without state.
    return WalkDocument(parser, plain, [&](TextView text) { file.Write(converter.Encode(text)); });
  });
}

void ExportHtml(BookParser& parser) {
  Export(parser.book, PathBeside(parser.book, u".html"), [&](FileReplacement& file) {
    const auto write = [&](TextView text) { file.Write(AsBytes(ToUtf8(text))); };
    HtmlSpelling html;
    write(HtmlSpelling::kHead);
    const bool read = WalkDocument(parser, html, write);
    write(HtmlSpelling::kTail);
    // After a failed read the tail is written all the same, but false keeps the file from being
    // committed.
    return read;
  });
}

}  // namespace folivo
