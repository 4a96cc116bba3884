/*
 * Checks the guessing of a code page from sample bytes, the tables of the single-byte pages, and
 * the reader that turns bytes into characters. The reader is tried on malformed input, on
 * characters split between pages of the decoder, and on runs of plain characters, where its fast
 * paths must agree with reading one by one.
 */
#include <random>

#include <gtest/gtest.h>

#include "sources/charsets/char_reader.h"
#include "sources/charsets/detect_code_page.h"
#include "support/test_book.h"

namespace folivo {
namespace {

constexpr TextView kRussian =
    u"Вечером на старой станции было тихо, и только ветер гнал по платформе листья.";

Text ReadAll(CharReader reader) {
  Text text;
  while (!reader.AtEnd()) text += reader.Read();
  return text;
}

TEST(Charset, RussianProseGivesItsCodePageAway) {
  for (const int codePage : {1251, 866, 20866, 28595, kCodePageUtf8}) {
    EXPECT_EQ(DetectCodePage(EncodeText(kRussian, codePage)), codePage);
  }
  // Plain ASCII fits many pages and gives no answer. A UTF-16 mark counts only when something
  // follows it, and a character cut off at the end of the sample does not spoil UTF-8.
  const struct {
    std::string_view sample;
    std::optional<int> codePage;
  } cases[] = {
      {"Plain Latin text", std::nullopt},  {"\xFF\xFE", std::nullopt},
      {"\xFF\xFEz", kCodePageUtf16Le},     {"\xFE\xFFz", kCodePageUtf16Be},
      {"caf\xC3\xA9 \xD1", kCodePageUtf8},
  };
  for (const auto& c : cases) EXPECT_EQ(DetectCodePage(AsBytes(c.sample)), c.codePage) << c.sample;
}

TEST(Charset, EverySingleBytePageHasItsOwnTable) {
  for (const int codePage : SingleByteCodePages) {
    const SingleByteTable& table = SingleByteTableOf(codePage);
    // Latin-1 maps these three bytes to themselves. Another page that did so would have been given
    // the wrong table.
    const bool latin1 = table[0xA4] == 0xA4 && table[0xE0] == 0xE0 && table[0x80] == 0x80;
    EXPECT_EQ(latin1, codePage == 28591) << codePage;
  }
  const struct {
    int codePage;
    uint8_t byte;
    char16_t character;
  } cases[] = {
      {1251, 0x98, u'\u0098'}, {860, 0x86, u'Á'},   {20127, 0xC1, u'A'},      {10000, 0xBD, u'\u2126'},
      {10007, 0xA2, u'¢'},     {10007, 0xB6, u'∂'}, {10007, 0xFF, u'¤'},      {10079, 0xA0, u'Ý'},
      {10079, 0xDC, u'Ð'},     {10079, 0xE0, u'ý'}, {10079, 0xD0, u'\u2013'}, {10079, 0xDE, u'Þ'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(int{SingleByteTableOf(c.codePage)[c.byte]}, int{c.character})
        << c.codePage << " " << int{c.byte};
  }
  // The addresses are compared: a page without a single-byte table gets the very table of 1251.
  EXPECT_EQ(&SingleByteTableOf(kCodePageUtf8), &SingleByteTableOf(1251));
}

TEST(CharReader, ReadsEveryKindOfCodePage) {
  // A broken sequence gives one question mark and reading goes on at the byte that broke it, so E2
  // 80 before < gives ?<. After that, two stray 80 bytes give two marks, an encoded U+FFFD one,
  // and the cut F0 9F one.
  const struct {
    int codePage;
    std::string_view bytes;
    TextView text;
  } cases[] = {
      {kCodePageUtf8, "я—😀z", u"я—😀z"},
      {kCodePageUtf8, "\xD1z\xE2\x80<\x80\x80\xEF\xBF\xBD\xF0\x9F", u"?z?<????"},
      {kCodePageUtf16Be, "\x04\x4F\xFF\xFE", u"я?"},
      {932, "a\x93\xFA\xB1\x96\x7B", u"a日ｱ本"},
      {936, "a\xD6", u"a?"},
      {kCodePageUtf7, "abc", u" ? "},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadAll({ToBytes(AsBytes(c.bytes)), c.codePage}), c.text) << c.bytes;
}

TEST(CharReader, CharactersMayStraddlePages) {
  // The shift is the number of bytes of the four-byte emoji that still fit on the first page, so
  // the split falls after its first, second and third byte.
  for (int shift = 1; shift < 4; ++shift) {
    const std::string bytes = std::string(TextDecoder::kPageSize - shift, 'a') + "😀я";
    const TestBook test(u"a.txt", bytes);
    EXPECT_EQ(ReadAll({*test.book.decoder, kCodePageUtf8}), FromUtf8(bytes));
  }
}

TEST(CharReader, PlainRunsEndWhereReadingOneByOneWould) {
  // The zero character needs its length spelt out, since as a plain literal it would be an empty
  // string.
  constexpr std::string_view kRare[] = {"<", "\n", "—", "😀", "\xD1", "\x80", "\xC1\xBC", "&", {"\0", 1}};
  constexpr PlainCharPredicate kPlain{{'<', '&'}};
  // The fixed seed makes a failure repeatable.
  std::mt19937 random(1);
  std::string bytes;
  while (bytes.size() < 100'000)
    bytes += random() % 30 == 0 ? kRare[random() % std::size(kRare)] : random() % 3 ? "ж" : " ";

  // This reader goes character by character and sets the standard for the two fast ones over the
  // same bytes.
  CharReader slow(ToBytes(AsBytes(bytes)), kCodePageUtf8);
  CharReader skipping(ToBytes(AsBytes(bytes)), kCodePageUtf8);
  CharReader reading(ToBytes(AsBytes(bytes)), kCodePageUtf8);
  while (!slow.AtEnd()) {
    // The limit is 0 to 59 characters, so some runs end at the limit and others at a character
    // that is not plain.
    Text run(random() % 60, 0);
    Text expected;
    while (expected.size() < run.size() && !slow.AtEnd() && kPlain(slow.Peek())) expected += slow.Read();
    ASSERT_EQ(skipping.SkipPlain(kPlain, static_cast<int>(run.size())), expected.size());
    run.resize(reading.ReadPlain(kPlain, run));
    ASSERT_EQ(run, expected);
    ASSERT_EQ(skipping.Offset(), slow.Offset());
    ASSERT_EQ(reading.Offset(), slow.Offset());
    // Steps over the character at which the run stopped. Without this the readers would stay
    // before a character that is not plain and the loop would not end.
    for (CharReader* reader : {&slow, &skipping, &reading}) reader->Read();
  }
}

}  // namespace
}  // namespace folivo
