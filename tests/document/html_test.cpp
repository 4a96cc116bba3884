/*
 * Opens HTML from plain files, Rocket books and CHM archives and checks the text, styles, anchors
 * and links that result. Most tests compare PlainText with an expected string; where that would
 * hide a detail, they look at the raw characters or the style at a word. The CHM tests cover two
 * things: a contents file read as an indented list of links, and a single page opened from the
 * archive.
 */
#include <gtest/gtest.h>

#include "document/link_actions.h"
#include "document/object_runs.h"
#include "support/containers/chm_builder.h"
#include "support/containers/rocket_builder.h"
#include "support/test_book.h"

namespace folivo {
namespace {

// The extension counts in either case. Without it the tags have to open the file: one in the
// middle of a sentence leaves the file plain text.
TEST(Html, IsKnownByItsNameOrItsTags) {
  EXPECT_EQ(TestBook(u"A.HTM", "words").Parser().format.Kind(), BookFormat::Html);
  EXPECT_EQ(TestBook(u"a.txt", "<HTML><BODY>words").Parser().format.Kind(), BookFormat::Html);
  EXPECT_EQ(TestBook(u"a.txt", "the <html> tag").Parser().format.Kind(), BookFormat::PlainText);
}

TEST(Html, ElementsShapeTheText) {
  // Damaged sources are among the cases: a title without an end stops at the body, and a script
  // without an end swallows the rest. A script ends at its own closing tag alone, so the "</p>" in
  // its string is skipped with it. Items of numbered lists get bullets too.
  const struct {
    std::string source, text;
  } cases[] = {
      {"<head><title>no &amp;</title><style>p {}</style></head>yes", "yes"},
      {"<head><title>no<body>yes", "yes"},
      {"a<script>if (b<c) d = '</p>';</SCRIPT>e<script src='f'/>g", "aeg"},
      {"a<script>never closed", "a"},
      {"<P>a<br>b<br/>c</P>d<div>e\nf", "a\nb\nc d\ne f"},
      {"<table><tr><th>a<th>b<tr><td>c</td><td>d</td></table>e", "a b\nc d e"},
      {"<ul><li>a<li>b</ul>", "•\u00A0a\n•\u00A0b"},
      {"<ol><li>a<li>b</ol>", "•\u00A0a\n•\u00A0b"},
      {"x<ol>before<li>a</ol>y", "x\nbefore\n•\u00A0a y"},
      {"a<hr>b", "a\n_____\nb"},
      {"a<img alt='The End'>b<img>c", "a The End b c"},
      {"<frame src='Left.html'>", "Left.html"},
      {"<pre>a\r\nb</pre> c\nd", "a\nb c d"},
  };
  for (const auto& c : cases) EXPECT_EQ(TestBook(u"a.html", c.source + "\n").PlainText(), c.text);
}

// An empty paragraph would show as an empty line.
TEST(Html, AListBeginsWithItsFirstItem) {
  for (const std::string list : {"<ol><li>", "<OL id=n>\r\n  <Li class=c>", "<ul><li>"}) {
    const TestBook test(u"a.html", "x" + list + "a\n");
    const TextView text = test.Parser().CharsFrom(test.Find(u"x"));
    // The marks are counted between "x" and the item's "a". One is enough to start the item; a
    // second would come from the list element or from the blanks before the item.
    EXPECT_EQ(std::ranges::count(text.substr(0, text.find(u'a')), kParagraphMark), 1) << list;
    // The id of the list must survive as an anchor even though the list adds no paragraph of its
    // own.
    EXPECT_EQ(test.Parser().FindAnchor(u"n") != nullptr, list.find("id=n") != std::string::npos) << list;
  }
}

TEST(Html, ParagraphDetectionJoinsPreformattedLines) {
  // With option 1 a line is joined to the one before, as "b" is to "a". A blank line, an indent or
  // a leading asterisk still starts a new paragraph.
  const TestBook test(u"a.html", "<pre>a\r\nb\n c\n\nd\n*e\n", FormatCode::Of(BookFormat::Html, 1));
  EXPECT_EQ(test.PlainText(), "a b\nc\nd\n*e");
}

TEST(Html, StylesEndWithTheirElements) {
  const TestBook test(
      u"a.html",
      "</b><h2>One <i>two</i></h2><b>bold <em>both</em></b><i/>plain<blockquote>said</blockquote>after");
  EXPECT_EQ(test.ContentsTitles(), std::vector<Text>{u"One two"});
  EXPECT_EQ(test.ParagraphStyleOf(u"One"), test.settings.textStyles[static_cast<int>(TextElement::Title)]);
  EXPECT_EQ(test.ParagraphStyleOf(u"said"), test.settings.textStyles[static_cast<int>(TextElement::Cite)]);
  EXPECT_TRUE(test.StyleOf(u"both").Get(StyleWord::boldInverted));
  EXPECT_TRUE(test.StyleOf(u"both").Get(StyleWord::italicInverted));
  EXPECT_EQ(test.StyleOf(u"plain"), kBodyTextStyle);
  EXPECT_EQ(test.StyleOf(u"after"), kBodyTextStyle);
}

TEST(Html, LinksLeadToAnchorsAndKeepTheCaseOfAddresses) {
  const TestBook test(
      u"a.html", "<a href='#End'>jump<a href='https://a.org/B?c&amp;d'>out</a> plain <a name=END></a>last");
  const Anchor* anchor = FollowLinkAt(test.Parser(), test.Find(u"jump")).anchor;
  ASSERT_NE(anchor, nullptr);
  EXPECT_GT(anchor->position, test.Find(u"plain"));
  EXPECT_LE(anchor->position, test.Find(u"last"));
  // The address is stored in the characters just before the link's text, with its capitals kept
  // and its entity decoded.
  EXPECT_EQ(RunBefore(test.Parser(), test.Find(u"out"), kLinkTargetChar), u"https://a.org/B?c&d");
  EXPECT_FALSE(test.StyleOf(u"plain").Get(StyleWord::link));
}

TEST(Html, BlocksRebuildInTheMidstOfElements) {
  const TestBook test(
      u"a.html", AcrossBlocks("<h1>A</h1><pre>b\n<b>c\nd</b></pre><xml>e</xml><a href='#f'>&#128512;</a>\n"));
  EXPECT_GT(test.Parser().length, 10 * kBlockPositions);
}

TEST(Html, ARocketPageIsInTheDefaultCodePage) {
  // The page claims UTF-8, but its two bytes are read as code page 1251, where they spell "Да".
  const TestBook test(u"a.rb", BuildRocket({{"a.html", "<html><meta charset=utf-8><body>\xC4\xE0</body>"}}));
  EXPECT_EQ(test.PlainText(), "Да");
}

std::string SitemapObject(const std::string& name, const std::string& page) {
  std::string object = "<LI><OBJECT type=\"text/sitemap\">";
  // The second Name parameter must be ignored in favour of the first. An empty argument leaves its
  // parameter out, which gives an entry without a title or without a page.
  if (!name.empty())
    object += "<param name=\"Name\" value=\"" + name + "\"><param name=\"Name\" value=\"second\">";
  if (!page.empty()) object += "<param name=\"Local\" value=\"" + page + "\">";
  return object + "</OBJECT>\n";
}

TEST(ChmContents, EntriesAreIndentedLinks) {
  const std::string contents =
      "<HTML><BODY>stray<OBJECT type='text/site properties'><param name=Name value=no></OBJECT><UL>" +
      SitemapObject("&Auml;&agrave; It's", "other.chm::/text/One.html") + "<UL>" +
      SitemapObject("Folder", "") + "</UL>" + SitemapObject("", "two.html") + "</UL></UL>\n";
  const TestBook test(u"a.chm", BuildChm({{"toc.hhc", contents}, {"text/one.html", "<p>One"}}));
  // One bullet is shown for each level of nesting. An entry without a name shows its page instead.
  EXPECT_EQ(test.PlainText(), "•\u00A0Да It's\n••\u00A0Folder\n•\u00A0two.html");
  EXPECT_FALSE(test.StyleOf(u"Folder").Get(StyleWord::link));
  const LinkTarget link = FollowLinkAt(test.Parser(), test.Find(u"It's"));
  EXPECT_EQ(link.kind, LinkTarget::Kind::ArchiveMember);
  // The archive's name before "::" is dropped, slashes become backslashes and capitals become
  // small letters, which gives the name of the member.
  EXPECT_EQ(link.target, u"\\text\\one.html");
}

TEST(ChmContents, PagesShowCodeAndMakeNoContentsOfTheirOwn) {
  TestBook test;
  test.folder.Write(u"a.chm", BuildChm({{"a.html", "<h1>&Auml;&mdash;</h1><pre>code</pre>\n"}}));
  ASSERT_TRUE(test.Open(u"a.chm", u"\\a.html"));
  // Unlike in the contents file, the entity on a page keeps its usual meaning and stays "Ä".
  EXPECT_EQ(test.PlainText(), "Ä—\ncode");
  EXPECT_TRUE(test.Parser().contents.empty());
  EXPECT_EQ(test.ParagraphStyleOf(u"code"), test.settings.textStyles[static_cast<int>(TextElement::Code)]);
}

}  // namespace
}  // namespace folivo
