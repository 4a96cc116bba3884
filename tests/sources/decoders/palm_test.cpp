#include <gtest/gtest.h>

#include "sources/decoders/palm_doc_decoder.h"
#include "support/containers/palm_builder.h"
#include "support/containers/test_source.h"
#include "support/printers.h"

namespace folivo {
namespace {

using namespace std::string_view_literals;

TEST(PalmDoc, Decompresses) {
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
    Bytes output(8);
    output.resize(DecompressPalmDoc(AsBytes(c.input), output));
    EXPECT_EQ(AsChars(output), c.output);
  }
}

TEST(PalmDoc, ARecordThatGrewByCompressionIsReadWhole) {
  const std::string text(8192, '\xE0');
  TestSource source;
  ASSERT_TRUE(source.Open(u"a.pdb", BuildPalmDoc(text)));
  EXPECT_TRUE(source.Read() == text);
  EXPECT_EQ(source.decoder->Describe(), u"Compressed PDB 8192 byte");
}

TEST(PalmDoc, EveryRecordCountsAsAFullOne) {
  TestSource source;
  ASSERT_TRUE(source.Open(u"a.pdb", BuildPalmDocOfRecords({{'a'}, {'b', 'c', 'd', 'e'}, {}}, 1, 3)));
  EXPECT_EQ(source.Read(), "a\0\0bcd\0\0\0"sv);
}

TEST(PalmBooks, ThatAreDamagedAreRefused) {
  const std::string text = SampleLines(8192);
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
      {"an offset beyond the file", kOffsets + 16, "\xFF\0\0\0"sv},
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
  ASSERT_TRUE(source.Open(u"a.pdb", BuildPalmDocOfRecords(std::vector<Bytes>(60'000), 2, 60'000)));
  EXPECT_TRUE(source.IsRefused()) << "gigabytes of empty records";
}

TEST(PalmBooks, OfOtherVariantsArePlainFiles) {
  for (const Bytes& book : {BuildPalmDoc("text", 17480), BuildZtxt("text", 8192, 0)}) {
    TestSource source;
    ASSERT_TRUE(source.Open(u"a.pdb", book));
    EXPECT_EQ(source.Read(), AsChars(book));
  }
}

TEST(Ztxt, ARecordIsInflatedWithoutThoseBeforeIt) {
  const std::string text = SampleLines(3 * 8192);
  const Bytes ztxt = BuildZtxt(text);
  TestSource source;
  ASSERT_TRUE(source.Open(u"a.pdb", Patched(ztxt, 78 + 4 * 8 + 32, AsBytes("damage"))));
  EXPECT_TRUE(source.Read() == std::string(8192, '\0') + text.substr(8192));
}

}  // namespace
}  // namespace folivo
