/*
 * Checks how a formatted book is broken into lines and pages. The first tests lay out tiny books
 * in a fixture and compare indents, space widths, line tops and page starts with exact numbers,
 * and the Paging tests then walk from page to page by start position. The WholeBook tests go
 * through a generated book in several page shapes and compare the positions drawn with a list of
 * the visible characters. The walks rely on NextPage returning the page's own start at the end of
 * the book.
 */
#include <random>

#include <gmock/gmock.h>

#include "view/layout/layout_characters.h"
#include "view/layout/layout_fixture.h"

namespace folivo {
namespace {

using ::testing::ElementsAre;

const std::string kPicture = "<image l:href='#p'/>";
const std::string kNewPage = "</section><section>";

// A paragraph for each character.
std::string Paragraphs(std::string_view characters) {
  std::string text;
  for (const char c : characters) text += std::string("<p>") + c + "</p>";
  return text;
}

// Joins the lines without a separator, so a whole page compares as one string. A picture comes out
// as @.
std::string Letters(const LaidOutPage& page) {
  std::string text;
  for (const std::string& line : TextOf(page)) text += line;
  return text;
}

std::vector<int> SpacesOf(const LaidOutLine& line) {
  std::vector<int> spaces;
  for (const CharCell& cell : line.cells) {
    if (cell.character == u' ') spaces.push_back(cell.advance);
  }
  return spaces;
}

TEST(PageLayout, JustifiesAllButLinksAndLastLines) {
  LayoutFixture f("<p>a b c <a l:href='#n'>d e</a> xxxx y z</p>", 11);
  f.settings.textArea.width += 2;
  const LaidOutPage page = f.Page();
  // The line holds nine cells of 10, which is 90 in a width of 112, so 22 is left over. The three
  // spaces outside the link share it as 7, 7 and 8, the last taking the odd unit, while the space
  // inside the link stays at 10.
  EXPECT_THAT(SpacesOf(page.lines[0]), ElementsAre(17, 17, 18, 10));
  // The rest, xxxx y z, ends the paragraph, so its spaces keep their natural 10.
  EXPECT_THAT(SpacesOf(page.lines[1]), ElementsAre(10, 10));

  f.settings.display.displayFlags.Set(DisplayFlags::justify, false);
  EXPECT_THAT(SpacesOf(f.Page().lines[0]), ElementsAre(10, 10, 10, 10));
}

TEST(PageLayout, AlignsLines) {
  LayoutFixture f("<p>abcd</p>");
  // Four cells take 40 of 100. None, half or all of the remaining 60 is added to the base indent
  // of 1.
  for (const auto& [alignment, left] :
       {std::pair{Alignment::Left, 1}, {Alignment::Centred, 31}, {Alignment::Right, 61}}) {
    f.book.settings.baseStyle.Set(TextStyleWord::alignment, alignment);
    f.Open();
    EXPECT_EQ(f.Page().lines[0].leftIndent, left);
  }
}

TEST(PageLayout, TwoColumnsStandSideBySideAndPageBackTogether) {
  LayoutFixture f(Paragraphs("abcdefghijklm"), 20, 2);
  f.settings.profile.flags.Set(ProfileFlags::twoColumns, true);
  // With two lines to a column the page takes four paragraphs, i and j on the left, k and l on the
  // right. So lines[2] opens the right column and starts again at top 0.
  const LaidOutPage page = f.Page(f.book.Find(u"i"));
  ASSERT_EQ(Letters(page), "ijkl");
  EXPECT_EQ(page.lines[1].column, Column::Left);
  EXPECT_EQ(page.lines[2].column, Column::Right);
  EXPECT_EQ(page.lines[2].top, 0);
  EXPECT_EQ(page.lines[2].leftIndent, 1 + 101 + 7);
  EXPECT_EQ(page.lines[2].widthAvailable, 100 - 7);
  EXPECT_EQ(Letters(f.Page(f.Pages().PreviousPage(page))), "efgh");
}

TEST(PageLayout, VerticalAlignmentSharesTheRestUpToHalfALine) {
  LayoutFixture f(Paragraphs("ab") + "<p>c" + kPicture + "</p>");
  f.settings.display.displayFlags.Set(DisplayFlags::verticalAlignment, true);
  f.settings.textArea.height = 52;
  // Two lines of 20 leave 12 of the height, and half of that moves the second line from 20 to 26.
  EXPECT_EQ(f.Page().lines[1].top, 26);
  f.settings.textArea.height = 73;
  // Now 33 is left over, still too little for the line with the picture. The second line moves
  // down by no more than half a line, from 20 to 30.
  EXPECT_EQ(f.Page().lines[1].top, 30);
}

TEST(PageLayout, NewPageMarkEndsThePageAndCentresALonePicture) {
  LayoutFixture f("<p>a</p>" + kNewPage + kPicture + kNewPage + "<p>b</p>", 10, 20);
  const LaidOutPage first = f.Page();
  const LaidOutPage second = f.Page(f.Pages().NextPage(first));
  const LaidOutPage third = f.Page(f.Pages().NextPage(second));
  EXPECT_EQ(Letters(first) + "|" + Letters(second) + "|" + Letters(third), "a|@|b");
  // Twenty lines of 20 make the page 400 high. A picture of 34 in its middle has (400 - 34) / 2 =
  // 183 above it and ends at 217, which is (400 + 34) / 2. The line's height covers both parts.
  EXPECT_NEAR(second.lines[0].height, (400 + 34) / 2.0, 20);
  EXPECT_EQ(third.lines[0].top, 0);
  EXPECT_EQ(Letters(f.Page(f.Pages().PreviousPage(third))), "@");
  EXPECT_EQ(f.Pages().PreviousPage(second), 0);
}

TEST(PageLayout, MarksCoverTheirRangeOnly) {
  LayoutFixture f("<p>ab cd ef</p>");
  // The end of a mark is exclusive, so d + 1 takes in d itself.
  f.book.Parser().marks.AddMark(f.book.Find(u"b"), f.book.Find(u"d") + 1, MarkKind::Marker);
  const LaidOutPage page = f.Page();
  Text marked;
  for (const CharCell& cell : page.lines[0].cells) marked += cell.marked ? cell.character : u'.';
  EXPECT_EQ(marked, u".b cd...");
}

TEST(Paging, KeepsOneLineBothWays) {
  LayoutFixture f(Paragraphs("abcdefghijkl"));
  f.settings.keepOneLine = true;
  const LaidOutPage page = f.Page(f.book.Find(u"f"));
  // The page holds four lines, f to i. The repeated line is i going forward and f going back.
  EXPECT_EQ(Letters(f.Page(f.Pages().NextPage(page))), "ijkl");
  EXPECT_EQ(Letters(f.Page(f.Pages().PreviousPage(page))), "cdef");
}

// Far into a long paragraph the lines break as they do from its start only when the backward search
// reaches back to that start.
TEST(Paging, BackInsideALongParagraphLandsOnTheForwardPageStarts) {
  std::string paragraph = "<p>";
  // Word lengths from 1 to 9 come in an uneven order (1, 8, 6, 4 and so on), so a line begun at
  // another word would break elsewhere.
  for (int i = 0; paragraph.size() < 12000; ++i) paragraph += std::string(1 + i * 7 % 9, 'w') + ' ';
  LayoutFixture f(paragraph + "</p><p>end</p>", 40, 20);

  std::vector<Position> forward;
  // At the end of the book NextPage gives the same start again, which ends the loop before that
  // start is recorded twice.
  for (LaidOutPage page = f.Page(); forward.empty() || page.start != forward.back();
       page = f.Page(f.Pages().NextPage(page))) {
    forward.push_back(page.start);
  }
  // A page of 40 by 20 holds at most 800 characters, so some 12,000 need more than 12 pages.
  ASSERT_GT(forward.size(), 12U);
  std::vector<Position> backward{forward.back()};
  while (backward.back() > 0) backward.push_back(f.Pages().PreviousPage(f.Page(backward.back())));
  std::ranges::reverse(backward);
  EXPECT_EQ(backward, forward);
}

TEST(Paging, ScrollsByVisibleLinesAndStopsAtTheEnds) {
  LayoutFixture f("<p>aaaaaa bbbbbb</p><empty-line/><empty-line/>" + Paragraphs("cdef"), 10, 3);
  const LaidOutPage page = f.Page(f.book.Find(u"c"));
  // The two empty lines above c are passed over, and the step lands on the second line of the
  // first paragraph, whose 13 characters do not fit in 10.
  EXPECT_EQ(f.Show(f.Pages().ScrollLineUp(page))[0], "bbbbbb");
  const LaidOutPage last = f.Page(f.Pages().ScrollLineDown(page));
  EXPECT_EQ(Letters(last), "def");
  EXPECT_EQ(f.Pages().ScrollLineDown(last), last.start);
  EXPECT_EQ(f.Pages().NextPage(last), last.start);
  // A page that starts inside the very first word still has the beginning of the book to go back
  // to.
  EXPECT_EQ(f.Pages().ScrollLineUp(f.Page(f.book.Find(u"aaa") + 2)), 0);
  EXPECT_EQ(f.Pages().PreviousPage(f.Page()), 0);
}

TEST(Paging, EmptyBookIsABlankPage) {
  LayoutFixture f("");
  f.book.folder.Write(u"empty.txt", " ");
  ASSERT_TRUE(f.book.Open(u"empty.txt"));
  const LaidOutPage page = f.Page();
  EXPECT_TRUE(page.lines.empty());
  EXPECT_EQ(f.Pages().NextPage(page), 0);
  EXPECT_EQ(f.Pages().PreviousPage(page), 0);
}

// All that makes paging hard, in a fixed random order. The long paragraph is more than the backward
// search goes through.
std::string AwkwardBook(bool withLongParagraph) {
  // The generator has a constant seed and is read with % instead of a distribution, so each
  // standard library yields the same book and a failure can be repeated.
  std::mt19937 random(7);
  const auto words = [&](int count) {
    const std::string kinds[] = {"a",
                                 "baka",
                                 "makabakamaba",
                                 "well-known",
                                 "—",
                                 "<strong>kaba ma</strong>,",
                                 "x😀😀😀y",
                                 "<a l:href='#n'>to ba</a>",
                                 "x<sup>2</sup>",
                                 "ba\u00A0ka"};
    std::string text;
    while (count-- > 0) text += kinds[random() % std::size(kinds)] + " ";
    return text;
  };
  std::string text = "<p>" + words(withLongParagraph ? 3200 : 1) + "</p>";
  for (int i = 0; i < 120; ++i) {
    // The whole array is built on each round, so words(3) and words(9) draw random numbers even
    // when their entry is not chosen. Reordering the entries changes the rest of the book.
    const std::string rare[] = {kNewPage,
                                kPicture,
                                "<empty-line/><empty-line/>",
                                "<title><p>" + words(3) + "</p></title>",
                                "<p>" + std::string(150, 'x') + kPicture + "y</p>",
                                "<cite><p>" + words(9) + "</p></cite>"};
    text += random() % 2 ? rare[random() % std::size(rare)] : "<p>" + words(1 + random() % 40) + "</p>";
  }
  return text + "<p>z</p>";
}

void AppendShown(const LaidOutPage& page, std::vector<Position>& shown) {
  for (const LaidOutLine& line : page.lines) {
    for (const CharCell& cell : line.cells) {
      // A hyphen added at a line break carries the position of the cell before it, and counting it
      // would list that character twice. The first condition keeps the look back inside the line's
      // cells.
      const bool addedHyphen = &cell != line.cells.data() && (&cell - 1)->position == cell.position;
      if (LeavesInk(cell.character) && !addedHyphen) shown.push_back(cell.position);
    }
  }
}

struct Shape {
  Size textArea;
  bool twoColumns = false;
  bool keepOneLine = false;
};

class WholeBook : public ::testing::TestWithParam<Shape> {
 protected:
  WholeBook() {
    f.settings.textArea = GetParam().textArea;
    f.settings.keepOneLine = GetParam().keepOneLine;
    f.settings.profile.flags.Set(ProfileFlags::twoColumns, GetParam().twoColumns);
    f.settings.profile.flags.Set(ProfileFlags::highlightFirstLetter, true);
    f.settings.display.profileWord.Set(ProfileWord::firstLineIndent, 4);
    // Filled in ascending order, which both lower_bound in PageBack and the comparison with the
    // shown positions depend on.
    for (Position i = 0; i < f.book.Parser().length; ++i) {
      if (LeavesInk(f.book.Parser().CharAt(i))) visible.push_back(i);
    }
  }

  // The page before must begin earlier, and show the last character before this one.
  LaidOutPage PageBack(const LaidOutPage& page) {
    LaidOutPage before = f.Pages().LayoutPage(f.Pages().PreviousPage(page), PagingDirection::Backward);
    std::vector<Position> shown;
    AppendShown(before, shown);
    // This is the first ink at or after the page's start, so first[-1] is the last ink before it.
    // With ink at 4, 5 and 7 and a page starting at 6, that is 5. If no ink comes before the page,
    // there is nothing to check.
    const auto first = std::ranges::lower_bound(visible, page.start);
    if (first != visible.begin()) {
      EXPECT_THAT(shown, ::testing::Contains(first[-1])) << "from " << page.start;
    }
    return before;
  }

  LayoutFixture f{AwkwardBook(GetParam().textArea.width > 200)};
  std::vector<Position> visible;
};

TEST_P(WholeBook, PagingForwardShowsEveryCharacterOnce) {
  std::vector<Position> shown;
  for (LaidOutPage page = f.Page();; page = f.Page(f.Pages().NextPage(page))) {
    AppendShown(page, shown);
    ASSERT_GE(f.Pages().NextPage(page), page.start);
    if (f.Pages().NextPage(page) == page.start) break;
  }
  // Neighbouring pages share a line here, so its positions are recorded twice and out of order.
  // Sorting has to come first, because unique drops only adjacent repeats.
  if (GetParam().keepOneLine) {
    std::ranges::sort(shown);
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
  }
  EXPECT_TRUE(shown == visible) << shown.size() << " shown of " << visible.size();
}

TEST_P(WholeBook, PagingBackSkipsNothing) {
  // The start has to fall on each round, which ASSERT_LT enforces, so the loop reaches 0 and ends.
  for (LaidOutPage page = f.Page(visible.back()); page.start > 0;) {
    const LaidOutPage before = PageBack(page);
    ASSERT_LT(before.start, page.start);
    page = before;
  }
  // Pages begun at every 311th visible character need not match page starts met by paging, as
  // after a jump.
  for (size_t i = 1; i < visible.size(); i += 311) PageBack(f.Page(visible[i]));
}

// The last shape, 1 by 1, is far too small for a line of text, and paging must still move on.
INSTANTIATE_TEST_SUITE_P(Shapes, WholeBook,
                         ::testing::Values(Shape{{236, 290}}, Shape{{476, 610}}, Shape{{636, 450}, true},
                                           Shape{{1596, 970}, true}, Shape{{236, 290}, false, true},
                                           Shape{{100, 45}, true, true}, Shape{{150, 15}}, Shape{{1, 1}}));

}  // namespace
}  // namespace folivo
