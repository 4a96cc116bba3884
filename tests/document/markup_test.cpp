// What all the markup formats share, seen through HTML and FB2.

#include <gtest/gtest.h>

#include "document/formats/markup/tag_buffer.h"
#include "support/test_book.h"

namespace folivo {
namespace {

// Appends one character at a time, so each case can give a tag's contents without the angle
// brackets around them.
TagBuffer TagOf(TextView contents) {
  TagBuffer tag;
  for (const char16_t c : contents) tag.Append(c);
  return tag;
}

// A slash at the end closes the tag by itself unless it belongs to an unquoted value, so "a
// href='x'/" closes itself and "a href=dir/" does not. A lone slash has an empty name and counts
// as both an end tag and a self-closing one.
TEST(Tag, HasANameAndAKind) {
  const struct {
    TextView contents, name;
    bool end, closesItself;
  } cases[] = {
      {u"br/", u"br", false, true},
      {u" br\n/", u"br", false, true},
      {u"/pre ", u"pre", true, false},
      {u"a href='x'/", u"a", false, true},
      {u"a href=dir/", u"a", false, false},
      {u"", u"", false, false},
      {u"/", u"", true, true},
  };
  for (const auto& c : cases) {
    const TagBuffer tag = TagOf(c.contents);
    EXPECT_EQ(tag.Name(), c.name) << ToUtf8(c.contents);
    EXPECT_EQ(tag.IsEnd(), c.end) << ToUtf8(c.contents);
    EXPECT_EQ(tag.ClosesItself(), c.closesItself) << ToUtf8(c.contents);
  }
}

// Names match whole and without regard to case, so neither data-src nor srcset answers for src,
// and "src=no" inside a quoted alt is skipped. A name that starts with a colon matches under a
// namespace prefix, as ":href" finds xlink:href. An unclosed or absent value gives an empty one.
TEST(Tag, AnAttributeIsFoundByItsWholeName) {
  const struct {
    TextView contents, name, value;
  } cases[] = {
      {u"img SRC = 'A  b.png'", u"src", u"A  b.png"},
      {u"img src=a.png alt=x", u"src", u"a.png"},
      {u"img data-src=\"no\" srcset=\"no\" src=\"yes\"", u"src", u"yes"},
      {u"img alt=\"it's src=no\"src=\"yes\"", u"src", u"yes"},
      {u"img alt='say \"a\"'", u"alt", u"say \"a\""},
      {u"input checked id=x", u"id", u"x"},
      {u"a xlink:href=\"#n\"", u":href", u"#n"},
      {u"a href=\"never closed", u"href", u""},
      {u"a href", u"href", u""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TagOf(c.contents).FindTagAttribute(c.name), c.value) << ToUtf8(c.contents);
}

// A comment ends at "-->" alone, and one that never ends swallows the rest of the text. A quote
// that is never closed still lets the tag end at its ">". The alt text of a picture is shown with
// spaces around it, its references decoded.
TEST(Markup, TagsAndCommentsAreNotText) {
  const struct {
    std::string source, text;
  } cases[] = {
      {"a<!-- <b> -> -- > --->b", "ab"},
      {"a<!-- never closed <p>b", "a"},
      {"a<x y='" + std::string(5000, 'z') + "'>b", "ab"},
      {"a<x y=\"lost quote>b", "ab"},
      {"a<img alt='1 &gt; 0 &quot;&apos;'>b", "a 1 > 0 \"' b"},
      {"a<img alt='x\x0B&#10;&#24;&#xFFFE;'>b", "a x ? b"},
      {"a<cut", "a"},
  };
  for (const auto& c : cases) EXPECT_EQ(TestBook(u"a.html", c.source).PlainText(), c.text);
}

// Named references need the exact case and the semicolon, while numeric ones may stop at the first
// character that is no digit, so "&#65x" gives "Ax". Control characters become spaces. 1114112 is
// one past the last Unicode code point and gives "?", but a number with too many digits stays as
// written.
TEST(Markup, ReferencesGiveTheirCharacters) {
  const struct {
    std::string source, text;
  } cases[] = {
      {"&amp;&lt;&eacute;&thetasym;", "&<éϑ"},
      {"&AMP; &amp x & &nosuchname;", "&AMP; &amp x & &nosuchname;"},
      {"hy&shy;phen", "hyphen"},
      {"&md\r\nash;", "—"},
      {"&#8212;&#x41;&#xe9;&#65x", "—AéAx"},
      {"a&#8212 word", "a— word"},
      {"&#150;", "–"},
      {"a&#7;b&#11;c&#23;d", "a b c d"},
      {"&#128512;&#x1F600;", "😀😀"},
      {"&#xFFFD;&#1114112;", "??"},
      {"&#12345678901;", "&#12345678901;"},
  };
  for (const auto& c : cases) EXPECT_EQ(TestBook(u"a.html", c.source + "\n").PlainText(), c.text);
}

// A charset on a script does not count, and a byte order mark outweighs the meta tag. An unknown
// name falls back to 1251, and UTF-8 letters are still noticed after 5000 spaces.
TEST(Charset, DeclarationChoosesTheCodePage) {
  const struct {
    std::string head;
    int codePage;
  } cases[] = {
      {R"(<meta charset="utf-8">)", 65001},
      {R"(<META content="text/html; charset=KOI8-U">)", 21866},
      {R"(<meta content="text/html; charset=iso-8859-15">)", 28605},
      {R"(<script charset="utf-8"></script><meta charset='cp866'>)", 866},
      {"<meta charset=unheard-of>", 1251},
      {"<p>\xC4\xE0", 1251},
      {"<style>" + std::string(5000, ' ') + "</style>Да", 65001},
      {"\xEF\xBB\xBF<meta charset=koi8-r>", 65001},
  };
  for (const auto& c : cases) EXPECT_EQ(TestBook(u"a.html", c.head).Parser().codePage, c.codePage) << c.head;
}

TEST(Charset, XmlIsRecognisedAndReadInEveryForm) {
  const struct {
    TextView declaration;
    int codePage;
  } cases[] = {
      {u"<?xml version='1.0' encoding='KOI8-R'?>", 20866},
      {u"<?xml version=\"1.0\" encoding=\"cp866\"?>", 866},
      {u"<?xml version=\"1.0\"?>", kCodePageUtf8},
      {u"<?xml version=\"1.0\"?>", kCodePageUtf16Le},
      {u"\uFEFF<?xml version=\"1.0\"?>", kCodePageUtf16Be},
  };
  for (const auto& c : cases) {
    const Text source =
        Text(c.declaration) + u"<FictionBook xmlns='http://www.gribuser.ru/'><body><p>Да</p></body>";
    // The .txt name gives no hint, so the format has to come from the contents. The bytes are
    // encoded in the page under test, and the UTF-16 case without a mark can be told by its bytes
    // alone.
    const TestBook test(u"a.txt", EncodeText(source, c.codePage));
    EXPECT_EQ(test.Parser().format.Kind(), BookFormat::Fb2) << c.codePage;
    EXPECT_EQ(test.PlainText(), "Да") << c.codePage;
  }
}

}  // namespace
}  // namespace folivo
