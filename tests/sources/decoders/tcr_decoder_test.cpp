/*
 * Books are packed by BuildTcr from codes and a dictionary, opened through TestSource, and
 * compared with the text the codes stand for.
 */
#include <gtest/gtest.h>

#include "support/containers/tcr_builder.h"
#include "support/containers/test_source.h"

namespace folivo {
namespace {

TEST(TcrDecoder, APageMayStartInsideAPhrase) {
  std::string codes;
  std::string text;
  for (int i = 0; i < 3000; ++i) {
    codes += "A-" + std::to_string(i);
    text += "the long phrase " + std::to_string(i);
  }
  TestSource source;
  ASSERT_TRUE(source.Open(u"a.tcr", BuildTcr(codes, {{'A', "the long phrase "}, {'-', ""}})));
  // Offset 20,480 lies ten characters into the phrase before number 1079, so the read begins in
  // the middle of what one code gives.
  EXPECT_EQ(source.Read(5 * 4096, 20), text.substr(5 * 4096, 20));
  EXPECT_TRUE(source.Read() == text);
}

TEST(TcrDecoder, IndexesAHugeTextAndStopsAtAnAbsurdOne) {
  const std::string phrase = std::string(254, 'a') + 'b';
  TestSource source;
  ASSERT_TRUE(source.Open(u"a.tcr", BuildTcr(std::string(1'100'000, 'A') + "end", {{'A', phrase}})));
  // 1,100,000 codes of 255 bytes give 280,500,000 bytes; the read starts two before that.
  EXPECT_EQ(source.Read(255 * 1'100'000 - 2), "abend");
  // Larger than the decoder accepts, on purpose.
  const std::string tooLong(9'000'000, 'A');  // NOLINT(bugprone-string-constructor)
  // 9,000,000 times 255 is 2,295,000,000, beyond a signed 32-bit offset.
  EXPECT_FALSE(source.Open(u"a.tcr", BuildTcr(tooLong, {{'A', phrase}})));
}

TEST(TcrDecoder, AShortDictionaryDoesNotOpen) {
  const Bytes tcr = BuildTcr("");
  EXPECT_FALSE(TestSource().Open(u"a.tcr", ByteView(tcr).first(tcr.size() - 1)));
}

}  // namespace
}  // namespace folivo
