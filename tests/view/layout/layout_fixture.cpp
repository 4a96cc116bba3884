/*
 * Builds a small FB2 book and a hyphenation dictionary in the test book's folder, and sets up
 * plain settings, so that tests can lay out pages whose lines can be counted by hand. TextOf turns
 * a laid-out page back into strings for comparison.
 */
#include "view/layout/layout_fixture.h"

#include <gtest/gtest.h>

#include "document/formats/fb2_parser.h"
#include "pattern_compiler.h"
#include "support/picture_builder.h"
#include "view/layout/layout_characters.h"

namespace folivo {

Lines TextOf(const LaidOutPage& page) {
  Lines lines;
  for (const LaidOutLine& line : page.lines) {
    Text text;
    for (const CharCell& cell : line.cells) {
      if (!IsZeroWidth(cell.character)) text += cell.character == kPictureObject ? u'@' : cell.character;
    }
    lines.push_back(ToUtf8(text));
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

LayoutFixture::LayoutFixture(const std::string& section, int characters, int lines) {
  book.folder.Write(u"a.fb2", "<?xml version='1.0' encoding='utf-8'?><FictionBook><body><section>" + section +
                                  "</section></body><binary id='p'>" + Base64(BuildPng(Image({60, 30}))) +
                                  "</binary></FictionBook>");
  Open();
  book.folder.Write(u"h.pdb", CompileHyphenPatterns("UTF-8\n1ba\n1ka\n1ma\n").value());
  hyphenator.Load(u"h.pdb");

  // Has to follow Open, since it starts from the opened book's settings; the lines below then
  // switch off what would disturb the counting.
  settings.CopyFrom(book.settings);
  settings.profile.flags = {};
  for (FontSlot& font : settings.profile.fonts)
    font.metrics = With(FontMetricsWord{}, FontMetricsWord::size, 20);
  settings.display.profileWord.Set(ProfileWord::firstLineIndent, 1);
  settings.display.displayFlags.Set(DisplayFlags::verticalAlignment, false);
  settings.keepOneLine = false;
  // The 2 extra pixels are a margin of 1 on each side: 10 characters make a width of 102, of which
  // 100 hold text.
  settings.window = settings.textArea = {characters * 10 + 2, lines * 20};
}

void LayoutFixture::Open() {
  EXPECT_TRUE(book.Open(u"a.fb2", {}, kAutoCodePage,
                        With(FormatCode::Of(BookFormat::Fb2), Fb2Parser::kSectionsOnNewPage, true)));
}

Paginator LayoutFixture::Pages() {
  // Done for each paginator, so that a test may change the settings between two pages.
  fontCache_.Configure(settings);
  return {book.Parser(), settings, fontCache_, hyphenator};
}

}  // namespace folivo
