/*
 * Collects the parsed characters into plain paragraphs, leaving out marks, objects and invisible
 * characters.
 */
#include "document/paragraph_walk.h"

namespace folivo {

void ForEachParagraph(BookParser& parser, const std::function<void(TextView)>& visit) {
  Text paragraph;
  const auto endParagraph = [&] {
    if (paragraph.ends_with(u' ')) paragraph.pop_back();
    if (!paragraph.empty()) visit(paragraph);
    paragraph.clear();
  };
  for (Position position = 0; position < parser.length; ++position) {
    const char16_t c = parser.CharAt(position);
    if (c == kParagraphMark) {
      endParagraph();
    } else if (c == u' ' || c == kPictureObject) {
      // A picture parts words as a blank does, and blanks before the first word are dropped.
      if (!paragraph.empty() && !paragraph.ends_with(u' ')) paragraph += u' ';
    } else if (c > u' ' && c < kFirstObjectChar && c != kByteOrderMark && c != kSoftHyphen) {
      paragraph += c;
    }
  }
  // The last paragraph has no mark after it.
  endParagraph();
}

}  // namespace folivo
