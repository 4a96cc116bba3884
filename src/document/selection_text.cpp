/*
 * Takes text out of a book in two ways: SelectionText reads parsed positions, widened to whole
 * words, and CopySourceText decodes the source itself between two offsets.
 */
#include "document/selection_text.h"

#include "document/book.h"

namespace folivo {
namespace {

bool EndsWord(char16_t c, WordEnds wordEnds) {
  return wordEnds == WordEnds::BlanksOnly ? c == u' ' || c == kParagraphMark
                                          : CharBreakClass(c) != BreakClass::Letter;
}

Text TextOf(BookParser& parser, Position first, Position last) {
  Text text;
  for (Position i = first; i <= last; ++i) {
    const char16_t c = parser.CharAt(i);
    if (c == kParagraphMark) {
      text += u"\r\n ";
    } else if (c == u' ' || c >= kFirstObjectChar) {
      // A paragraph mark's text ends in a blank, so blanks and objects right after it add nothing.
      if (!text.ends_with(u' ')) text += u' ';
    } else if (c > u' ') {
      text += c;
    }
  }
  return text;
}

}  // namespace

void SelectionText(BookParser& parser, Position start, Position end, bool toClipboard, WordEnds wordEnds) {
  while (start > 0 && !EndsWord(parser.CharAt(start), wordEnds)) --start;
  // Unless it ran down to 0, the loop stopped on the character that ends the word before, which is
  // not part of the selection.
  if (start > 0) ++start;
  while (end < parser.length && !EndsWord(parser.CharAt(end), wordEnds)) ++end;
  if (end < parser.length) --end;
  // A word of one letter is a word too.
  if (end < start) return;

  parser.book.selectedText = TextOf(parser, start, end);
  if (toClipboard) parser.book.desktop.SetClipboardText(parser.book.selectedText);
}

Text CopySourceText(BookParser& parser, SourceOffset start, SourceOffset end) {
  CharReader source(parser.decoder, parser.codePage);
  Text text;
  char16_t previous = 0;
  for (source.Seek(start); source.Offset() < end && !source.AtEnd();) {
    const char16_t c = source.Read();
    // A CR writes the line end and the LF after it is dropped, while a lone LF writes its own: CR
    // LF LF gives two line ends.
    if (c == u'\r' || (c == u'\n' && previous != u'\r')) {
      text += u"\r\n";
    } else if (c != u'\n') {
      text += c;
    }
    previous = c;
  }
  return text;
}

}  // namespace folivo
