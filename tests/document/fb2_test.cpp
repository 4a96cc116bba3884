/*
 * Builds FB2 sources as strings, opens them and checks the text, styles, pictures, contents and
 * links that come out. Fb2 and Fb2Body supply the frame around the few elements a test is about.
 * Opening through TestBook also compares rebuilt blocks with those of the first scan, so some
 * tests do their main work in the constructor and merely check that the book is long enough.
 */
#include <gtest/gtest.h>

#include "document/formats/genres.h"
#include "document/link_actions.h"
#include "support/picture_builder.h"
#include "support/test_book.h"

namespace folivo {
namespace {

constexpr FormatCode kNoOptions = FormatCode::Of(BookFormat::Fb2);
// The value 7 sets the three lowest option bits. Tests that compare this with kNoOptions see
// subtitles join the contents, sections end their pages and numbered links turn into superscripts.
constexpr FormatCode kAllOptions = FormatCode::Of(BookFormat::Fb2, 7);

// The rule inside the stylesheet element must stay out of the text, so each comparison of the
// whole text checks that as well.
std::string Fb2(const std::string& description, const std::string& rest) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><FictionBook "
         "xmlns=\"http://www.gribuser.ru/xml/fictionbook/2.0\">"
         "<stylesheet>p {}</stylesheet><description>" +
         description + "</description>" + rest + "</FictionBook>\n";
}

std::string Fb2Body(const std::string& body) { return Fb2("", "<body>" + body + "</body>"); }

TEST(Fb2, TheDescriptionGivesFieldsAndATitlePage) {
  // The source mixes what is shown with what is dropped: the empty genre, the author's id and the
  // word before the body leave no trace. The annotation and the series appear on the title page
  // but not among the fields, and the date of the title-info appears in neither.
  const std::string source =
      Fb2("<title-info><genre>sf_action</genre><genre/>"
          "<author><first-name>Лев</first-name><last-name>Толстой</last-name><id>7</id></author>"
          "<author><nickname>Другой</nickname></author><book-title>Война &amp; мир</book-title>"
          "<annotation><p>О книге</p></annotation><date value='1869'>давно</date><lang>ru</lang>"
          "<sequence name='Big Books' number='2'/></title-info>"
          "<document-info><program-used>ed</program-used><date value='2001'>вчера</date>"
          "<history>было<p>раз</p></history></document-info>"
          "<publish-info><city>Тула</city></publish-info>"
          "<custom-info info-type='note'>a</custom-info><custom-info>b</custom-info>",
          "hidden<body><p>Текст</p></body>");
  const TestBook test(u"a.fb2", source);
  EXPECT_EQ(test.PlainText(), "Война & мир\nО книге\nBig Books\u00A0-\u00A02\nТекст");
  // The book has one author, the first of the two; the fields below list both.
  EXPECT_EQ(test.book.author, u"Лев Толстой");
  EXPECT_EQ(test.book.title, u"Война & мир");

  const BookParser& parser = test.Parser();
  std::string fields;
  // A field with a label and no value is the heading of a group. Custom information without a type
  // gets the label NA.
  for (const DescriptionField& field : parser.description)
    fields += ToUtf8(field.label + u'=' + field.value + u'|');
  EXPECT_EQ(fields,
            "Информация о книге=|Жанр=Боевая фантастика|Автор=Лев Толстой|Автор=Другой|"
            "Название произведения=Война & мир|Язык документа=ru|"
            "Информация о файле=|Использование=ed|Дата=вчера|История изменений файла=было \r\nраз|"
            "Информация об издании=|Город=Тула|Дополнительная информация=|note=a|NA=b|");
  // Both offsets count bytes of the source, with the end exclusive, and enclose the content
  // without its tags. An edit of the book relies on them to replace just that content.
  EXPECT_EQ(source.substr(parser.programUsedStart, parser.programUsedEnd - parser.programUsedStart), "ed");
}

TEST(Fb2, TheFirstGenreThatFitsNamesACode) {
  // Both this name and "sfx" start with "sf", yet this one gets the narrower genre. The first code
  // that fits wins, so the order of the codes matters. A name that fits none is returned
  // unchanged.
  EXPECT_EQ(GenreName(u"sf_history_2"), u"Альтернативная история");
  EXPECT_EQ(GenreName(u"sfx"), u"Научная фантастика");
  EXPECT_EQ(GenreName(u"unheard_of"), u"unheard_of");
}

TEST(Fb2, TheCoverAndThePicturesComeFromBinaries) {
  const auto binary = [](const std::string& id, Size size) {
    // The line break before the data has to be skipped in decoding.
    return "<binary id='" + id + "'>\n" + Base64(BuildPng(GradientImage(size))) + "</binary>";
  };
  const std::string rest =
      "<body><p>in<image l:href='#B.png'/>line</p>block<image l:href='#b.png'/>alone</body>" +
      binary("Cover.png", {5, 4}) + binary("b.png", {2, 3});
  const TestBook covered(
      u"a.fb2", Fb2("<title-info><coverpage><image l:href='#Cover.png'/></coverpage></title-info>", rest));
  EXPECT_EQ(covered.PictureSizes(), (std::vector<Size>{{5, 4}, {2, 3}, {2, 3}}));
  EXPECT_EQ(covered.PlainText(), "in lineblock\nalone");

  const TestBook bare(u"a.fb2", Fb2("", rest));
  EXPECT_EQ(bare.PictureSizes(), (std::vector<Size>{{2, 3}, {2, 3}}));
  // Without a cover its positions stay in the text as fillers, so both books have the same length.
  EXPECT_EQ(bare.Parser().length, covered.Parser().length);
}

// The pre-scan keeps a cover page's positions before it knows whether there is a cover; where a
// block begins among them, its rebuild must give fillers as the rest of the page does. A root
// element inside the text, as in a damaged book, starts a cover page there.
TEST(Fb2, ABlockThatBeginsInTheCoverPageOfABookWithoutACoverRebuildsAlike) {
  // The twenty lengths move the block boundary step by step through the short cover page. The
  // comparison happens while the book opens; the check below just makes sure that there is a
  // second block.
  for (size_t text = 4080; text < 4100; ++text) {
    const TestBook book(u"a.fb2", Fb2Body("<p>" + std::string(text, 'x') + "</p><FictionBook><p>y</p>"));
    EXPECT_GT(book.Parser().length, kBlockPositions);
  }
}

TEST(Fb2, BodiesAndTitlesMakeTheContents) {
  const std::string source = Fb2("",
                                 "<body><section><title><p>One</p><p>more</p></title><subtitle>Sub</subtitle>"
                                 "<section><title> </title></section></section></body>"
                                 "<body name='footnotes'></body><body name='notes'></body>");
  const auto outline = [&](FormatCode format) {
    const TestBook test(u"a.fb2", source, format);
    Text text;
    // Each level of depth becomes one dash, so the string shows nesting and order together.
    for (const ContentsEntry& entry : test.Parser().contents)
      text += Text(entry.depth, u'-') + entry.title + u'|';
    return ToUtf8(text);
  };
  // The unnamed body is listed as "body", and the one named "footnotes" gets a Russian heading
  // while "notes" keeps its name. The two paragraphs of a title are joined by a blank, and a blank
  // title is shown as an ellipsis.
  EXPECT_EQ(outline(kNoOptions), "body|-One more|--…|Примечания|notes|");
  EXPECT_EQ(outline(kAllOptions), "body|-One more|--Sub|--…|Примечания|notes|");
}

TEST(Fb2, SectionsEndTheirPagesOnRequest) {
  const std::string source = Fb2Body("<section><p>one</p></section><section><p>two</p></section>");
  for (const FormatCode format : {kNoOptions, kAllOptions}) {
    const TestBook test(u"a.fb2", source, format);
    // U+FFFD is the character looked for as the end of a page; it may follow the first section
    // only if the option is on.
    EXPECT_EQ(Contains(test.Parser().CharsFrom(test.Find(u"one")), u"\uFFFD"), format == kAllOptions);
  }
}

TEST(Fb2, BlocksTakeTheirStyles) {
  const struct {
    std::string tag;
    TextElement element;
  } cases[] = {
      {"title", TextElement::Title},
      {"subtitle", TextElement::Subtitle},
      {"annotation", TextElement::Annotation},
      {"epigraph", TextElement::Epigraph},
      {"text-author", TextElement::TextAuthor},
      {"date", TextElement::TextAuthor},
      {"cite", TextElement::Cite},
      {"announce", TextElement::Announcement},
      {"poem", TextElement::Poem},
      {"code", TextElement::Code},
  };
  for (const auto& c : cases) {
    const TestBook test(u"a.fb2", Fb2Body("<" + c.tag + "><p>inside</p></" + c.tag + "><p>after</p>"));
    EXPECT_EQ(test.ParagraphStyleOf(u"inside"), test.settings.textStyles[static_cast<int>(c.element)])
        << c.tag;
    // The paragraph behind the closing tag must be back in the base style; an element that failed
    // to leave the style stack would show here.
    EXPECT_EQ(test.ParagraphStyleOf(u"after"), test.settings.baseStyle) << c.tag;
  }
}

TEST(Fb2, EmphasisEndsWithItsParagraphAndCellsStandApart) {
  const TestBook test(u"a.fb2",
                      Fb2Body("<p><strong>bold</p><p><emphasis />plain</p><tr><td>a</td><td>b</td></tr>"));
  EXPECT_TRUE(test.StyleOf(u"bold").Get(StyleWord::boldInverted));
  EXPECT_EQ(test.StyleOf(u"plain"), kBodyTextStyle);
  EXPECT_EQ(test.PlainText(), "bold\nplain\na b");
}

TEST(Fb2, NumberedLinksBecomeIndexes) {
  // Both links lead to "n1", one of them in a different case. The first one's text is a number in
  // brackets, despite the blank; the second merely begins with a digit and so stays in normal
  // height.
  const std::string source = Fb2Body(
      "<p><a l:href='#N1'>[ 1]</a>text<a l:href='#n1'>2 words</a></p><section id='n1'>note</section>");
  const TestBook test(u"a.fb2", source, kAllOptions);
  EXPECT_TRUE(test.StyleOf(u"[ 1]").Get(StyleWord::superscript));
  EXPECT_EQ(test.StyleOf(u"text"), kBodyTextStyle);
  EXPECT_FALSE(test.StyleOf(u"2 words").Get(StyleWord::superscript));
  EXPECT_FALSE(TestBook(u"a.fb2", source, kNoOptions).StyleOf(u"[ 1]").Get(StyleWord::superscript));

  const Anchor* anchor = FollowLinkAt(test.Parser(), test.Find(u"[ 1]")).anchor;
  ASSERT_NE(anchor, nullptr);
  // The anchor stands where the section begins, one position ahead of its first letter.
  EXPECT_EQ(anchor->position, test.Find(u"note") - 1);
}

TEST(Fb2, BlocksRebuildInTheMidstOfElements) {
  const std::string section =
      "<section><title><p>Я</p></title><p><a l:href='#n'>1</a><image l:href='#p'/></p><image "
      "l:href='#p'/></section>";
  // More than ten blocks of this section let boundaries fall at many places inside the title, the
  // link and the pictures. Each such block has to come out the same when it is rebuilt from the
  // state kept for it.
  const TestBook test(u"a.fb2", Fb2Body(AcrossBlocks(section)), kAllOptions);
  EXPECT_GT(test.Parser().length, 10 * kBlockPositions);
}

}  // namespace
}  // namespace folivo
