/*
 * Covers the PalmDoc decompressor by itself, then PalmDoc and zTXT books opened through
 * TestSource. Books are built whole and then patched or cut, using the record list to find where a
 * record starts. The rule behind the expected texts is that each record fills a slot of fixed
 * size, so a lost or short record turns into zeros and the text after it keeps its position. A
 * broken record list or header gets the book refused instead.
 */
#include <gtest/gtest.h>

#include "base/byte_reader.h"
#include "sources/decoders/palm_doc_decoder.h"
#include "support/containers/palm_builder.h"
#include "support/containers/test_source.h"
#include "support/printers.h"

namespace folivo {
namespace {

using namespace std::string_view_literals;

constexpr size_t kRecordList = 78;

// Reads the offset that opens the 8-byte list entry, which is big-endian. The index is not checked
// here, so it must be below the database's record count.
size_t RecordOffset(ByteView database, size_t index) {
  return ByteReader(database).At(kRecordList + 8 * index).U32Be();
}

// Where a record's text stops and zeros follow; npos when it runs to the record's end. Fails
// unless the text is the start of the piece that the record was made of.
size_t TextBeforeZeros(std::string_view record, std::string_view piece) {
  // Relies on sample text that has no zero byte of its own. With no zero found, length is npos and
  // substr takes the whole record.
  const size_t length = record.find('\0');
  const std::string_view text = record.substr(0, length);
  EXPECT_EQ(text, piece.substr(0, text.size()));
  EXPECT_EQ(record.find_first_not_of('\0', text.size()), std::string_view::npos);
  return length;
}

TEST(PalmDoc, Decompresses) {
  // In the first row 0xC8 means a space and H, and the pair 80 18 a copy from distance 0x18 >> 3 =
  // 3 of length (0x18 & 7) + 3 = 3. Inputs with a zero byte need the sv suffix, or they would end
  // there.
  const struct {
    std::string_view input, output;
  } cases[] = {
      {"A\xC8\x80\x18", "A HA H"},
      {"a\x80\x0A", "aaaaaa"},  // a copy that overlaps itself
      {"\x02\xC8\x01\x00z"sv, "\xC8\x01\x00z"sv},
      {"ab\x05xy", "abxy"},     // a run that is cut short
      {"ab\x80\x18z", "ab"},    // from before the start
      {"ab\x80\x00z"sv, "ab"},  // from distance 0
      {"ab\x80\x0Fz", "ab"},    // past the output's end
      {"ab\x80", "ab"},
      {"1234567\xC8", "1234567 "},
  };
  for (const auto& c : cases) {
    // Eight bytes is what the two rows about a full output depend on: 80 0F asks for 10 bytes
    // where 6 are left, so none are copied, and in the last row the space fits but the H does not.
    Bytes output(8);
    output.resize(DecompressPalmDoc(AsBytes(c.input), output));
    EXPECT_EQ(AsChars(output), c.output);
  }
}

TEST(PalmDoc, ARecordThatGrewByCompressionIsReadWhole) {
  // Bytes from 0xC0 up mean a space and a letter, so 0xE0 can be written only in a counted run of
  // at most 8. With such runs alone, 4096 bytes take 4608.
  const std::string text(8192, '\xE0');
  TestSource source;
  ASSERT_TRUE(source.Open(u"a.pdb", BuildPalmDoc(text)));
  EXPECT_TRUE(source.Read() == text);
  EXPECT_EQ(source.decoder->Describe(), u"Compressed PDB 8192 byte");
}

TEST(PalmDoc, EveryRecordCountsAsAFullOne) {
  TestSource source;
  // With a record size of 3, the first record is padded, the second loses its e and the empty one
  // becomes three zeros.
  ASSERT_TRUE(source.Open(u"a.pdb", BuildPalmDocOfRecords({{'a'}, {'b', 'c', 'd', 'e'}, {}}, 1, 3)));
  EXPECT_EQ(source.Read(), "a\0\0bcd\0\0\0"sv);
}

TEST(PalmBooks, ThatAreDamagedAreRefused) {
  const std::string text = SampleLines(8192);
  // The list has three entries, the header and two text records, so it ends at 78 + 24 = 102,
  // where record 0 begins. Text of another length would move kHeader.
  constexpr size_t kCount = 76, kOffsets = 78, kHeader = kOffsets + 3 * 8;
  const struct {
    const char* fault;
    size_t offset;
    std::string_view patch;
  } cases[] = {
      {"no records", kCount, "\0\0"sv},
      {"more records than the file can list", kCount, "\xFF\xFF"},
      {"a record inside the list", kOffsets, "\0\0\0\x10"sv},
      {"offsets out of order", kOffsets + 16, "\0\0\0\x70"sv},
      {"an offset beyond the file before one within it", kOffsets + 8, "\xFF\0\0\0"sv},
      {"records of no size", kHeader + 8, "\0\0\0\0"sv},
      {"iSilo", 60, "SDocSilX"},
      {"Plucker", 60, "DataPlkr"},
  };
  TestSource source;
  for (const Bytes& book : {BuildPalmDoc(text), BuildZtxt(text, 4096)}) {
    for (const auto& c : cases) {
      ASSERT_TRUE(source.Open(u"a.pdb", Patched(book, c.offset, AsBytes(c.patch))));
      EXPECT_TRUE(source.IsRefused()) << c.fault;
    }
  }
  // The file itself needs little more than its list, yet 60,000 records of 60,000 bytes would come
  // to 3.6 GB of zeros.
  ASSERT_TRUE(source.Open(u"a.pdb", BuildPalmDocOfRecords(std::vector<Bytes>(60'000), 2, 60'000)));
  EXPECT_TRUE(source.IsRefused()) << "gigabytes of empty records";
}

// Each record runs to the next one's offset, the last to the end of the file, and a record that is
// not there reads as zeros. Record 0 is the book's header.
TEST(PalmBooks, CutShortShowTheRecordsThatAreThere) {
  constexpr size_t kRecordSize = 4096, kTextRecords = 4;
  const std::string text = SampleLines(kTextRecords * kRecordSize);
  const std::vector<ByteView> pieces = Pieces(AsBytes(text), kRecordSize);
  const struct {
    const char* kind;
    Bytes book;
    bool stored;
  } books[] = {
      {"PalmDoc", BuildPalmDoc(text), false},
      {"plain PalmDoc", BuildPalmDoc(text, 1), true},
      {"zTXT", BuildZtxt(text, kRecordSize), false},
  };
  for (const auto& b : books) {
    // Of a record of the database, where record 0 counts.
    const auto recordEnd = [&](size_t record) {
      // Text records are numbered from 1 to 4, and the fourth has no successor whose offset could
      // end it.
      return record < kTextRecords ? RecordOffset(b.book, record + 1) : b.book.size();
    };
    const size_t second = RecordOffset(b.book, 2);
    // In the last record, at the start of one, in the middle of one, a byte into it, before them all.
    for (const size_t cut : {b.book.size() - 1, RecordOffset(b.book, 3), (second + recordEnd(2)) / 2,
                             second + 1, RecordOffset(b.book, 1)}) {
      TestSource source;
      ASSERT_TRUE(source.Open(u"a.pdb", ByteView(b.book).first(cut)));
      EXPECT_FALSE(source.IsRefused()) << b.kind << " " << cut;
      // The size comes from the header, so a cut leaves it unchanged and the read below returns
      // the full length.
      EXPECT_EQ(source.decoder->size, std::ssize(text)) << b.kind << " " << cut;
      const std::string read = source.Read();
      ASSERT_EQ(read.size(), text.size()) << b.kind << " " << cut;
      for (size_t index = 0; index < kTextRecords; ++index) {
        const size_t record = index + 1;
        SCOPED_TRACE(testing::Message() << b.kind << ", cut at " << cut << ", record " << record);
        const size_t start = RecordOffset(b.book, record);
        const size_t end = recordEnd(record);
        const size_t length = TextBeforeZeros(std::string_view(read).substr(index * kRecordSize, kRecordSize),
                                              AsChars(pieces[index]));
        // A stored record keeps exactly the bytes before the cut, 2048 when its 4096 are halved.
        // For a packed one the number is unknown, so it is tested only when at least half is
        // there; with a single byte left, TextBeforeZeros alone checks it.
        if (end <= cut) {
          EXPECT_EQ(length, std::string_view::npos);
        } else if (start >= cut) {
          EXPECT_EQ(length, 0);
        } else if (b.stored) {
          EXPECT_EQ(length, cut - start);
        } else if (2 * (cut - start) >= end - start) {
          EXPECT_GT(length, 0) << "the first half of a packed record holds text";
        }
      }
    }
  }
}

TEST(PalmBooks, WithTheLastRecordBeyondTheFileShowTheOthers) {
  const std::string text = SampleLines(8192);
  for (const Bytes& book : {BuildPalmDoc(text), BuildPalmDoc(text, 1), BuildZtxt(text, 4096)}) {
    TestSource source;
    // Moves the last record to 0xFF000000. Record 1 now has no end within the file, yet it must
    // still give its own 4096 bytes and no more.
    ASSERT_TRUE(source.Open(u"a.pdb", Patched(book, kRecordList + 2 * 8, AsBytes("\xFF\0\0\0"sv))));
    EXPECT_TRUE(source.Read() == text.substr(0, 4096) + std::string(4096, '\0'));
  }
}

TEST(PalmBooks, CutBeforeTheirHeaderAreRefused) {
  for (const Bytes& book : {BuildPalmDoc("text"), BuildZtxt("text")}) {
    TestSource source;
    // Keeps the record list but nothing of record 0.
    ASSERT_TRUE(source.Open(u"a.pdb", ByteView(book).first(RecordOffset(book, 0))));
    EXPECT_TRUE(source.IsRefused());
  }
}

TEST(PalmBooks, OfOtherVariantsArePlainFiles) {
  for (const Bytes& book : {BuildPalmDoc("text", 17480), BuildZtxt("text", 8192, 0)}) {
    TestSource source;
    ASSERT_TRUE(source.Open(u"a.pdb", book));
    // The raw file is shown, headers and all, which sets this apart from a refusal.
    EXPECT_EQ(source.Read(), AsChars(book));
  }
}

TEST(Ztxt, ARecordIsInflatedWithoutThoseBeforeIt) {
  const std::string text = SampleLines(3 * 8192);
  const Bytes ztxt = BuildZtxt(text);
  TestSource source;
  // Four list entries and a 32-byte header put the first text record at 78 + 32 + 32 = 142. Only
  // its 8192 bytes are lost, because each record inflates on its own.
  ASSERT_TRUE(source.Open(u"a.pdb", Patched(ztxt, 78 + 4 * 8 + 32, AsBytes("damage"))));
  EXPECT_TRUE(source.Read() == std::string(8192, '\0') + text.substr(8192));
}

}  // namespace
}  // namespace folivo
