// DOCX, OpenDocument and AbiWord.

#include <gtest/gtest.h>

#include "document/formats/named_styles.h"
#include "document/link_actions.h"
#include "support/containers/zip_builder.h"
#include "support/picture_builder.h"
#include "support/test_book.h"

namespace folivo {
namespace {

// The main part of each archive carries this declaration, while the style sheets go without one.
const std::string kXml = "<?xml version='1.0' encoding='UTF-8'?>";
// A 3 by 2 picture, so that tests can recognise it by its size.
const std::string kPng(AsChars(BuildPng(GradientImage({3, 2}))));

// The letters of italic, bold, underline and strike-through.
std::string EmphasisOf(const TestBook& test, TextView text) {
  // Each flag, 0 or 1, serves as the number of times its letter is repeated. The order is fixed,
  // so bold italic is "ib" and never "bi", and plain text gives an empty string.
  const StyleWord style = test.StyleOf(text);
  return std::string(style.Get(StyleWord::italicInverted), 'i') +
         std::string(style.Get(StyleWord::boldInverted), 'b') +
         std::string(style.Get(StyleWord::underline), 'u') + std::string(style.Get(StyleWord::strike), 's');
}

// Alignment belongs to the paragraph, so it is read from the paragraph's style and not from the
// style of the characters.
Alignment AlignmentOf(const TestBook& test, TextView text) {
  return test.ParagraphStyleOf(text).Get<Alignment>(TextStyleWord::alignment);
}

// The word "after" stands outside the body and must not show up in any text. Chapter is based on
// H1, which is defined later, and NoHeading takes over H1's alignment but gives up its heading
// level. Loop is based on itself, and its underline has a colour but no kind, so it makes text
// bold and nothing more. The two relationships reach the same picture, one relative to the word
// folder and one from the root of the archive. Tests use rId9 as an id that has no relationship.
Bytes Docx(const std::string& body) {
  return BuildZip({
      {"word/document.xml", kXml + "<w:document><w:body>" + body + "</w:body>after</w:document>"},
      {"word/styles.xml",
       "<w:styles><w:style w:styleId='Chapter'><w:basedOn w:val='H1'/></w:style><w:style w:styleId='Empty'/>"
       "<w:style w:styleId='H1'><w:jc w:val='right'/><w:outlineLvl w:val='0'/></w:style>"
       "<w:style w:styleId='NoHeading'><w:basedOn w:val='H1'/><w:outlineLvl w:val='9'/></w:style>"
       "<w:style w:styleId='Loop'><w:basedOn w:val='Loop'/><w:b /><w:u w:color='000000'/></w:style>"
       "<w:style w:styleId='Em'><w:i w:val='on'/></w:style></w:styles>"},
      {"word/_rels/document.xml.rels",
       "<Relationships><Relationship Id='rId1' TargetMode='Internal' Target='media/A.png'/>"
       "<Relationship Id='rId2' Target='/word/media/A.png'/></Relationships>"},
      {"word/media/A.png", kPng},
  });
}

// Also serves as a run inside another paragraph, which is how text boxes nest their contents.
std::string Paragraph(const std::string& properties, const std::string& runs) {
  return "<w:p><w:pPr>" + properties + "</w:pPr>" + runs + "</w:p>";
}

// Spaces at the edges of the text are kept, and tests rely on them to tell where one run ends and
// the next begins.
std::string TextRun(const std::string& text, const std::string& properties = "") {
  return "<w:r><w:rPr>" + properties + "</w:rPr><w:t xml:space='preserve'>" + text + "</w:t></w:r>";
}

// Neighbouring runs join without a gap, so "по" and "лу" make one word. Breaks give new lines and
// a tab gives a space, while field instructions and the numbers that place a drawing are left out.
// A paragraph nested in another stands on its own line, and the outer text resumes on a new one.
// The words of a link are held together by a no-break space.
TEST(Docx, OnlyTextIsShownAndWordsStandApart) {
  const struct {
    std::string runs, text;
  } cases[] = {
      {TextRun("по") + TextRun("лу"), "полу"},
      {"<w:t>a</w:t><w:br /><w:t>b</w:t><w:cr/><w:t>c</w:t><w:tab/><w:t>d</w:t><w:noBreakHyphen "
       "/><w:t>e</w:t>",
       "a\nb\nc d-e"},
      {TextRun("a") + "<w:instrText>PAGE</w:instrText><w:delInstrText>X</w:delInstrText>", "a"},
      {TextRun("a") +
           "<wp:posOffset>12</wp:posOffset><wp:align>left</wp:align><wp14:pctWidth>0</wp14:pctWidth>",
       "a"},
      {TextRun("a") + Paragraph("", TextRun("box")) + TextRun("b"), "a\nbox\nb"},
      {TextRun("длинное слово\u00A0и ещё слово"), "длинное слово и ещё слово"},
      {"<w:hyperlink w:anchor='x'>" + TextRun("one link") + "</w:hyperlink>", "one\u00A0link"},
  };
  for (const auto& c : cases) EXPECT_EQ(TestBook(u"a.docx", Docx(Paragraph("", c.runs))).PlainText(), c.text);
}

// Formatting comes from the paragraph's style, then the run's style, then the run itself, with the
// later one winning. Loop with Em gives "ib", and Loop with a bold value of 0 gives nothing. Run
// properties inside the paragraph's properties describe its mark and leave the text alone, and bCs
// concerns complex scripts, so neither makes the text bold.
TEST(Docx, ARunOverridesItsStyleAndItsParagraph) {
  const struct {
    std::string paragraph, run, emphasis;
  } cases[] = {
      {"", "<w:b /><w:i/><w:strike w:val='true'/><w:u w:val='single'/>", "ibus"},
      {"", "<w:bCs/><w:u w:val='none'/>", ""},
      {"<w:rPr><w:b/></w:rPr>", "", ""},
      {"<w:pStyle w:val='Loop'/>", "<w:rStyle w:val='Em'/>", "ib"},
      {"<w:pStyle w:val='Loop'/>", "<w:b w:val='0'/>", ""},
      {"", "<w:rStyle w:val='Em'/><w:i w:val='false'/>", ""},
  };
  for (const auto& c : cases) {
    const TestBook test(u"a.docx", Docx(Paragraph(c.paragraph, TextRun("text", c.run))));
    EXPECT_EQ(EmphasisOf(test, u"text"), c.emphasis) << c.paragraph << c.run;
  }
}

// Levels count from 0, so the 2 of the second paragraph is also its depth in the contents. Level 9
// means body text, which is why NoHeading is missing from the contents although H1 is its base.
TEST(Docx, OutlineLevelsMakeHeadings) {
  const Bytes file = Docx(Paragraph("<w:pStyle w:val='Chapter'/>", TextRun("One")) +
                          Paragraph("<w:outlineLvl w:val='2'/>", TextRun("Two")) +
                          Paragraph("<w:pStyle w:val='NoHeading'/>", TextRun("right")) +
                          Paragraph("<w:jc w:val='left'/>", TextRun("left")));
  // With no options set, headings take the reader's own title styles and left alignment gives way
  // to the base style, but right alignment in body text is still kept.
  const TestBook plain(u"a.docx", file, FormatCode::Of(BookFormat::Docx));
  EXPECT_EQ(plain.ContentsTitles(), (std::vector<Text>{u"One", u"Two"}));
  EXPECT_EQ(plain.Parser().contents.back().depth, 2);
  EXPECT_EQ(plain.ParagraphStyleOf(u"One"), plain.settings.textStyles[static_cast<int>(TextElement::Title)]);
  EXPECT_EQ(plain.ParagraphStyleOf(u"Two"),
            plain.settings.textStyles[static_cast<int>(TextElement::Subtitle)]);
  EXPECT_EQ(AlignmentOf(plain, u"right"), Alignment::Right);
  EXPECT_EQ(plain.ParagraphStyleOf(u"left"), plain.settings.baseStyle);

  // With option 3 the document's alignment is applied as written: the heading gets the right
  // alignment that Chapter has from H1, and "left" is really set to the left. The contents must
  // not depend on the option.
  const TestBook withOptions(u"a.docx", file, FormatCode::Of(BookFormat::Docx, 3));
  EXPECT_EQ(withOptions.ContentsTitles(), plain.ContentsTitles());
  EXPECT_EQ(AlignmentOf(withOptions, u"One"), Alignment::Right);
  EXPECT_EQ(AlignmentOf(withOptions, u"left"), Alignment::Left);
}

// The bookmark comes after the link to it, so the target can't be known yet when the link is read.
TEST(Docx, LinksAndPicturesAreResolved) {
  const TestBook test(
      u"a.docx",
      Docx(Paragraph("", "<w:hyperlink w:anchor='_Toc1'>" + TextRun("inner") +
                             "</w:hyperlink><w:hyperlink r:id='rId9'>" + TextRun("outer") +
                             "</w:hyperlink><w:bookmarkStart w:name='_Toc1'/>"
                             "<a:blip r:embed='rId1'/><v:imagedata r:id='rId2'/><a:blip r:embed='rId9'/>")));
  EXPECT_NE(FollowLinkAt(test.Parser(), test.Find(u"inner")).anchor, nullptr);
  // An id without a relationship leaves the words as ordinary text, not marked as a link.
  EXPECT_FALSE(test.StyleOf(u"outer").Get(StyleWord::link));
  // Three pictures are named but two sizes come back, because rId9 leads nowhere.
  EXPECT_EQ(test.PictureSizes(), (std::vector<Size>{{3, 2}, {3, 2}}));
}

// A text box in a drawing, as newer word processors write it, and in a shape, as older ones do.
std::string DrawnTextBox(const std::string& runs) {
  // The offset of 12 is there to show that numbers placing a drawing do not leak into the text.
  return "<w:drawing><wp:anchor><wp:positionH><wp:posOffset>12</wp:posOffset></wp:positionH><a:graphic>"
         "<a:graphicData><wps:wsp><wps:txbx><w:txbxContent>" +
         Paragraph("", runs) +
         "</w:txbxContent></wps:txbx></wps:wsp></a:graphicData></a:graphic>"
         "</wp:anchor></w:drawing>";
}

// The contents sit in the same element as in the drawn form, so reading both branches would show
// both texts.
std::string ShapeTextBox(const std::string& runs) {
  return "<w:pict><v:shape><v:textbox><w:txbxContent>" + Paragraph("", runs) +
         "</w:txbxContent></v:textbox></v:shape></w:pict>";
}

// Several namespaces are given in one string with spaces between them, and a choice counts only if
// all of them are known.
std::string Choice(const std::string& namespaces, const std::string& content) {
  return "<mc:Choice Requires='" + namespaces + "'>" + content + "</mc:Choice>";
}

// The line break puts text outside every branch, as an indented part has it.
std::string Alternatives(const std::string& choices, const std::string& fallback) {
  return "<w:r><mc:AlternateContent>\n  " + choices + "<mc:Fallback>" + fallback +
         "</mc:Fallback></mc:AlternateContent></w:r>";
}

// The first choice whose namespaces are all known is read, and the fallback only if there is none.
// "wps w16se" falls back because w16se is not known, while of "cx1" and "wpc  wps" the second is
// taken despite its double space. Alternatives inside a chosen branch are decided afresh, so the
// inner am3d gives "new picture". A chosen branch that is empty still rules out its fallback, so
// "old" does not appear in the last case.
TEST(Docx, OnlyOneBranchOfAlternativesIsRead) {
  const std::string groupPicture =
      "<w:drawing><wp:inline><a:graphic><a:graphicData><wpg:wgp><pic:pic><pic:blipFill>"
      "<a:blip r:embed='rId1'/></pic:blipFill></pic:pic></wpg:wgp></a:graphicData>"
      "</a:graphic></wp:inline></w:drawing>";
  // Both branches lead to the same image file, so it is the count of pictures, not their look,
  // that shows whether one branch or both were read.
  const std::string shapePicture = "<w:pict><v:shape><v:imagedata r:id='rId2'/></v:shape></w:pict>";
  const struct {
    std::string alternatives, text;
    size_t pictures = 0;
  } cases[] = {
      {Alternatives(Choice("wps", DrawnTextBox(TextRun("new"))), ShapeTextBox(TextRun("old"))), "a\nnew\nb"},
      {Alternatives(Choice("wpg", groupPicture), shapePicture), "a b", 1},
      {Alternatives(Choice("cx1", TextRun("chart ")), TextRun("picture ")), "a picture b"},
      {Alternatives(Choice("wps w16se", DrawnTextBox(TextRun("new"))), ShapeTextBox(TextRun("old"))),
       "a\nold\nb"},
      {Alternatives(Choice("cx1", TextRun("chart ")) + Choice("wpc  wps", TextRun("canvas ")),
                    TextRun("old ")),
       "a canvas b"},
      {Alternatives(
           Choice("wps", DrawnTextBox(TextRun("new ") +
                                      Alternatives(Choice("am3d", TextRun("model")), TextRun("picture")))),
           ShapeTextBox(TextRun("old"))),
       "a\nnew picture\nb"},
      {Alternatives("<mc:Choice Requires='cx1'/>", TextRun("picture ")) +
           Alternatives("<mc:Choice Requires='wps'/>", TextRun("old ")),
       "a picture b"},
  };
  for (const auto& c : cases) {
    // The runs around the alternatives prove that skipping a branch stops exactly at its end, for
    // a skip that ran on would lose the "b".
    const TestBook test(u"a.docx", Docx(Paragraph("", TextRun("a ") + c.alternatives + TextRun("b"))));
    EXPECT_EQ(test.PlainText(), c.text) << c.alternatives;
    EXPECT_EQ(test.PictureSizes().size(), c.pictures) << c.alternatives;
  }
}

// The pieces leave different things open where a block may end: a heading style, an emphasised
// run, a nested text box and a branch that is being skipped.
TEST(Docx, BlocksRebuildInTheMidstOfElements) {
  const std::string paragraphs =
      Paragraph("<w:pStyle w:val='H1'/>", TextRun("a")) +
      Paragraph("<w:pStyle w:val='Loop'/>", "<w:tab/>" + TextRun("b\u00A0c") + TextRun("d", "<w:i/>")) +
      Paragraph("", Alternatives(Choice("wps", DrawnTextBox(TextRun("new"))), ShapeTextBox(TextRun("old"))) +
                        Alternatives(Choice("cx1", TextRun("chart")), TextRun("picture")));
  // The length makes sure that the text really spans more than ten blocks, without which hardly
  // any element would be cut by a block's edge.
  EXPECT_GT(TestBook(u"a.docx", Docx(AcrossBlocks(paragraphs))).Parser().length, 10 * kBlockPositions);
}

// The word "header" stands before the body and must not be shown. P2 has its paragraph and text
// attributes together in one properties element, T1 has a separate one for text, and both forms
// are read. A line-through style of "none" is no strike-through.
std::string OdtContent(const std::string& body) {
  return kXml +
         "<office:document-content xmlns:office='urn:oasis:names:tc:opendocument:xmlns:office:1.0'>header"
         "<style:style style:name='P1' style:parent-style-name='Title'/>"
         "<style:style style:name='P2'><style:properties fo:text-align='end' "
         "fo:font-style='italic'/></style:style>"
         "<style:style style:name='T1'><style:text-properties fo:font-weight='bold' "
         "style:text-underline-style='solid' "
         "style:text-line-through-style='none'/></style:style><office:body>" +
         body + "</office:body></office:document-content>";
}

// Title gets its centring from Heading, which follows it. The style sheet has a P1 of its own
// without a parent, and the P1 of content.xml has to win over it, or paragraphs in P1 would lose
// their heading style.
Bytes Odt(const std::string& body) {
  return BuildZip({
      {"content.xml", OdtContent(body)},
      {"styles.xml",
       "<office:styles><style:style style:name='Title' style:parent-style-name='Heading'/>"
       "<style:style style:name='Heading'><style:paragraph-properties "
       "fo:text-align='center'/></style:style></office:styles>"
       "<office:automatic-styles><style:style style:name='P1'/></office:automatic-styles>"},
      {"Pictures/A.png", kPng},
  });
}

// Only the first paragraph of a list item gets the bullet. Cells of a row are parted by a space,
// an empty cell adds nothing, and the next paragraph starts a new line. An annotation is dropped
// without splitting the word around it, while the body of a note is shown on a line of its own.
TEST(Odt, ElementsShapeTheText) {
  const struct {
    std::string body, text;
  } cases[] = {
      {"<text:p>a</text:p><text:h>b</text:h>", "a\nb"},
      {"<text:p>a<text:s/>b<text:tab />c<text:line-break/>d</text:p>", "a b c\nd"},
      {"<text:p>a<office:annotation><text:p>no</text:p></office:annotation>b</text:p>", "ab"},
      {"<text:list-item><text:p>a</text:p><text:p>b</text:p></text:list-item>", "•\u00A0a\nb"},
      {"<table:table-row><table:table-cell><text:p>a</text:p></table:table-cell><table:table-cell>"
       "<text:p>b</text:p></table:table-cell><table:table-cell/></table:table-row><text:p>c</text:p>",
       "a b\nc"},
      {"<text:p>a<text:note-body><text:p>note</text:p></text:note-body>b</text:p>", "a\nnote b"},
  };
  for (const auto& c : cases) EXPECT_EQ(TestBook(u"a.fodt", OdtContent(c.body)).PlainText(), c.text);
}

// P1 leads through Title to Heading, whose centring makes "One" and "more" count as headings
// although they are ordinary paragraphs. An alignment of "end" comes out as right.
TEST(Odt, StylesGiveAlignmentEmphasisAndContents) {
  const TestBook test(
      u"a.odt", Odt("<text:p text:style-name='P1'>One</text:p><text:p text:style-name='P1'>more</text:p>"
                    "<text:p text:style-name='P2'>before<text:span text:style-name='T1'>inside</text:span>"
                    "behind<text:note-citation>7</text:note-citation></text:p>"
                    "<text:h text:style-name='Title'>Two</text:h><text:p>plain</text:p>"));
  EXPECT_EQ(test.ContentsTitles(), (std::vector<Text>{u"One", u"more", u"Two"}));
  EXPECT_EQ(test.ParagraphStyleOf(u"One"), kCentredTitleStyle);
  EXPECT_EQ(AlignmentOf(test, u"before"), Alignment::Right);
  EXPECT_EQ(EmphasisOf(test, u"before"), "i");
  EXPECT_EQ(EmphasisOf(test, u"inside"), "bu");
  EXPECT_EQ(EmphasisOf(test, u"behind"), "");
  EXPECT_TRUE(test.StyleOf(u"7").Get(StyleWord::superscript));
  EXPECT_EQ(test.StyleOf(u"plain"), kBodyTextStyle);
}

// One picture is a member of the archive and the other stands in the document as Base64, with
// sizes that tell them apart. The plain text shows that the encoded data is not taken for words.
TEST(Odt, LinksAndPicturesAreResolved) {
  const TestBook test(u"a.odt",
                      Odt("<text:a xlink:href='#Mark'>link</text:a><text:bookmark-start text:name='Mark'/>"
                          "<draw:image xlink:href='Pictures/A.png'/><draw:image><office:binary-data>" +
                          Base64(BuildPng(GradientImage({4, 5}))) + "</office:binary-data></draw:image>"));
  EXPECT_NE(FollowLinkAt(test.Parser(), test.Find(u"link")).anchor, nullptr);
  EXPECT_EQ(test.PictureSizes(), (std::vector<Size>{{3, 2}, {4, 5}}));
  EXPECT_EQ(test.PlainText(), "link");
}

// The style Late is declared after all the paragraphs that use it, so an early block that is read
// again has to come out as it did when the style was still unknown.
TEST(Odt, BlocksRebuildInTheMidstOfElements) {
  const std::string item =
      "<text:list-item><text:p>a</text:p><text:p text:style-name='Late'>b</text:p></text:list-item>";
  const std::string lateStyle = "<style:style style:name='Late' style:parent-style-name='Title'/>";
  EXPECT_GT(TestBook(u"a.odt", Odt(AcrossBlocks(item) + lateStyle)).Parser().length, 10 * kBlockPositions);
}

// The picture's data comes after the image that names it, so the two can be matched only once the
// end has been read. Centred paragraphs become headings, even when the alignment is one of several
// properties. Emphasis ends with its span, so "plain" has none, and the text of the metadata is
// not shown.
TEST(AbiWord, ReadsParagraphsSpansLinksAndPictures) {
  const TestBook test(
      u"a.abw",
      "<?xml version='1.0'?><!DOCTYPE abiword><abiword><metadata><m>no</m></metadata><rdf><t>no</t></rdf>"
      "<p props='color:0; text-align:center'><c>Один</c></p><p props='text-align:center'>Two</p>"
      "<p props='text-align:right'><c props='font-weight:bold; font-style:italic'>both</c> plain<br/>"
      "<a xlink:href='#x'>a link</a><image dataid='Pic'/></p>"
      "<d name='Pic'>" +
          Base64(AsBytes(kPng)) + "</d></abiword>");
  EXPECT_EQ(test.PlainText(), "Один\nTwo\nboth plain\na\u00A0link");
  EXPECT_EQ(test.ContentsTitles(), (std::vector<Text>{u"Один", u"Two"}));
  EXPECT_EQ(test.ParagraphStyleOf(u"Один"), kCentredTitleStyle);
  EXPECT_EQ(AlignmentOf(test, u"both"), Alignment::Right);
  EXPECT_EQ(EmphasisOf(test, u"both"), "ib");
  EXPECT_EQ(EmphasisOf(test, u"plain"), "");
  EXPECT_EQ(test.PictureSizes(), (std::vector<Size>{{3, 2}}));
}

}  // namespace
}  // namespace folivo
