/*
 * Checks how the reading place moves through a book and what the view draws on the way. Tests open
 * a text, send commands to the view and compare PageStart, PageEnd or the text shown; some count
 * presents and saves while app.Wait lets time pass. Prefetching, the later passes of a dissolve
 * and periodic saving happen during such waits, so where a test waits matters as much as which
 * commands it sends.
 */
#include "view/paging/history.h"
#include "view_fixture.h"

namespace folivo {
namespace {

using Navigation = ViewTest;

TEST_F(Navigation, PagesFollowEachOtherWithOrWithoutPrefetch) {
  OpenLongText(120);
  for (const bool twoColumns : {false, true}) {
    for (const Rotation rotation : {Rotation::None, Rotation::By270}) {
      settings.Profile().flags.Set(ProfileFlags::twoColumns, twoColumns);
      settings.rotation = rotation;
      view.CmdGoToStart();
      for (int turn = 0; !Shows(u"Paragraph 120"); ++turn) {
        // The pause on even turns gives the view time to prepare the next page, and odd turns come
        // without it, so both ways of turning are walked.
        if (turn % 2 == 0) app.Wait(2500);
        const int end = view.PageEnd();
        view.CmdNextPage();
        ASSERT_EQ(view.PageStart(), end);
      }
      while (view.PageStart() > Find(u"Paragraph 1 ")) {
        const int start = view.PageStart();
        view.CmdPreviousPage();
        ASSERT_LT(view.PageStart(), start);
        // Going back may leave one position between the two pages, hence start - 1.
        ASSERT_GE(view.PageEnd(), start - 1);
      }
    }
  }
}

TEST_F(Navigation, PrefetchedPageIsDroppedWhenTheLookChanges) {
  OpenLongText();
  app.Wait(2500);
  // The setting changes without a word to the view. A page prefetched in the old weight would
  // differ from the one drawn after the full relayout below.
  settings.Profile().Font(FontRole::Main).metrics.Toggle(FontMetricsWord::bold);
  view.CmdNextPage();
  const Frame turned = Shown();
  view.RequestRelayout();
  view.Refresh();
  EXPECT_TRUE(Shown() == turned);
}

TEST_F(Navigation, PlaceSurvivesResizeRotationFontAndLossOfFocus) {
  OpenLongText();
  view.GoToPosition(Find(u"Paragraph 150"));
  view.CmdNextLine();
  const int start = view.PageStart();
  app.Resize({301, 407});
  view.CmdRotate();
  view.CmdFontBigger();
  view.CmdToggleTwoColumns();
  view.Activate(false);
  app.Resize({700, 500});
  EXPECT_EQ(Shown().GetSize(), app.GetWindow().PageAreaSize());
  // The start must stay exact through each new layout. Taking it anew from the changed line breaks
  // would let the place drift.
  EXPECT_EQ(view.PageStart(), start);
}

TEST_F(Navigation, JumpStartsBeforeTheWordAndHistoryReturns) {
  OpenLongText();
  view.CmdNextPage();
  const int before = view.PageStart();
  const Position word = Find(u"200 tells");
  view.GoToPosition(word + 2);
  // The target is two characters into the word, and the page begins at the space in front of it.
  EXPECT_EQ(view.PageStart(), word - 1);
  view.CmdNextPage();
  const int after = view.PageStart();

  view.CmdBack();
  view.CmdBack();
  EXPECT_EQ(view.PageStart(), before);
  // Forward goes to the page that the first CmdBack left, one page past the one the jump landed
  // on.
  view.CmdForward();
  EXPECT_EQ(view.PageStart(), after);
}

TEST_F(Navigation, JumpIntoALongRunWithoutSpacesShowsItsTarget) {
  // Without a space there is no word start to go back to, so the page has to begin somewhere
  // within the run and still contain the target.
  std::string text;
  for (int i = 0; i < 20000; ++i) text += static_cast<char>('a' + i % 26);
  app.Open(u"unspaced.txt", text);
  for (const Position target : {100, 15000}) {
    view.GoToPosition(target);
    EXPECT_LE(view.PageStart(), target);
    EXPECT_GT(view.PageEnd(), target);
  }
  view.ShowMatch(9000);
  EXPECT_TRUE(view.PageStart() <= 9000 && view.PageEnd() > 9000) << view.PageStart();
}

TEST(History, KeepsTheNewest64Places) {
  History history;
  // The places visited are 0 to 100, and the newest 64 of them are 37 to 100. Back starts from 100
  // and gives 99 down to 37, which is 63 steps.
  for (int i = 0; i < 100; ++i) history.Push(i, i + 1);
  int oldest = 0;
  while (const auto position = history.Back()) oldest = *position;
  EXPECT_EQ(oldest, 100 - 63);
}

TEST_F(Navigation, ChaptersAreSteppedThroughBothWays) {
  std::string body;
  for (const std::string name : {"First", "Second", "Third"})
    body += "<h1>" + name + "</h1><p>" + LongText(40) + "</p>";
  OpenHtml(body);
  // The repeated title is a step past the last chapter, which stays there; First repeats likewise
  // on the way back.
  for (const TextView title : {u"Second", u"Third", u"Third"}) {
    view.CmdNextChapter();
    EXPECT_TRUE(Shows(title));
  }
  for (const TextView title : {u"Second", u"First", u"First"}) {
    view.CmdPreviousChapter();
    EXPECT_TRUE(Shows(title));
  }
}

TEST_F(Navigation, BookmarksAreSteppedThroughEvenFromTheMiddleOfAWord) {
  OpenLongText();
  const Position first = Find(u"100 tells") + 1, second = Find(u"Paragraph 200");
  // Added in reverse, so stepping has to go by position. The first bookmark lies one character
  // into its word, so a page showing the whole word starts before it, and the next step must not
  // stop there again.
  for (const Position position : {second, first}) book.parser->marks.AddBookmark(u"b", position, {});
  for (const TextView text : {u"100 tells", u"200 tells", u"200 tells"}) {
    view.CmdNextBookmark();
    EXPECT_TRUE(Shows(text));
  }
  for (int i = 0; i < 2; ++i) {
    view.CmdPreviousBookmark();
    EXPECT_TRUE(Shows(u"100 tells"));
  }
}

TEST_F(Navigation, GoingToTheEndShowsAFullPageWithTheLastWord) {
  app.Open(u"a.txt", LongText() + "The very last word, finis");
  app.Action(ActionCode::GoToEnd);
  EXPECT_TRUE(Shows(u"finis"));
  // An earlier paragraph on the same page shows that the page is filled up to the end instead of
  // starting at the last words.
  EXPECT_TRUE(Shows(u"Paragraph 297"));
}

TEST_F(Navigation, JumpDissolvesInThreePassesButAPageTurnDoesNot) {
  settings.profileWord.Set(ProfileWord::pageEffect, 1);
  OpenLongText();
  int& presents = app.GetWindow().presentCount;
  presents = 0;
  view.CmdNextPage();
  app.Wait(500);
  EXPECT_EQ(presents, 1);

  const Frame before = Shown();
  view.GoToPosition(5000);
  const Frame firstPass = Shown();
  app.Wait(99);
  // The jump presents three times, twice within 99 ms and once later. With the page turn counted
  // before, that makes 3 here and 4 at the end.
  EXPECT_EQ(presents, 3);
  app.Wait(500);
  EXPECT_EQ(presents, 4);
  const Frame after = Shown();
  EXPECT_TRUE(firstPass != before && firstPass != after);
  view.RequestRepaint();
  view.Refresh();
  EXPECT_TRUE(Shown() == after);
}

TEST_F(Navigation, IdleViewDrawsOnlyForTheClockAndSavesEveryTwoMinutes) {
  OpenLongText();
  int saves = 0;
  view.onSavePosition = [&](bool) { ++saves; };
  app.GetWindow().presentCount = 0;
  view.Refresh();
  // Ten minutes bring ten presents, one for each new minute on the clock, so the Refresh before
  // them must not have drawn.
  app.Wait(10 * 60'000);
  EXPECT_EQ(app.GetWindow().presentCount, 10);
  EXPECT_EQ(saves, 3);
  // The callback holds a reference to the local counter, while the view outlives this function, so
  // it is removed here.
  view.onSavePosition = nullptr;
}

TEST_F(Navigation, BookThatFailsToReadIsClosed) {
  OpenLongText();
  const Frame page = Shown();
  book.readError = true;
  view.Refresh();
  EXPECT_FALSE(book.isOpen);
  EXPECT_TRUE(Shown() != page);
}

TEST_F(Navigation, FullScreenIsLeftWithTheFocusAndComesBackWithIt) {
  const auto isFullScreen = [&] { return settings.displayFlags.Get<bool>(DisplayFlags::fullScreen); };
  view.CmdActionKey();
  view.Activate(false);
  EXPECT_FALSE(isFullScreen());
  view.Activate(true);
  EXPECT_TRUE(isFullScreen());
  // This press leaves full screen on purpose, so the returning focus must not bring it back.
  view.CmdActionKey();
  view.Activate(false);
  view.Activate(true);
  EXPECT_FALSE(isFullScreen());
}

}  // namespace
}  // namespace folivo
