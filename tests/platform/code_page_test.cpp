/*
 * Checks conversion between text and bytes in various code pages, with unusable input, long texts
 * and a single letter.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace folivo {
namespace {

TEST(CodePage, WhatCannotBeConvertedBecomesOneQuestionMark) {
  // The emoji is two UTF-16 units but gives one question mark.
  EXPECT_EQ(AsChars(EncodeText(u"я😀中z", 1251)), "\xFF??z");
  EXPECT_EQ(DecodeText(AsBytes("\xFF\x98z"), 1251), u"я?z");
  // With an unknown code page, nothing can be converted.
  EXPECT_EQ(AsChars(EncodeText(u"ab", 4242)), "??");
}

TEST(CodePage, LongTextsSurviveTheRoundTrip) {
  const Text text(5000, u'ж');
  for (const int codePage : {866, 20866, 932, kCodePageUtf7, kCodePageUtf8, kCodePageUtf16Be}) {
    EXPECT_EQ(DecodeText(EncodeText(text, codePage), codePage), text) << codePage;
  }
}

TEST(CodePage, ALetterThatCouldTakeAnAccentIsNotHeldBack) {
  EXPECT_EQ(CodePageConverter(1258).DecodeOne(AsBytes("a")), u'a');
}

}  // namespace
}  // namespace folivo
