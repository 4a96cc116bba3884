/*
 * Checks the small building blocks for bits, bytes, text and formatting, mainly at their edges:
 * short input, missing terminators, broken encodings and numbers out of range. The tests share no
 * state.
 */
#include <gtest/gtest.h>

#include "base/bit_field.h"
#include "base/byte_reader.h"
#include "base/fixed_text.h"
#include "base/format.h"
#include "base/unicode.h"

namespace folivo {
namespace {

TEST(BitWord, FieldsKeepToTheirOwnBits) {
  constexpr SignedBitField kSpacing{8, 6};
  constexpr ScatteredBitField kFont{19, 4, 8};
  BitWord word{0x80000001};
  // As six bits, -1 is 0x3F, which at bit 8 makes 0x3F00; bits 0 and 31 stay set. Reading it back
  // has to extend the sign.
  word.Set(kSpacing, -1);
  EXPECT_EQ(word.bits, 0x80003F01);
  EXPECT_EQ(word.Get(kSpacing), -1);

  word = {0x80000001};
  // The value 5 is split over two places and appears as bits 19 and 8.
  word.Set(kFont, 5);
  EXPECT_EQ(word.bits, 0x80080101);
  EXPECT_EQ(word.Get(kFont), 5);
}

TEST(ByteReader, RemembersAShortRead) {
  const Bytes bytes{1, 2, 3};
  ByteReader reader(bytes);
  EXPECT_EQ(reader.At(1).U16Be(), 0x0203);
  EXPECT_TRUE(reader.Ok());
  // Only one byte is left for a read of two, so the result is 0. The failure then sticks, even
  // though the next read succeeds.
  EXPECT_EQ(reader.At(2).U16Le(), 0);
  EXPECT_EQ(reader.At(0).U8(), 1);
  EXPECT_FALSE(reader.Ok());
  // Twice this count wraps round to 2, which would seem to fit into three bytes if the size were
  // multiplied before the check.
  EXPECT_EQ(ByteReader(bytes).Utf16Le(SIZE_MAX / 2 + 2), u"");
}

TEST(FixedText, IsNeverReadPastItsEnd) {
  FixedText<4> field{{u'a', u'b', u'c', u'd'}};
  EXPECT_FALSE(field.IsTerminated());
  // Without a terminator the last unit is given up, so four units show as three. The Assign below
  // reads from the very field it writes.
  EXPECT_EQ(field.View(), u"abc");
  field.Assign(field.View().substr(1));
  EXPECT_EQ(field.View(), u"bc");
}

TEST(Utf8, BadSequencesSwallowNothing) {
  const struct {
    std::string_view bytes;
    TextView text;
  } cases[] = {
      {"я€😀", u"я€😀"},     {"\xD1z", u"?z"},         {"\xE2\x82z", u"?z"},
      {"\xC0\xAF", u"??"}, {"\xED\xA0\x80", u"???"}, {"z\xF0\x9F", u"z?"},
  };
  // A sequence that is cut short becomes one question mark and the z after it survives; overlong
  // forms and encoded surrogates give one for each byte.
  for (const auto& c : cases) EXPECT_EQ(FromUtf8(c.bytes), c.text);
  EXPECT_EQ(ToUtf8(u"aя€😀\xD800z"), "aя€😀?z");
}

TEST(Text, CaseIsKnownBeyondAscii) {
  EXPECT_EQ(ToLower(u"ЁЖИК Ї ÄΩZ"), u"ёжик ї äωz");
  EXPECT_EQ(ToUpper(u"ёжик ї äωz"), u"ЁЖИК Ї ÄΩZ");
  EXPECT_LT(CompareNoCase(u"яблоко", u"ЯБЛОКО2"), 0);
  EXPECT_TRUE(EndsWithNoCase(u".ODT", u"book.odt"));
  // A suffix longer than the text is simply no match.
  EXPECT_FALSE(EndsWithNoCase(u".docx", u"x"));
}

TEST(Text, NumbersSaturate) {
  EXPECT_EQ(LeadingNumber(u" -12pt"), -12);
  EXPECT_EQ(LeadingNumber(u"99999999999999999999999"), INT32_MAX);
  EXPECT_EQ(LeadingNumber(u"pt"), std::nullopt);
}

TEST(Format, WritesEachArgumentByItsType) {
  EXPECT_EQ(Format(u"%s: %02d%% %X %.1f%c", u"я", 5, 255, 1.26, u'!'), u"я: 05% FF 1.3!");
  // The argument's type decides, not the letter: %d writes a text. A %s without an argument writes
  // nothing, and a lone % at the end stays.
  EXPECT_EQ(Format(u"%d %s%s 100%", u"text", 7), u"text 7 100%");
  EXPECT_EQ(Format(u"%C (0x%02X)", 0x41, 0x41), u"A (0x41)");
}

}  // namespace
}  // namespace folivo
