/*
 * Builds Word files of several generations in memory, opens them as books and checks the text,
 * styles, links and pictures that come out. A WordDocument lists runs of text with their
 * modifiers, and may add styles, bookmarks or a data stream; BuildWordFile turns it into bytes,
 * and WordBook opens these through the same path as any other book. Most checks look at the parsed
 * text, and some ask the decoder directly about a run or a picture. Damaged files go through
 * Opens, which reports failure as a plain false.
 */
#include <gmock/gmock.h>

#include "base/byte_writer.h"
#include "document/formats/named_styles.h"
#include "document/link_actions.h"
#include "document/object_runs.h"
#include "document/picture_actions.h"
#include "sources/decoders/word/word_doc_decoder.h"
#include "support/picture_builder.h"
#include "support/printers.h"
#include "support/test_book.h"
#include "support/word/word_builder.h"

namespace folivo {
namespace {

using enum DecoderType;
using testing::ElementsAre;

// How each version spells some formatting.
struct Dialect {
  DecoderType version;
  // These are raw modifier bytes in the encoding of the version, ready to be placed in a run or a
  // style.
  Bytes bold, italic, centred;
  // The number under which the version keeps its first heading style. The test of styles reads it
  // and leaves Word for DOS out, so the zero there has no effect.
  uint16_t heading1;
};

// The centring follows a modifier of another size, which has to be stepped over.
const Dialect kDos{WordDos, {0, 1}, {0, 2}, {60, 1}, 0};
// The bytes 5, 2 are the argument of modifier 20, though they look like an alignment with the
// value 2. The real one is 5, 1 after them.
const Dialect kWord2{Word2, {1}, {2}, {20, 5, 2, 5, 1}, 254};
// The bold hides a similar trap: 86, 1 is the argument of modifier 93, yet it is also how this
// version spells italic. Stepping by a wrong size would make bold text italic as well.
const Dialect kWord6{Word6, {93, 86, 1, 85, 1}, {86, 1}, {20, 0, 0, 5, 2, 5, 1}, 1};
// Modifiers are two-byte codes here, low byte first, so 0x35, 8 is code 0x0835 and the 1 is its
// value. The 3 after 0x0D, 0xC6 counts the argument bytes to skip, which again spell an alignment
// of 2.
const Dialect kWord97{Word97, {0x35, 8, 1}, {0x36, 8, 1}, {0x0D, 0xC6, 3, 3, 0x24, 2, 3, 0x24, 1}, 1};

struct WordBook : TestBook {
  explicit WordBook(const WordDocument& document, FormatCode format = kDetectFormat)
      : TestBook(u"a.doc", BuildWordFile(document), format) {}

  [[nodiscard]] bool IsBold(TextView text) const { return StyleOf(text).Get(StyleWord::boldInverted); }
  [[nodiscard]] bool IsItalic(TextView text) const { return StyleOf(text).Get(StyleWord::italicInverted); }
  // The cast is to a reference, so it throws if another decoder took the file, and the test fails
  // at once.
  [[nodiscard]] WordDocDecoder& Decoder() const { return dynamic_cast<WordDocDecoder&>(*book.decoder); }
};

// Calls Open itself to get its result, as a file that does not open is an expected outcome here.
bool Opens(ByteView file) {
  TestBook test;
  test.folder.Write(u"a.doc", file);
  return test.Open(u"a.doc");
}

TEST(Word, EveryGenerationShowsItsTextAndFormatting) {
  const std::pair<Dialect, TextView> cases[] = {{kDos, u"MS Word for DOS, 30 byte"},
                                                {kWord2, u"MS Word 2.0, 30 byte"},
                                                {kWord6, u"MS Word 6.0/95, 30 byte"},
                                                {kWord97, u"MS Word 97-2003, 60 byte"}};
  for (const auto& [dialect, description] : cases) {
    SCOPED_TRACE(ToUtf8(description));
    // A run is given as its text, its character modifiers, the number of its style and its
    // paragraph modifiers; what is left out takes its default.
    const WordBook test({dialect.version,
                         {{u"Верх\r\n", {}, 0, dialect.centred},
                          {u"раз "},
                          {u"два ", dialect.bold},
                          {u"три", dialect.italic},
                          {u" и всё\r\nНиз\r\n"}}});
    EXPECT_EQ(test.PlainText(), "Верх\nраз два три и всё\nНиз");
    EXPECT_EQ(test.Decoder().Describe(), description);
    EXPECT_EQ(test.ParagraphStyleOf(u"Верх"), kCentredStyle);
    // The centring belongs to the first paragraph alone and must not reach the next one.
    EXPECT_EQ(test.ParagraphStyleOf(u"раз"), test.settings.baseStyle);
    EXPECT_TRUE(test.IsBold(u"два") && !test.IsItalic(u"два"));
    EXPECT_TRUE(test.IsItalic(u"три") && !test.IsBold(u"три"));
    EXPECT_EQ(test.StyleOf(u"всё"), kBodyTextStyle);
  }
}

TEST(Word, StylesInheritAndTheirCyclesEnd) {
  for (const Dialect& dialect : {kWord2, kWord6, kWord97}) {
    SCOPED_TRACE(static_cast<int>(dialect.version));
    // A style is its number, then its parent, character modifiers and paragraph modifiers. Style
    // 20 adds nothing to the first heading, 21 adds italic to the bold and centring of 22, 23 and
    // 24 are parents of each other, and 200 is used by a run but not defined.
    const WordBook test({
        .version = dialect.version,
        .runs = {{u"Глава\r", {}, dialect.heading1},
                 {u"текст\r"},
                 {u"Часть\r", {}, 20},
                 {u"цитата\r", {}, 21},
                 {u"круг\r", {}, 23},
                 {u"нет\r", {}, 200}},
        .styles = {{dialect.heading1, {}},
                   {20, {dialect.heading1}},
                   {21, {22, dialect.italic}},
                   {22, {{}, dialect.bold, dialect.centred}},
                   {23, {24}},
                   {24, {23, dialect.bold}}},
    });
    // A style based on a heading makes a title too, which is how "Часть" gets into the contents.
    EXPECT_THAT(test.ContentsTitles(), ElementsAre(u"Глава", u"Часть"));
    EXPECT_TRUE(test.IsBold(u"цитата") && test.IsItalic(u"цитата"));
    EXPECT_EQ(test.ParagraphStyleOf(u"цитата"), kCentredStyle);
    // The walk from 23 takes the bold of 24 and has to stop there, although 24 names 23 as its
    // parent again.
    EXPECT_TRUE(test.IsBold(u"круг"));
    EXPECT_EQ(test.StyleOf(u"нет"), kBodyTextStyle);
  }
}

TEST(Word, CharacterModifiersActOnWhatTheStyleGives) {
  using P = RunProperties;
  // The run has style 10, which is bold. The value 129 means the opposite of the style, so it
  // takes bold away but turns strike-through on, and 128 goes back to the style even after a 0.
  // Code 0x4A30 applies character style 11, whose italic joins the bold.
  const struct {
    // In the tab case the length 255 does not give the size, which follows from the counts: one
    // deleted tab of four bytes, one added of three, and the two counts make nine. The table
    // definition has a two-byte length that is one more than the bytes behind it, 3 for the two
    // nines. A wrong step in either would miss the 0 that ends the bold.
    Bytes modifiers;
    uint32_t expected;
  } cases[] = {
      {{0x35, 0x08, 129}, 0},
      {{0x35, 0x08, 0, 0x35, 0x08, 128}, P::bold.Mask()},
      {{0x35, 0x08, 7, 0x37, 0x08, 129}, P::bold.Mask() | P::strike.Mask()},
      {{0x32, 0x2A, 0, 0x3E, 0x2A, 3}, P::underline.Mask()},
      {{0x48, 0x2A, 1}, P::bold.Mask() | P::superscript.Mask()},
      {{0x48, 0x2A, 2, 0x35, 0x08, 0, 0x33, 0x2A, 0}, P::bold.Mask()},
      {{0x30, 0x4A, 11, 0}, P::bold.Mask() | P::italic.Mask()},
      {{0x15, 0xC6, 255, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0x35, 0x08, 0}, 0},  // after tab changes
      {{0x08, 0xD6, 3, 0, 9, 9, 0x35, 0x08, 0}, 0},                      // after a table definition
      {{0x35, 0x08}, P::bold.Mask()},                                    // cut short
  };
  for (const auto& c : cases) {
    const WordBook test({.runs = {{u"a\r", c.modifiers, 10}},
                         .styles = {{10, {{}, kWord97.bold}}, {11, {{}, kWord97.italic}}}});
    EXPECT_EQ(test.Decoder().RunAt(0).properties.bits & P::characterLook.Mask(), c.expected)
        << testing::PrintToString(c.modifiers);
  }
}

TEST(Word, OptionsChooseTheStylesOfHeadingsAndLeftAlignment) {
  // The run "demoted" has the first heading style, but its own outline level of 9 makes it body
  // text, so it is missing from the contents below.
  const WordDocument document{.runs = {{u"One\r", {}, 1, kWord97.centred},
                                       {u"Three\r", {}, 3},
                                       {u"Four\r", {}, 4},
                                       {u"left\r", {}, 0, {3, 0x24, 0}},
                                       {u"demoted\r", {}, 1, {0x40, 0x26, 9}}},
                              .styles = {{1, {}}, {3, {}}, {4, {}}}};
  const WordBook plain(document, FormatCode::Of(BookFormat::Word));
  EXPECT_THAT(plain.ContentsTitles(), ElementsAre(u"One", u"Three", u"Four"));
  // Depth counts from zero, so the third heading level has depth 2.
  EXPECT_EQ(plain.Parser().contents[1].depth, 2);
  EXPECT_EQ(plain.ParagraphStyleOf(u"One"), plain.settings.textStyles[0]);
  EXPECT_EQ(plain.ParagraphStyleOf(u"Three"), plain.settings.textStyles[1]);
  EXPECT_EQ(plain.ParagraphStyleOf(u"Four"), plain.settings.baseStyle);
  EXPECT_EQ(plain.ParagraphStyleOf(u"left"), plain.settings.baseStyle);

  const WordBook asWritten(document, FormatCode::Of(BookFormat::Word, 3));
  // With the option value 3 the run's own centring wins over the title style, and left alignment
  // is kept as such instead of falling back to the base style.
  EXPECT_EQ(asWritten.ParagraphStyleOf(u"One"), kCentredStyle);
  EXPECT_EQ(asWritten.ParagraphStyleOf(u"left").Get<Alignment>(TextStyleWord::alignment), Alignment::Left);
}

TEST(Word, BreaksAndMarksKeepWordsApart) {
  // Control characters that end a line, page, column or cell give a new line, a tab gives a space,
  // \036 a hyphen, and \037 vanishes inside "hi". The later runs begin with such a mark, so it has
  // to work at the start of a run as well.
  const WordBook test({.runs = {{u"a\vb\fc\016d\te\af\rg\036h\037i"}, {u"\vj"}, {u"\tk"}, {u"\036l\r"}}});
  EXPECT_EQ(test.PlainText(), "a\nb\nc\nd e\nf\ng-hi\nj k-l");
}

TEST(Word, FastSavedPiecesJoinInTheOrderOfTheText) {
  // The lowest bit tells the two forms apart. When clear, the value holds one modifier: number 85
  // above that bit and its argument 1 in the high byte. When set, the rest is an index, here 1,
  // which picks the italic from modifierLists.
  constexpr uint16_t kBoldOfPiece = 1 << 8 | 85 << 1, kSecondList = 1 << 1 | 1;
  const WordBook test({.runs = {{u"Он "},
                                {.text = u"“said”", .narrow = true, .pieceModifier = kBoldOfPiece},
                                {.text = u" так", .pieceModifier = kSecondList},
                                {u".\r"},
                                {u"Конец\r"}},
                       .fastSaved = true,
                       .modifierLists = {kWord97.bold, kWord97.italic}});
  EXPECT_EQ(test.PlainText(), "Он “said” так.\nКонец");
  EXPECT_TRUE(test.IsBold(u"said") && !test.IsBold(u"так") && test.IsItalic(u"так") && !test.IsBold(u"Он"));

  // The older formats can be saved in pieces too.
  for (const DecoderType version : {Word2, Word6}) {
    const WordBook old({.version = version, .runs = {{u"раз "}, {u"два\r"}, {u"три\r"}}, .fastSaved = true});
    EXPECT_EQ(old.PlainText(), "раз два\nтри");
  }
}

TEST(Word, LongDocumentOutlastsThePageCaches) {
  for (const bool fastSaved : {false, true}) {
    WordDocument document{.fastSaved = fastSaved};
    std::string expected;
    for (int i = 0; i < 400; ++i) {
      const std::string word = "word" + std::to_string(i) + ".";
      document.runs.push_back({FromUtf8(word), i % 7 == 0 ? kWord97.bold : Bytes()});
      // \023 starts a field, \024 separates its instruction from its result and \025 ends it, so
      // only "and a link" is shown.
      document.runs.push_back({u" \023 REF x \024and a link\025\r"});
      expected += (i == 0 ? "" : "\n") + word + " and a link";
    }
    const WordBook test(document);
    EXPECT_EQ(test.PlainText(), expected);
    // The jumps between the end, the start and the middle make the decoder return to parts it read
    // long before.
    for (const int i : {399, 0, 398, 140, 141}) {
      // The "d" in front keeps the search for number 0 from stopping inside "word10.".
      EXPECT_EQ(test.IsBold(FromUtf8("d" + std::to_string(i) + ".")), i % 7 == 0) << i;
    }
  }
}

TEST(Word, FieldsShowTheirResultsAndSomeAreLinks) {
  // In the nested cases the inner field must not end the outer one: "text" after PAGEREF two still
  // leads to "one", and the page number inside the IF instruction stays hidden. A field without
  // \024 shows nothing, and one that never ends hides the rest of its paragraph only.
  const struct {
    Text field;
    std::string shown;
    Text target;
  } cases[] = {
      {u"\023 HYPERLINK \\l \"Mark\" \024text\025", "text", u"Mark"},
      {u"\023HYPERLINK \"http://a.b/C\"\024text\025", "text", u"http://a.b/C"},
      {u"\023 PAGEREF _Toc1 \\h \024text\025", "text", u"_Toc1"},
      {u"\023 REF one \024\023 PAGEREF two \024in \025text\025", "in text", u"one"},
      {u"\023 IF \023 PAGE \0241\025 = 1 \"x\" \024text\025", "text", u""},
      {u"\023 PAGE \025text", "text", u""},
      {u"text\023 never ended\r", "text\n", u""},
  };
  for (const auto& c : cases) {
    const WordBook test({.runs = {{u"[" + c.field + u"]\r"}}});
    EXPECT_EQ(test.PlainText(), "[" + c.shown + "]");
    EXPECT_EQ(test.StyleOf(u"text").Get(StyleWord::link), !c.target.empty()) << c.shown;
    // The target is kept in the parsed text itself, as a run of hidden characters just before the
    // link.
    EXPECT_EQ(RunBefore(test.Parser(), test.Find(u"text"), kLinkTargetChar), c.target);
    EXPECT_FALSE(test.StyleOf(u"]").Get(StyleWord::link));
  }
}

TEST(Word, LinksLeadToBookmarks) {
  for (const DecoderType version : {Word2, Word6, Word97}) {
    // The bookmark at 5 is the "h" of "here", as "some " takes 0 to 4. The one at 9000 lies beyond
    // the text and is dropped, which leaves two anchors.
    const WordBook test({.version = version,
                         .runs = {{u"some here \023 REF Метка \024go\025\r"}},
                         .bookmarks = {{0, u"first"}, {5, u"Метка"}, {9000, u"nowhere"}}});
    const Anchor* anchor = FollowLinkAt(test.Parser(), test.Find(u"go")).anchor;
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->position, test.Find(u"here"));
    EXPECT_EQ(test.Parser().anchors.size(), 2);
  }
}

TEST(Word, FootnotesFollowTheText) {
  // The mark in the text is character 2. The note starts at 4, after the paragraph end, and its
  // six characters are the second mark, "note" and \r.
  const WordBook test(
      {.runs = {{u"ab"}, {u"\2"}, {u"\r"}, {u"\2note\r"}}, .footnoteLength = 6, .footnoteReference = 2});
  EXPECT_EQ(test.PlainText(), "ab\nnote");
  const auto kindAt = [&](int position) {
    // RunAt takes a byte offset, and a character has two bytes here.
    return test.Decoder().RunAt(2 * position).properties.Get<SpecialKind>(RunProperties::special);
  };
  EXPECT_THAT((std::array{kindAt(0), kindAt(2), kindAt(3), kindAt(4)}),
              ElementsAre(SpecialKind::None, SpecialKind::FootnoteReference, SpecialKind::None,
                          SpecialKind::FootnoteText));
}

TEST(Word, PicturesComeFromTheDataStream) {
  const Bytes metafile(300, 7);
  ByteWriter data;
  data.Put(BuildWordPicture(BuildPng()))
      .PadTo(512)
      .Put(BuildWordPicture(metafile, WordPictureKind::Metafile));
  // The fourth run points far past the end of the data, and the last has no offset at all.
  const WordBook test({.runs = {{u"\1", {3, 0x6A, 0, 0, 0, 0}},
                                {u"\1", {3, 0x6A, 0, 2, 0, 0}},
                                {u"\1", {3, 0x6A, 0, 0, 0, 0, 0x0A, 8, 1}},  // an OLE object
                                {u"\1", {3, 0x6A, 0, 0, 0, 0x70}},
                                {u"\1\r"}},
                       .data = data.Release()});
  BookParser& parser = test.Parser();
  std::vector<bool> shown;
  for (const Position at : parser.PicturePositions())
    shown.push_back(&FindPictureAt(parser, at) != &parser.missingPicture);
  EXPECT_THAT(shown, ElementsAre(true, false, false, false));
  // The metafile is not shown, yet its bytes can still be loaded unchanged.
  EXPECT_EQ(test.Decoder().LoadPicture(512, 0), metafile);
}

TEST(Word, PictureBytesOfWordForDosAreNotText) {
  Bytes graphics(17);
  graphics.back() = 0x10;
  // Read as text, the bytes of the middle run would open a field and leave two picture marks; the
  // whole run has to give one picture and no text.
  const WordBook test({WordDos, {{u"до\r\n"}, {u"\023xyz\1\1\n", {}, 0, graphics}, {u"после\r\n"}}});
  EXPECT_EQ(test.PlainText(), "до\nпосле");
  EXPECT_EQ(test.Parser().PicturePositions().size(), 1);
}

TEST(Word, StreamNamesAreOfAnyLetterCase) {
  std::vector<CompoundStream> streams = BuildWordStreams({.runs = {{u"Текст\r"}}});
  for (CompoundStream& stream : streams) stream.name = ToUpper(stream.name);
  const TestBook test(u"a.doc", BuildCompoundFile(streams));
  EXPECT_EQ(test.PlainText(), "Текст");
}

TEST(Word, EncryptedOrInconsistentFilesDoNotOpen) {
  const WordDocument sound{.runs = {{u"one "}, {u"two\r"}}, .fastSaved = true};
  EXPECT_FALSE(Opens(BuildWordFile({.runs = sound.runs, .encrypted = true})));
  EXPECT_FALSE(Opens(BuildCompoundFile({{u"Workbook", Bytes(100)}})));
  // Only the first stream is kept, so the table that describes the pieces is gone.
  EXPECT_FALSE(Opens(BuildCompoundFile({BuildWordStreams(sound).front()})));

  // The table stream ends with three positions and two descriptors of eight bytes.
  const auto opensWith = [&](size_t fromEnd, uint8_t value) {
    std::vector<CompoundStream> streams = BuildWordStreams(sound);
    *(streams[1].data.end() - fromEnd) = value;
    return Opens(BuildCompoundFile(streams));
  };
  // Writes the 0 that is there already, which proves that the failures below come from the values
  // and not from the rebuilding.
  EXPECT_TRUE(opensWith(28, 0));
  EXPECT_FALSE(opensWith(28, 1)) << "the first piece starts late";
  EXPECT_FALSE(opensWith(24, 8)) << "a piece is empty";
  EXPECT_FALSE(opensWith(20, 7)) << "the pieces end before the text";
  // This byte is the third of the second piece's offset, so a 1 there moves the piece by 65,536
  // bytes.
  EXPECT_FALSE(opensWith(4, 1)) << "a piece lies outside the stream";
}

}  // namespace
}  // namespace folivo
