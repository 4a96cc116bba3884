/*
 * Checks the reading of RTF: recognition, text, character and paragraph formatting, description,
 * pictures and rebuilding from checkpoints. Most tests pass a fragment to RtfBook, which wraps it
 * in a header with a font table, because a file without one is not detected as RTF. Results are
 * then looked up by the words of the text. Tests of recognition pass complete sources to TestBook
 * instead.
 */
#include <gmock/gmock.h>

#include "document/formats/named_styles.h"
#include "document/picture_actions.h"
#include "support/picture_builder.h"
#include "support/printers.h"
#include "support/test_book.h"

namespace folivo {
namespace {

using testing::ElementsAre;

struct RtfBook : TestBook {
  explicit RtfBook(const std::string& body, FormatCode format = kDetectFormat)
      : TestBook(u"a.rtf", R"({\rtf1\ansi{\fonttbl{\f0 Times;}})" + body + "}", format) {}

  // The second text has to follow the first, otherwise the search fails and the marks in all of
  // the remaining text are counted.
  [[nodiscard]] int ParagraphMarksBetween(TextView first, TextView second) const {
    const TextView text = Parser().CharsFrom(Find(first));
    return static_cast<int>(std::ranges::count(text.substr(0, text.find(second)), kParagraphMark));
  }
};

std::string Repeated(std::string_view text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

// Mail programs write RTF that carries the HTML of the message in its groups.
TEST(Rtf, IsKnownByItsStartWhateverHtmlItCarries) {
  const std::string mail = R"({\rtf1\ansi\fromhtml1{\fonttbl{\f0 Arial;}}{\*\htmltag19 <html>})"
                           R"({\*\htmltag34 <head>}{\*\htmltag50 <body>}Hello{\*\htmltag58 </body>}})";
  const struct {
    const char16_t* name;
    std::string source;
    BookFormat format;
  } cases[] = {
      {u"a.txt", mail, BookFormat::Rtf},
      {u"a.txt", "\xEF\xBB\xBF\r\n\t " + mail, BookFormat::Rtf},
      {u"a.htm", mail, BookFormat::Rtf},
      {u"a.txt", R"({\rtf1 <html><body>no font table})", BookFormat::PlainText},
      {u"a.txt", R"(<html><body>{\rtf1{\fonttbl}})", BookFormat::Html},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TestBook(c.name, c.source).Parser().format.Kind(), c.format) << c.source;
  EXPECT_EQ(TestBook(u"a.txt", mail).PlainText(), "Hello");
  EXPECT_EQ(TestBook(u"a.txt", "\xEF\xBB\xBF" + mail).PlainText(), "Hello");  // without the mark's bytes
}

TEST(Rtf, SpellsText) {
  // Negative numbers stand for themselves plus 65536: -10179 and -8704 are 0xD83D and 0xDE00, the
  // two halves of one emoji. \bin3 takes the next three bytes as data, here "}}{", so the brace
  // after the x is what closes the group. Closing braces too many are ignored.
  const std::pair<std::string, std::string> cases[] = {
      {R"(\'e0\'FF\'zz\'17.)", "аяz."},
      {R"(a\{\\\}b\_c\-d\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote)", R"(a{\}b-cd—-•‘’“”)"},
      {"on\r\ne\\fs24  two\\unknown-5three", "one twothree"},
      {"a\\tab b\\cell c\td\\line e\\page f\\row g\\\nh", "a b c d\ne\nf\ng\nh"},
      {R"(\u1082?\u1086\'3f\u1090 ?)", "кот"},
      {R"(\u1082\'ea\u10863?\u1090\'{x}\u1090\tab\uc0\u1082?     )", "к⩯тxтк?"},
      {"\\u1082\r\n?a", "кa"},
      {R"(\uc0\u1082 a{\uc2\u1086 xx}\u1090 b)", "кaотb"},
      {R"({\uc5\u1082}a\u1086{b})", "кaоb"},
      {R"(\u-10179?\u-8704?\u-2?\u23?)", "😀?"},
      {R"(a{\footnote {x}\}y}{\headerr x}{\pntext x}{\*\any x}{\colortbl;}{\other b})", "ab"},
      {R"(a{\*\data\bin3 }}{x}b)", "ab"},
      {R"({\shp{\*\shpinst{\sp{\sn x}{\sv y}}{\shptxt box}}{\shprslt again}})", "box"},
      {R"(a {\field{\*\fldinst HYPERLINK "x"}{\*\fldrslt link}} {\field{\*\fldinst PAGE}{\fldrslt 2}})",
       "a link 2"},
      {R"(a}}}b{\footnote never closed{)", "ab"},
      {Repeated("{", 5000) + "a" + Repeated("}", 5000) + "b", "ab"},
  };
  for (const auto& [body, text] : cases) EXPECT_EQ(RtfBook(body).PlainText(), text) << body.substr(0, 80);
}

TEST(Rtf, HexEscapesFollowTheChosenCodePageUnlessItIsUnicode) {
  RtfBook test(R"(\ansicpg1252\'e0)");
  // An escape holds a single byte, which UTF-16 can't decode, so that choice gives the same letter
  // as automatic detection.
  for (const auto& [codePage, text] : {std::pair{kAutoCodePage, "а"}, {1252, "à"}, {kCodePageUtf16Le, "а"}}) {
    ASSERT_TRUE(test.Open(u"a.rtf", {}, codePage));
    EXPECT_EQ(test.PlainText(), text) << codePage;
  }
}

TEST(Rtf, AttributesHoldToTheEndOfTheirGroup) {
  const struct {
    std::string body;
    BitField flag;
    bool on;
  } cases[] = {
      {R"(\b{X})", StyleWord::boldInverted, true},
      {R"({\b a}X)", StyleWord::boldInverted, false},
      {R"(\b a\b0 X)", StyleWord::boldInverted, false},
      {R"(\i a\par X)", StyleWord::italicInverted, true},
      {R"(\i a\plain X)", StyleWord::italicInverted, false},
      {R"(\i a\pard X)", StyleWord::italicInverted, false},
      {R"(\strike X)", StyleWord::strike, true},
      {R"(\uldb X)", StyleWord::underline, true},
      {R"(\ulc2 X)", StyleWord::underline, false},
      {R"(\ul a\ulc0 X)", StyleWord::underline, true},
      {R"(\ul a\ulnone X)", StyleWord::underline, false},
      {R"(\super X)", StyleWord::superscript, true},
      {R"(\sub X)", StyleWord::subscript, true},
      {R"(\sub a\nosupersub X)", StyleWord::subscript, false},
  };
  for (const auto& c : cases) EXPECT_EQ(RtfBook(c.body).StyleOf(u"X").Get<bool>(c.flag), c.on) << c.body;
}

// A paragraph is a heading by the outline level of its style or its own, or by the name of its
// style. "Heading 2" gives depth 1, as depths count from 0. The character style \cs9 is named
// "heading 1" but shares only its number with the paragraph style \s9, so "centre" is no heading.
TEST(Rtf, ParagraphsTakeTheirAlignmentAndHeadingStyle) {
  const std::string body =
      R"({\stylesheet{\ql Normal;}{\*\cs9 heading 1;}{\s4\b Heading 2;}{\s5\outlinelevel0 Part;}{\s9 Quote;}})"
      R"(\pard\s5\qc Part\par\s9\qc centre\par\ql left\par\par second\pard\s4\qr Chapter\pard end\pard\outlinelevel2 Direct)";
  const RtfBook plain(body, FormatCode::Of(BookFormat::Rtf));
  EXPECT_THAT(plain.ContentsTitles(), ElementsAre(u"Part", u"Chapter", u"Direct"));
  EXPECT_EQ(plain.Parser().contents[1].depth, 1);
  EXPECT_EQ(plain.ParagraphStyleOf(u"Chapter"), plain.settings.textStyles[0]);
  EXPECT_EQ(plain.ParagraphStyleOf(u"centre"), kCentredStyle);
  EXPECT_EQ(plain.ParagraphStyleOf(u"left"), plain.settings.baseStyle);
  EXPECT_EQ(plain.ParagraphMarksBetween(u"centre", u"left"), 1);
  EXPECT_EQ(plain.ParagraphMarksBetween(u"left", u"second"), 2);
  // There is no \par between the two, so it is \pard that sets the heading apart from the text
  // after it.
  EXPECT_EQ(plain.ParagraphMarksBetween(u"Chapter", u"end"), 2);

  // With option 3 the alignment of the document is applied to headings and to text set to the
  // left, while the contents stay the same.
  const RtfBook asWritten(body, FormatCode::Of(BookFormat::Rtf, 3));
  EXPECT_EQ(asWritten.ContentsTitles(), plain.ContentsTitles());
  EXPECT_EQ(asWritten.ParagraphStyleOf(u"Chapter").Get<Alignment>(TextStyleWord::alignment),
            Alignment::Right);
  EXPECT_EQ(asWritten.ParagraphStyleOf(u"left").Get<Alignment>(TextStyleWord::alignment), Alignment::Left);
}

TEST(Rtf, InfoGivesTheDescription) {
  const RtfBook test(R"({\info{\upr{\title ???}{\*\ud{\uc0\title \u1052\u1080\u1088}}})"
                     R"({\author \'cb\u1077?\'e2{\x y}}{\operator z}{\doccomm site}}text)");
  EXPECT_EQ(test.PlainText(), "text");
  EXPECT_EQ(test.book.title, u"Мир");
  EXPECT_EQ(test.book.author, u"Лев");
  ASSERT_EQ(test.Parser().description.size(), 3);
  EXPECT_EQ(test.Parser().description.back().value, u"site");
}

// The version in \nonshppict is skipped and an empty \pict gives no picture. The digits of
// \blipuid sit in a group of their own and must not be taken for picture data.
TEST(Rtf, ShowsAPictureOnceOfItsTwoVersions) {
  const std::string picture = "{\\pict\\pngblip  {\\*\\blipuid 0123}\r\n" + HexDigits(BuildPng()) + "}";
  const RtfBook test(R"(a\par{\*\shppict)" + picture + R"(}{\nonshppict)" + picture + R"(}{\pict}b)");
  EXPECT_EQ(test.PlainText(), "a\nb");
  const std::vector<Position> positions = test.Parser().PicturePositions();
  ASSERT_EQ(positions.size(), 1);
  EXPECT_EQ(FindPictureAt(test.Parser(), positions[0]).kind, PictureKind::Png);
}

// Opening makes the check; the style sheet comes late, so that early blocks must not know it.
TEST(Rtf, LongBookRebuildsFromEveryCheckpoint) {
  // The nested groups change the emphasis and the fallback count, so a checkpoint inside them has
  // to restore both. After the group the count is 1 again and a single "?" is skipped.
  const std::string chapters = Repeated(
      R"(\pard\s1 Title\par\pard\qj{\uc2\b \u1082??{\i in {\ul deep}} out}\u1082? and some more text\par)",
      300);
  const RtfBook test(chapters + R"({\stylesheet{\s1 heading 1;}}{\info{\title T}})" + chapters);
  // The chapters appear twice, but those before the style sheet are no headings, since \s1 has no
  // meaning there yet. That leaves 300 entries and not 600.
  EXPECT_EQ(test.Parser().contents.size(), 300);
}

}  // namespace
}  // namespace folivo
