#include <gtest/gtest.h>

#include "document/search.h"
#include "document/selection_text.h"
#include "sources/containers/zip_stream.h"
#include "state/settings_defaults.h"
#include "support/containers/zip_builder.h"
#include "support/test_book.h"

namespace folivo {
namespace {

// The constructor has already opened a.txt, so each failed attempt must also drop the book that
// was open before it. The three names stand for a file that does not exist, one of zero bytes, and
// no name.
TEST(Book, AFailedOpenLeavesNothingOpen) {
  TestBook test(u"a.txt", "text");
  test.folder.Write(u"empty.txt", "");
  for (const TextView name : {u"missing.txt", u"empty.txt", u""}) {
    EXPECT_FALSE(test.Open(name));
    EXPECT_FALSE(test.book.isOpen || test.book.parser || test.book.stream);
  }
}

TEST(Book, AFormatThatCannotBeForcedFallsBackWithTheRememberedOptions) {
  TestBook test(u"a.txt", "text");
  // Option 2 is remembered for plain text, while the call below asks for Word with option 1 and
  // for code page 12345. Neither request can be met for this file, so the description shows the
  // second plain text option on, the first one off, and code page 1251.
  test.settings.formatOptions[0] = FormatCode::Of(BookFormat::PlainText, 2);
  ASSERT_TRUE(test.Open(u"a.txt", {}, 12345, FormatCode::Of(BookFormat::Word, 1)));
  EXPECT_EQ(test.Parser().Describe(),
            u"Текст\r\nДетектирование абзацев: OFF\r\nБез переносов: ON\r\n 6 symbols, cp 1251");
}

TEST(Book, AnEmptyPackedBookOpensAndDescribesItself) {
  const TestBook test(u"a.txt.gz", BuildGzip(""));
  EXPECT_EQ(test.Parser().length, 0);
  // A book of length zero must still yield percentages, here three times 0%.
  const Text info = test.book.BuildInfoText();
  EXPECT_NE(info.find(u"\r\n0%/0%/0%\r\n"), Text::npos) << ToUtf8(info);
}

// Whether the directory tells the size right or claims more, the pre-scan finds where the data ends,
// here where a block of the stream ends too.
TEST(Book, AZippedBookIsInflatedOnceAsItOpens) {
  const std::string text = SampleLines(92 * BookStream::kBlockSize);
  const TestBook plain(u"a.txt", text);
  // The empty claim leaves the true size in the directory; the other claims 500,000,000 bytes, far
  // more than the member holds. A reader that trusted that figure would run past the data of
  // a.txt, behind which a second member follows.
  for (const std::optional<uint32_t> claim :
       {std::optional<uint32_t>(), std::optional<uint32_t>(500'000'000)}) {
    TestBook test;
    test.folder.Write(u"a.zip", BuildZip({{"a.txt", text}, {"b.txt", "the next"}}, {.claimedSize = claim}));
    ASSERT_TRUE(test.book.Open(test.folder.Path(u"a.zip")));
    // The count covers the whole opening, so a second pass over the member would make it larger
    // than the text. The cast to a reference throws if the book was opened through another kind of
    // stream.
    EXPECT_EQ(dynamic_cast<const ZipStream&>(*test.book.stream).InflatedBytes(), std::ssize(text));
    EXPECT_EQ(test.book.stream->size, std::ssize(text));
    EXPECT_EQ(test.Parser().length, plain.Parser().length);
    EXPECT_FALSE(test.book.readError);
  }
}

TEST(ScanState, PacksTheParagraphStyleWithTheEmphasis) {
  const SettingsRecord settings = DefaultSettings();
  const DocumentStyles styles{settings.baseStyle, settings.textStyles};
  using enum AttributeBit;
  // The words are compared bit for bit, so a change of layout shows here. Against the plain word
  // 0x20000000, bold with italic adds 0xC0830000, whereas monospace adds 0x00400000 and clears
  // 0x20000000. The last case has no emphasis and takes its word from a paragraph style on the
  // stack.
  const struct {
    std::vector<ParagraphStyleWord> paragraphs;
    std::vector<AttributeBit> attributes;
    uint32_t word;
  } cases[] = {
      {{}, {}, 0x20000000},
      {{}, {Bold, Italic}, 0xE0830000},
      {{}, {Link, Subscript, Superscript}, 0x21240000},
      {{}, {Monospace}, 0x00400000},
      {{styles[TextElement::Title]}, {}, 0x18C00841},
  };
  for (const auto& c : cases) {
    ScanState state;
    state.styles = c.paragraphs;
    for (const AttributeBit attribute : c.attributes) state[attribute].Enter();
    EXPECT_EQ(state.PackStyleWord(styles).bits, c.word);
  }
}

TEST(ScanState, DepthsNeitherWrapNorOverflow) {
  ScanState state;
  // 4096 is a multiple of 256, so a depth kept in one byte that wrapped would be back at zero and
  // the text would count as visible. The style stack is held at its limit instead of growing with
  // each push.
  for (int i = 0; i < 4096; ++i) {
    state.Apply({ControlCode::HiddenOn}, {});
    state.Apply({ControlCode::PushStyle}, {});
  }
  EXPECT_TRUE(state.hidden);
  EXPECT_EQ(state.styles.size(), ScanState::kMaxNesting);
}

// Digits stand for paragraph marks in that style, "." for a filler and "~" for a no-break space.
TEST(BlockText, ThinsOutEmptyParagraphsAndTiesDashes) {
  // In a run of marks before text, those of one style shrink to two at the most: five marks
  // "11111" leave "...11". Where the style changes, the last mark wins, so "123" leaves "..3". A
  // run at the end of the block, as in "a12", stays as it is. A dash that opens a paragraph is
  // tied to its word or to the blank before it, but "a - b" inside a paragraph is untouched.
  const struct {
    std::string_view before;
    std::string_view after;
  } cases[] = {
      {"a1 1bz", "a1 1bz"},       {"a12bz", "a.2bz"},
      {"a111bz", "a.11bz"},       {"a11111bz", "a...11bz"},
      {"a122bz", "a.22bz"},       {"a123bz", "a..3bz"},
      {"a1112bz", "a.1.2bz"},     {"a12", "a12"},
      {"1 -  word", "1.-.~word"}, {"1 -word", "1~-word"},
      {"1- 1a - b", "1- 1a - b"},
  };
  for (const auto& c : cases) {
    BlockText block;
    for (const char source : c.before) {
      // The digit itself serves as the attribute, so equal digits are marks of equal style and
      // different digits are marks of different style.
      block.attributes[block.count] = static_cast<unsigned char>(source);
      block.chars[block.count++] = IsAsciiDigit(source) ? kParagraphMark : source;
    }
    block.CleanUp();
    std::string after(c.before);
    // Dropped characters turn into fillers in place and nothing moves up, so index i means the
    // same character before and after.
    for (int i = 0; i < block.count; ++i) {
      if (block.chars[i] == kFiller || block.chars[i] == kNoBreakSpace)
        after[i] = block.chars[i] == kFiller ? '.' : '~';
    }
    EXPECT_EQ(after, c.after) << c.before;
  }
}

TEST(Document, IsReadWordByWord) {
  const TestBook test(u"a.txt", " so\u00ADft " + std::string(60, 'x') + "\nnext");
  std::vector<std::pair<size_t, bool>> words;
  StyleWord style;
  CollectedWord word;
  // word.next is both where the next call starts and what the call updates, so one word object has
  // to be kept through the loop.
  while (word.next < test.Parser().length) {
    test.Parser().CollectWord(word.next, style, word);
    words.emplace_back(word.count, word.endsParagraph);
  }
  // The soft hyphen is not counted, which makes "soft" four characters. The 60 letters exceed what
  // one word may hold and come as 48 and 12. A paragraph mark is read as an empty word that ends
  // its paragraph.
  EXPECT_EQ(words, (decltype(words){{0, true}, {4, false}, {48, false}, {12, true}, {0, true}, {4, false}}));
  EXPECT_EQ(style.bits, kBodyTextStyle.bits);
}

TEST(Document, FindsParagraphStartsBehindABlockBoundary) {
  // The letters nearly fill the first block, so the line end and the blanks behind it lie around
  // the block boundary. The newline and three blanks put the paragraph boundary four positions
  // before "first".
  const TestBook test(u"a.txt", std::string(kBlockPositions - 4, 'a') + "\n   first second");
  const Position first = test.Find(u"first");
  EXPECT_EQ(test.Parser().ParagraphStart(first).start, kBlockPositions);
  EXPECT_TRUE(test.Parser().ParagraphStart(first).atStart);
  EXPECT_FALSE(test.Parser().ParagraphStart(first + 1).atStart);
  EXPECT_EQ(test.Parser().PrevParagraphBoundary(first + 1), first - 4);
  // From the start of a paragraph the search goes on to the boundary before it, here the beginning
  // of the book; one position further on it finds the paragraph's own.
  EXPECT_EQ(test.Parser().PrevParagraphBoundary(first), 0);
}

TEST(Selection, WidensToWholeWords) {
  TestBook test(u"a.txt", "one (two),  three\nfour five и a");
  SelectionText(test.Parser(), test.Find(u"и"), test.Find(u"и"), false, WordEnds::BlanksAndPunctuation);
  EXPECT_EQ(test.book.selectedText, u"и");
  SelectionText(test.Parser(), test.Find(u"wo"), test.Find(u"wo"), false, WordEnds::BlanksAndPunctuation);
  EXPECT_EQ(test.book.selectedText, u"two");
  EXPECT_EQ(test.desktop.clipboard, u"");
  // With blanks as the sole word ends the brackets and the comma stay attached, giving "(two),".
  // The double blank shrinks to one, and the new paragraph is copied as a line end and an indent.
  SelectionText(test.Parser(), test.Find(u"wo"), test.Find(u"our"), true, WordEnds::BlanksOnly);
  EXPECT_EQ(test.desktop.clipboard, u"(two), three\r\n four");
}

TEST(Selection, SourceTextHasWindowsLineEnds) {
  const TestBook test(u"a.txt", "a\r\nb\nc\rd");
  // The end position 99 lies far behind the text and is cut to its end. CR LF, LF and CR each
  // become one CR LF.
  EXPECT_EQ(CopySourceText(test.Parser(), 0, 99), u"a\r\nb\r\nc\r\nd");
}

TEST(Search, IgnoresCaseAccentsAndRunsOfBlanks) {
  // The dots push the sentence across the first block boundary, so a match has to continue from
  // one block into the next. The accent after the second "а" is a combining character that
  // patterns do not contain.
  TestBook test(u"a.txt", std::string(kBlockPositions - 5, '.') + " Ёжик  в\nтума\u0301не, конец");
  const struct {
    TextView pattern;
    TextView foundAt;
  } cases[] = {
      {u"ёЖИК В ТУМАНЕ", u"Ёжик"},
      {u"жик", u"жик"},
      {u"?ума", u"тума"},
      {u"не,?ко", u"не,"},
      {u"конец", u"конец"},
      {u"не,  конец", u"не,"},
      {u"ёжикв", {}},
      {u"конец!", {}},
      {u"", {}},
  };
  for (const auto& c : cases) {
    test.settings.findText.Assign(c.pattern);
    const auto expected = c.foundAt.empty() ? std::nullopt : std::optional(test.Find(c.foundAt));
    EXPECT_EQ(FindText(test.Parser(), 0), expected) << ToUtf8(c.pattern);
    // The search writes its pattern back in capitals, so the settings are filled anew for each
    // case.
    EXPECT_EQ(test.settings.findText.View(), ToUpper(c.pattern));
  }
}

}  // namespace
}  // namespace folivo
