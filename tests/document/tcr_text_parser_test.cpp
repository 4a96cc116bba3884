/*
 * Packs short texts into TCR books and checks which lines become titles, where the contents point
 * and how some characters are replaced. A line that starts with a tab is body text in the base
 * style; other lines are titles in the first text style, and they also enter the contents unless
 * the option is off.
 */
#include <gmock/gmock.h>

#include "support/containers/tcr_builder.h"
#include "support/printers.h"
#include "support/test_book.h"

namespace folivo {
namespace {

using testing::ElementsAre;

constexpr std::string_view kStory =
    "\tIntro\r\nOne\r\n\tFirst text\r\n\r\n  Part two\nThe return\n\tSecond text\n";

TEST(TcrText, LinesWithoutATabAreTitles) {
  const TestBook test(u"a.tcr", BuildTcr(kStory));
  // Neighbouring title lines join into one entry with a space between them. A title that ends in
  // \r\n keeps a trailing space, one that ends in a bare \n does not.
  ASSERT_THAT(test.ContentsTitles(), ElementsAre(u"One ", u"Part two The return"));
  EXPECT_EQ(test.Parser().contents[0].position, test.Find(u"One"));
  EXPECT_EQ(test.Parser().contents[1].position, test.Find(u"Part"));
  for (const TextView title : {u"One", u"Part", u"return"}) {
    EXPECT_EQ(test.ParagraphStyleOf(title), test.settings.textStyles[0]);
  }
  for (const TextView text : {u"Intro", u"First", u"Second"}) {
    EXPECT_EQ(test.ParagraphStyleOf(text), test.settings.baseStyle);
  }
}

TEST(TcrText, TheFirstLineIsATitleLikeAnyOther) {
  for (const std::string_view text : {"First\n\tText", "  First\n\tText"}) {
    const TestBook test(u"a.tcr", BuildTcr(text));
    ASSERT_THAT(test.ContentsTitles(), ElementsAre(u"First")) << text;
    // The entry points at the first letter, past any leading spaces.
    EXPECT_EQ(test.Parser().contents[0].position, test.Find(u"First")) << text;
    EXPECT_EQ(test.ParagraphStyleOf(u"First"), test.settings.textStyles[0]) << text;
    EXPECT_EQ(test.ParagraphStyleOf(u"Text"), test.settings.baseStyle) << text;
  }
}

TEST(TcrText, TheOptionSwitchesTheContentsOff) {
  const TestBook test(u"a.tcr", BuildTcr(kStory), FormatCode::Of(BookFormat::Tcr, 0));
  EXPECT_THAT(test.ContentsTitles(), testing::IsEmpty());
  // Only the contents go away; the title keeps its style.
  EXPECT_EQ(test.ParagraphStyleOf(u"One"), test.settings.textStyles[0]);
}

TEST(TcrText, MapsAsterisksAndControlCharacters) {
  // The literal is split because a hex escape swallows all hex digits after it, and c, d and e are
  // such digits. An asterisk right after the tab is dropped together with a space behind it, while
  // others stay.
  const TestBook test(u"a.tcr", BuildTcr("a*b\x1E"
                                         "c\x0B"
                                         "d\xA0"
                                         "e\n\t*item\n\t* x *"));
  EXPECT_EQ(test.PlainText(), "a*b-c d e\nitem\nx *");
}

TEST(TcrText, ContentsLandOnTheirTitlesInEveryBlock) {
  std::string text;
  // The text lengths run from 0 to 96 and start again, so titles fall at uneven distances through
  // the 31,385 characters.
  for (int chapter = 0; chapter < 500; ++chapter)
    text += "\nChapter\n\t*Text " + std::string(chapter % 97, 'x');
  const TestBook test(u"a.tcr", BuildTcr(text));
  ASSERT_EQ(test.Parser().contents.size(), 500);
  for (const ContentsEntry& entry : test.Parser().contents)
    ASSERT_EQ(test.Parser().CharAt(entry.position), u'C');
}

}  // namespace
}  // namespace folivo
