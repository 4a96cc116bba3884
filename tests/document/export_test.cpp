/*
 * Checks the conversion of characters to bytes and the exports of a book as text, PalmDoc and
 * HTML. An export writes into the temporary folder and posts its outcome as a message, which
 * TestBook gathers in questions. The tests therefore compare the resulting file, the messages, or
 * the book that opens from the file.
 */
#include <gmock/gmock.h>

#include "base/byte_reader.h"
#include "document/writing/exports.h"
#include "document/writing/palm_doc_header.h"
#include "sources/charsets/byte_encoder.h"
#include "support/containers/packing.h"
#include "support/test_book.h"

namespace folivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ByteEncoder, WhatHasNoByteBecomesAQuestionMark) {
  const struct {
    // The three characters are a letter that ASCII has, a Cyrillic one and the euro sign. Page
    // 20866 lacks the euro sign and 20127 lacks both others. For 932, a multi-byte page, even "A"
    // becomes a question mark.
    int codePage;
    std::string_view bytes;
  } cases[] = {{1251, "A\xC6\x88"}, {20866, "A\xF6?"}, {20127, "A??"}, {932, "???"}, {kCodePageUtf8, "AЖ€"}};
  for (const auto& c : cases)
    EXPECT_EQ(AsChars(ByteEncoder(c.codePage).Encode(u"AЖ€")), c.bytes) << c.codePage;
}

TEST(Export, TextReplacesTheOldFileOrGrowsTheCollection) {
  TestBook test(u"a.txt", "\uFEFFЖук  один\n два");
  // The new text takes 17 bytes, so a file that was overwritten but not shortened would still end
  // in "x".
  test.folder.Write(u"a.txt.txt", std::string(99, 'x'));
  ExportText(test.Parser(), {.utf8 = false});
  EXPECT_EQ(test.folder.Read(u"a.txt.txt"), AsChars(EncodeText(u"\r\n Жук один\r\n два", 1251)));

  // The byte order mark is written once, at the head of the new collection. Two line ends part the
  // entries; the third one seen below is the line end with which the second export begins.
  for (int i = 0; i < 2; ++i) ExportText(test.Parser(), {.toCollection = true});
  EXPECT_EQ(test.folder.Read(u"collect_utf8.txt"),
            "\uFEFF\r\n Жук один\r\n два\r\n\r\n\r\n Жук один\r\n два");
  EXPECT_EQ(test.questions, std::vector<Text>(3, u"File converted!"));
}

TEST(Export, NoSurrogatePairIsCut) {
  // Each emoji takes two UTF-16 units. The extra "a" shifts every pair by one unit, so a split at
  // a fixed place that falls between pairs in one text falls inside a pair in the other.
  for (std::string text : {"", "a"}) {
    while (text.size() < 100'000) text += "😀";
    TestBook test(u"a.txt", text);
    ExportText(test.Parser(), {});
    EXPECT_TRUE(test.folder.Read(u"a.txt.txt") == "\uFEFF\r\n " + text);
  }
}

TEST(Export, PalmDocOpensAsTheSameBook) {
  TestBook test(u"my.book,1.txt", SampleLines(10'000));
  // The text is taken before the export because opening the result replaces the book. The dots and
  // the comma of the source's name become underscores in the new one.
  const std::string text = test.PlainText();
  ExportPalmDoc(test.Parser());
  ASSERT_TRUE(test.Open(u"my_book_1_txt.pdb"));
  EXPECT_EQ(test.book.decoder->type, DecoderType::PalmDoc);
  EXPECT_EQ(test.PlainText(), text);
}

TEST(Export, PalmDocHeaderListsARecordPerTextSlice) {
  const struct {
    size_t textSize;
    uint32_t records;
  } cases[] = {{0, 1}, {4096, 2}, {10'000, 4}, {300 * 4096, 301}};
  // One record holds the header and each further one up to 4096 bytes of text: 10,000 bytes need
  // three slices, hence 4 records. The 301 records of the last case need numbers above 255.
  const std::string name(40, 'n');
  for (const auto& c : cases) {
    const auto header = PalmDocHeader(AsBytes(name), c.textSize);
    ASSERT_TRUE(header) << c.textSize;
    ASSERT_EQ(header->size(), 96 + 8 * c.records) << c.textSize;
    const auto slice = [&](size_t from, size_t to) {
      return std::string(AsChars(*header).substr(from, to - from));
    };
    EXPECT_EQ(slice(0, 32), std::string(31, 'n') + '\0');  // the name, cut to leave a terminator
    EXPECT_EQ(slice(32, 60), std::string(28, '\0'));
    EXPECT_EQ(slice(60, 76), std::string("TEXtREAd") + std::string(8, '\0'));

    ByteReader reader(*header);
    EXPECT_EQ(reader.At(76).U16Be(), c.records);
    for (uint32_t record = 0; record < c.records; ++record) {
      // Record 0 starts 16 bytes before the end of the header block, and the text follows directly
      // behind that block. With 4 records the offsets are 112, 128, 4224 and 8320.
      const uint32_t offset = record == 0 ? 80 + 8 * c.records : 96 + 8 * c.records + 4096 * (record - 1);
      EXPECT_EQ(reader.U32Be(), offset) << record;
      // The attributes, then an id of 0x6F8000 with the record's number in its low bits.
      EXPECT_EQ(reader.U32Be(), 0x406F8000 | record) << record;
    }
    // Two zero bytes close the record list. The reads from here on go through the 16 bytes of
    // record 0 in order, so none of them can be left out or swapped.
    EXPECT_EQ(reader.U16Be(), 0);
    EXPECT_EQ(reader.U16Be(), 1);  // not compressed
    EXPECT_EQ(reader.U16Be(), 0);
    EXPECT_EQ(reader.U32Be(), c.textSize);
    EXPECT_EQ(reader.U16Be(), c.records - 1);
    EXPECT_EQ(reader.U16Be(), 4096);
    EXPECT_EQ(reader.U32Be(), 0u);
    EXPECT_TRUE(reader.Ok());
  }
  // This text would need 65,535 slices and a header record, one more than the 16-bit record count
  // can express.
  EXPECT_FALSE(PalmDocHeader(AsBytes(name), size_t{65535} * 4096));
}

TEST(Export, HtmlHasHeadingsEmphasisAndEntities) {
  TestBook test(u"a.fb2", "<body><title><p>Глава</p></title><p>a &lt; <strong>b</strong></p></body> ",
                FormatCode::Of(BookFormat::Fb2));
  ExportHtml(test.Parser());
  const std::string html = test.folder.Read(u"a.fb2.html");
  EXPECT_THAT(html, HasSubstr("Глава</h1>"));
  EXPECT_THAT(html, HasSubstr("<p>a &lt; <b>b</b>"));
}

TEST(Export, ABookThatCannotBeReadLeavesTheEarlierExport) {
  // The plus sign turns the lambda into a plain function pointer, so that all three entries have
  // one type.
  for (const auto exporter :
       {+[](BookParser& parser) { ExportText(parser, {}); }, ExportPalmDoc, ExportHtml}) {
    TestBook test(u"a", SampleLines(600'000));
    for (const TextView name : {u"a.txt", u"a.pdb", u"a.html"}) test.folder.Write(name, "earlier");
    // The file is cut down while the book is open. The book is longer than the reading cache can
    // hold, so the export has to go back to the file and finds its data gone.
    test.folder.Write(u"a", "cut");
    test.answer = false;
    exporter(test.Parser());
    EXPECT_THAT(test.questions, ElementsAre(u"Error Read File!", u"Converted Error!"));
    for (const TextView name : {u"a.txt", u"a.pdb", u"a.html"}) EXPECT_EQ(test.folder.Read(name), "earlier");
  }
}

}  // namespace
}  // namespace folivo
