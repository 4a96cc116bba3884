/*
 * Lays out short paragraphs in characters of 10 by 20 pixels and checks where lines break, how
 * they are indented, how high they are and which letters are highlighted. Each test makes a
 * LayoutFixture, changes its settings where needed and reads the lines or cells of the page. The
 * last two tests look at the widths of single cells and of pictures.
 */
#include <gmock/gmock.h>

#include "view/layout/layout_fixture.h"

namespace folivo {
namespace {

using ::testing::ElementsAre;

std::string Repeated(const std::string& text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

TEST(LineBreaking, BreaksBetweenWordsAtMarksAndByForce) {
  // Lines hold ten characters. "x bakama-" takes nine, and going on to the next break would need
  // eleven with the hyphen. Sixteen letters are cut at ten, but eleven are cut at eight, so that
  // three and not one go to the next line. An emoji counts as two characters and isn't split: "x"
  // and four of them take nine.
  const struct {
    const char* text;
    Lines lines;
  } cases[] = {
      {"one two to three", {"one two to", "three"}},
      {"one  two too", {"one two", "too"}},
      {"x bakamakaba", {"x bakama-", "kaba"}},
      {"xxxxxx bakama", {"xxxxxx", "bakama"}},  // two letters are too few to leave
      {"xx well-known", {"xx well-", "known"}},
      {"xxxxxxxxxxxxxxxx", {"xxxxxxxxxx", "xxxxxx"}},
      {"xxxxxxxxxxx", {"xxxxxxxx", "xxx"}},
      {"xxxx xxx\u00A0xxx", {"xxxx", "xxx\u00A0xxx"}},
      {"x 一二三四五六七八九十", {"x 一二三四五六七八", "九十"}},
      {"x😀😀😀😀😀😀😀", {"x😀😀😀😀", "😀😀😀"}},
      {"<a l:href='#n'>go </a> on", {"go on"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LayoutFixture(std::string("<p>") + c.text + "</p>").Show(), c.lines) << c.text;
}

TEST(LineBreaking, WithoutHyphenationOnlyAWordWiderThanTheLineUsesThePatterns) {
  LayoutFixture f("<p>x bakamakabama</p>");
  f.settings.display.displayFlags.Set(DisplayFlags::hyphenation, false);
  // The word has twelve letters and can't fit any line whole, so it first moves to a line of its
  // own and is only then broken by the patterns. That is why the first line doesn't end inside a
  // word.
  EXPECT_THAT(f.Show(), ElementsAre("x", "bakamaka-", "bama"));
  const LaidOutPage page = f.Page();
  EXPECT_FALSE(page.lines[0].endsInsideWord);
  EXPECT_TRUE(page.lines[1].endsInsideWord);
}

TEST(LineBreaking, AVeryLongWordStaysAsTheBookHasIt) {
  // In the last two words a no-break space or an emoji follows the long run of letters. All three
  // fit into 200 characters, so nothing may be added, lost or split there.
  for (const std::string& word :
       {Repeated("x", 130), Repeated("x", 48) + "\u00A0y", Repeated("x", 47) + "😀y"}) {
    EXPECT_THAT(LayoutFixture("<p>a " + word + " b</p>", 200).Show(), ElementsAre("a " + word + " b"));
  }
  EXPECT_THAT(LayoutFixture("<p>" + Repeated("x", 48) + " b</p>", 60).Show(),
              ElementsAre(Repeated("x", 48) + " b"));
  EXPECT_THAT(LayoutFixture("<p>" + Repeated("x", 130) + "</p>", 60).Show(),
              ElementsAre(Repeated("x", 60), Repeated("x", 60), Repeated("x", 10)));
}

TEST(LineBreaking, TheStyleGoesOnAfterABreakAndNotBeforeIt) {
  LayoutFixture f("<p>xxxxxxx yy<strong>yy</strong> <strong>bakamakaba</strong></p>");
  const LaidOutPage page = f.Page();
  ASSERT_THAT(TextOf(page), ElementsAre("xxxxxxx", "yyyy baka-", "makaba"));
  EXPECT_EQ(page.lines[1].cells[0].style, kBodyTextStyle);
  EXPECT_TRUE(page.lines[2].cells[0].style.Get(StyleWord::boldInverted));
  // Laying out from the middle of the word has to find the bold style again, although the tag that
  // set it lies before the start.
  EXPECT_TRUE(f.Page(page.lines[2].start).lines[0].cells[0].style.Get(StyleWord::boldInverted));
}

TEST(LineBreaking, Indents) {
  // Each pair is a setting and the indent in pixels it gives. The 1 added below is the margin, and
  // the indent is taken off the 100 pixels of text.
  for (const auto& [choice, indent] : {std::pair{0, 40}, {1, 0}, {4, 30}}) {
    LayoutFixture f("<p>я xxxxxxxxx</p>");
    f.settings.display.profileWord.Set(ProfileWord::firstLineIndent, choice);
    const LaidOutPage page = f.Page();
    EXPECT_EQ(page.lines[0].leftIndent, 1 + indent);
    EXPECT_EQ(page.lines[0].widthAvailable, 100 - indent);
    EXPECT_EQ(page.lines[1].leftIndent, 1);
    // A page that starts with the second line of a paragraph must not indent it as if it were the
    // first.
    EXPECT_EQ(f.Page(page.lines[1].start).lines[0].leftIndent, 1);
  }

  LayoutFixture f("<cite><p>x</p></cite>", 40);
  TextStyleWord& cite = f.book.settings.Style(TextElement::Cite);
  cite.Set(TextStyleWord::leftIndent, Indent::Custom1);
  cite.Set(TextStyleWord::rightIndent, Indent::Standard);
  f.Open();
  f.settings.display.displayFlags.Set(DisplayFlags::customIndent1, 4);  // a quarter
  // The line has 400 pixels for text. The left indent is a quarter of that, 100, plus the margin
  // of 1; the standard right indent takes 40 more, which leaves 260.
  EXPECT_EQ(f.Page().lines[0].leftIndent, 101);
  EXPECT_EQ(f.Page().lines[0].widthAvailable, 260);
}

TEST(LineBreaking, HeightsOfFirstAndEmptyLines) {
  LayoutFixture f("<p>xxxxxx xxxxxx</p><empty-line/><p>y</p>", 10, 10);
  const auto heights = [&] {
    std::vector<int> result;
    for (const LaidOutLine& line : f.Page().lines) result.push_back(line.height);
    // Keeps the two lines of the first paragraph and the empty line; the "y" after them is of no
    // interest here.
    result.resize(3);
    return result;
  };
  EXPECT_THAT(heights(), ElementsAre(20, 20, 10));
  f.settings.profile.flags.Set(ProfileFlags::firstLineHeight, 2);
  f.settings.display.displayFlags.Set(DisplayFlags::emptyLineHeight, 2);
  // Only the first line of the paragraph grows, from 20 to 32, while its second stays at 20. The
  // empty line goes from half a line to 25.
  EXPECT_THAT(heights(), ElementsAre(32, 20, 25));
}

TEST(LineBreaking, FirstLetterModes) {
  // Mode 0 takes only a plain letter at the very start. Mode 1 also takes a sign, a whole number
  // or an emoji there. Mode 2 takes the leading signs together with the letter or number after
  // them, and mode 3 passes over everything up to the first letter.
  const struct {
    int mode;
    const char* text;
    const char* highlighted;
  } cases[] = {
      {0, "Ёж бежал", "Ё"}, {0, "— Да", ""},        {0, "<emphasis>Да</emphasis>", ""},
      {1, "— Да", "—"},     {1, "1812 1", "1812"},  {1, "12а", "12"},
      {1, "😀😀", "😀"},       {2, "§§ «Да»", "§§«Д"}, {2, "(12) да", "(12"},
      {3, "— 12 Да", "Д"},
  };
  for (const auto& c : cases) {
    LayoutFixture f(std::string("<p>") + c.text + "</p>", 20);
    f.settings.profile.flags.Set(ProfileFlags::highlightFirstLetter, true);
    f.settings.profile.flags.Set(ProfileFlags::firstLetterMode, c.mode);
    const LaidOutPage page = f.Page();
    Text highlighted;
    for (const CharCell& cell : page.lines[0].cells) {
      // The highlight is recognised by size step 7. Spaces are skipped, since one may lie within
      // the highlighted part, as in "§§ «Д".
      if (cell.character != u' ' && cell.style.Get(StyleWord::sizeStep) == 7) highlighted += cell.character;
    }
    EXPECT_EQ(ToUtf8(highlighted), c.highlighted) << c.mode << ": " << c.text;
  }
}

TEST(Measuring, RunsCarryTheirWidthAndItalicsTheirOverhang) {
  LayoutFixture f("<p>ab,<emphasis>cd.</emphasis>e</p>", 20);
  f.settings.profile.Font(FontRole::Main).metrics.Set(FontMetricsWord::italicCorrection, true);
  const LaidOutPage page = f.Page();
  std::vector<int> advances;
  for (const CharCell& cell : page.lines[0].cells) advances.push_back(cell.advance);
  // The first cell of a run of letters carries the width of the whole run and the next one 0: "ab"
  // gives 20 and 0. Punctuation stands by itself. The full stop that ends the italics gets 3 more,
  // so that the slanted text doesn't touch the "e".
  EXPECT_THAT(advances, ElementsAre(20, 0, 10, 20, 0, 13, 10));
}

TEST(Measuring, PicturesAreZoomedAndThenFitted) {
  // The picture is 60 by 30. Zoom doubles it first, and then it is shrunk to fit with its
  // proportions kept: 120 by 60 becomes 30 by 15 in an area 32 wide.
  const struct {
    Size textArea;
    bool zoom;
    Size shown;
  } cases[] = {
      {{400, 400}, false, {60, 30}},
      {{400, 400}, true, {120, 60}},
      {{400, 24}, false, {40, 20}},
      {{32, 400}, true, {30, 15}},
  };
  LayoutFixture f("<image l:href='#p'/>");
  for (const auto& c : cases) {
    f.settings.textArea = c.textArea;
    f.settings.display.displayFlags.Set(DisplayFlags::zoomPictures, c.zoom);
    const LaidOutLine line = f.Page().lines[0];
    EXPECT_EQ(line.kind, LineKind::Picture);
    EXPECT_EQ(line.widthUsed, c.shown.width);
    // The picture is centred in the text area: 60 pixels in 400 leave 170 on the left.
    EXPECT_EQ(line.leftIndent, (c.textArea.width - c.shown.width) / 2);
  }
}

}  // namespace
}  // namespace folivo
