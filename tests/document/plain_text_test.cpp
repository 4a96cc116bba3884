/*
 * Checks how plain text is split into paragraphs, how positions relate to bytes in the file, and
 * how the code page is detected. The option in the format code decides whether line ends are kept,
 * joined into paragraphs, or joined with the hyphens of divided words removed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/test_book.h"

namespace folivo {
namespace {

constexpr FormatCode kDetectParagraphs = FormatCode::Of(BookFormat::PlainText, 1);
constexpr FormatCode kRemoveHyphens = FormatCode::Of(BookFormat::PlainText, 2);

// When paragraphs are detected, a line end becomes a space unless the next line is blank or starts
// with a space or an asterisk. A hyphen is removed only if the next line goes straight on with
// text, so "dash-" before an indented line keeps its own.
TEST(PlainText, OptionsDecideWhatALineEndMeans) {
  const struct {
    FormatCode format;
    std::string_view source;
    std::string_view text;
  } cases[] = {
      {kDetectFormat, "one\r\ntwo-\nthree\tfour", "one\ntwo-\nthree four"},
      {kDetectParagraphs, "one\r\ntwo\n three\n*four\n\nfive", "one two\nthree\n*four\nfive"},
      {kRemoveHyphens, "hy-\r\nphen well-known", "hyphen well-known"},
      {kRemoveHyphens, "dash-\n next-\n\nlast", "dash- next-\nlast"},
  };
  for (const auto& c : cases) EXPECT_EQ(TestBook(u"a.txt", c.source, c.format).PlainText(), c.text);
}

// The letters stop three positions short of a block's length, which puts the hyphen and the line
// end at the boundary.
TEST(PlainText, AWordIsJoinedAcrossABlockBoundary) {
  const std::string start(kBlockPositions - 3, 'a');
  EXPECT_EQ(TestBook(u"a.txt", start + "-\nb", kRemoveHyphens).PlainText(), start + "b");
}

TEST(PlainText, EveryCharacterTakesOnePosition) {
  Text text = u"\uFEFF";
  while (text.size() < 3 * kBlockPositions) text += u"Строка текста — 😀\r\n";
  for (const int codePage : {kCodePageUtf8, kCodePageUtf16Le, kCodePageUtf16Be}) {
    const TestBook test(u"a.txt", EncodeText(text, codePage));
    EXPECT_EQ(test.Parser().codePage, codePage);
    EXPECT_EQ(test.Parser().length, text.size() + 2);
    // Positions run two ahead of the UTF-16 units, so position 5002 lies behind 5000 of them, or
    // 10000 bytes in either UTF-16 form.
    EXPECT_EQ(test.Parser().SourceOffsetAt(5002), EncodeText(text.substr(0, 5000), codePage).size());
  }
}

// A header in English longer than the letters that detection weighs at the start.
TEST(PlainText, TheCodePageShowsInLettersAfterALongHeaderInEnglish) {
  std::string header;
  while (header.size() < 2000) header += "This text is in the public domain. ";
  constexpr TextView kStory =
      u"Вечером на старой станции было тихо, и только ветер гнал по платформе листья.";
  // The header has the same bytes in all of these code pages, so only the story at the end can
  // tell them apart.
  for (const int codePage : {1251, 20866, 866, 28595, kCodePageUtf8}) {
    const TestBook test(u"a.txt", header + "\r\n" + std::string(AsChars(EncodeText(kStory, codePage))));
    EXPECT_EQ(test.Parser().codePage, codePage);
    EXPECT_THAT(test.PlainText(), testing::EndsWith(ToUtf8(kStory))) << codePage;
  }
  // Letters beyond ASCII that stand alone make no Russian and leave the default.
  EXPECT_EQ(TestBook(u"a.txt", header + "\xA9 2024, caf\xE9, na\xEFve").Parser().codePage, 1251);
}

}  // namespace
}  // namespace folivo
