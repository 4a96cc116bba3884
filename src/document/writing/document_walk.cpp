/*
 * Goes through the positions in order, lets the spelling append to a chunk and hands full chunks
 * to take; what remains is handed over at the end, even if it is empty or a read failed.
 */
#include "document/writing/document_walk.h"

#include "document/book.h"

namespace folivo {
namespace {

constexpr size_t kChunkLength = 16384;

}  // namespace

bool WalkDocument(BookParser& parser, Spelling& spelling, const std::function<void(TextView)>& take) {
  Text chunk;
  bool afterSpace = false;
  for (Position position = 0; position < parser.length && !parser.book.readError; ++position) {
    const char16_t c = parser.CharAt(position);
    if (c > u' ' && c < kFirstObjectChar && c != kByteOrderMark) {
      spelling.Character(chunk, c);
      afterSpace = false;
    } else if (c == u' ' && !afterSpace) {
      chunk += c;
      afterSpace = true;
    } else if (c == kParagraphMark) {
      spelling.Paragraph(chunk, {{parser.AttrAt(position)}});
      // Blanks that open a paragraph are dropped like the rest of a run.
      afterSpace = true;
    } else if (c == kStyleMark) {
      spelling.Style(chunk, {{parser.AttrAt(position)}});
    }
    // A chunk that ends in a high surrogate waits for the other half.
    if (chunk.size() >= kChunkLength && !IsHighSurrogate(chunk.back())) take(std::exchange(chunk, {}));
  }
  take(chunk);
  return !parser.book.readError;
}

}  // namespace folivo
