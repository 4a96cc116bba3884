/*
 * Checks the ways of picking out text and acting on it: the word cursor, ranges changed by keys,
 * pen strokes, the quick menu, links and tap codes. The fixture records looked-up words and tap
 * codes through the view's callbacks, and a test that needs the menu's commands sets onCommand
 * itself. Keys and taps go in; the mode, the selected text and the recorded calls are compared.
 * Following a link, looking up a word or running a menu row happens a moment after the tap, hence
 * the waits of 100 ms.
 */
#include <functional>

#include <gmock/gmock.h>

#include "support/picture_builder.h"
#include "view/pen/tap_codes.h"
#include "view_fixture.h"

namespace folivo {
namespace {

using testing::ElementsAre;

struct Selecting : ViewTest {
  Selecting() {
    view.onLookUpWord = [this] { lookedUp.push_back(book.selectedText); };
    view.onAction = [this](TapCode code) {
      taps.push_back(code);
      return true;
    };
  }
  void OpenSentence() { app.Open(u"a.txt", "Alpha beta, gamma delta epsilon zeta eta."); }
  // The range includes its end, so a word of one letter has equal start and end.
  Text Selected() {
    const auto [start, end] = view.GetSelectionRange();
    Text text;
    for (Position i = start; i <= end; ++i) text += book.parser->CharAt(i);
    return text;
  }

  std::vector<Text> lookedUp;
  std::vector<TapCode> taps;
};

TEST_F(Selecting, WordCursorMovesInStridesAndComesRound) {
  OpenSentence();
  view.CmdTranslate();
  // Page keys move five words and stop at the last one: from Alpha, word 0, to zeta, word 5, then
  // to eta., word 6, where another press stays. Line keys move one word and come round from eta.
  // to Alpha and back. Five words back from word 6 is beta, word 1.
  const std::pair<void (ReaderView::*)(), TextView> steps[] = {
      {&ReaderView::CmdNextPage, u"zeta"},     {&ReaderView::CmdNextPage, u"eta."},
      {&ReaderView::CmdNextPage, u"eta."},     {&ReaderView::CmdNextLine, u"Alpha"},
      {&ReaderView::CmdPreviousLine, u"eta."}, {&ReaderView::CmdPreviousPage, u"beta,"},
  };
  for (const auto& [command, word] : steps) {
    std::invoke(command, view);  // the sanitizer of GCC 12 misreads a call through view.*command
    EXPECT_EQ(Selected(), word);
  }
  view.CmdActionKey();
  // The comma is part of the selected word but is dropped from the text looked up.
  EXPECT_THAT(lookedUp, ElementsAre(u"beta"));
  EXPECT_EQ(view.Mode(), ViewMode::Normal);
}

TEST_F(Selecting, KeysNarrowTheRangeAndAMarkerKeepsIt) {
  OpenSentence();
  view.CmdSelectText();
  // The range starts as the whole sentence. Page keys move its start, here two words on to gamma,
  // and line keys move its end, here three words back from eta. to delta.
  for (int i = 0; i < 2; ++i) view.CmdNextPage();
  for (int i = 0; i < 3; ++i) view.CmdPreviousLine();
  EXPECT_EQ(Selected(), u"gamma delta");
  view.CmdSetMarker();
  // Unlike the selection, a mark ends one position past its last character, here at the space
  // after delta.
  EXPECT_THAT(book.parser->marks.Marks(),
              ElementsAre(Mark{MarkKind::Marker, Find(u"gamma"), Find(u" epsilon")}));
  EXPECT_EQ(view.Mode(), ViewMode::Normal);
  EXPECT_FALSE(BoxOf(ColourRole::Marker).IsEmpty());
}

TEST_F(Selecting, WordBrokenOverLinesIsOneWord) {
  const std::string word(120, 'w');
  app.Open(u"a.txt", word + " end");
  view.CmdTranslate();
  EXPECT_EQ(Selected().size(), word.size());
}

TEST_F(Selecting, CopyOfThePageEndsWithItsLastWord) {
  // Without hyphenation no number is split at the end of the page. Each number occurs once, so the
  // last four characters copied lead Find to a single place.
  settings.displayFlags.Set(DisplayFlags::hyphenation, false);
  std::string text;
  for (int i = 1000; i < 3000; ++i) text += std::to_string(i) + " ";
  app.Open(u"a.txt", text);
  view.CopySelectedText(false, false);
  const TextView copied = Trim(book.selectedText);
  EXPECT_TRUE(copied.starts_with(u"1000 "));
  const Position last = Find(copied.substr(copied.size() - 4));
  // The position after the number may differ from the page's end by the space that follows it.
  EXPECT_NEAR(last + 4, view.PageEnd(), 1);
}

TEST_F(Selecting, DragSelectsInEveryRotationAndTheQuickMenuActsOnIt) {
  settings.tapMode = TapMode::SelectText;
  OpenSentence();
  std::vector<std::pair<MenuCommand, Text>> commands;
  view.onCommand = [&](MenuCommand command) { commands.emplace_back(command, Selected()); };
  for (const Rotation rotation : kRotations) {
    settings.rotation = rotation;
    // The stroke runs backwards and touches only two words, yet the range comes out in text order
    // and covers both words whole.
    app.Stroke(PointOf(u"delta"), PointOf(u"beta"));
    ASSERT_EQ(view.Mode(), ViewMode::QuickMenu);
    view.CmdPreviousPage();
    view.CmdPreviousPage();
    view.CmdActionKey();
    EXPECT_EQ(view.Mode(), ViewMode::Normal);
  }
  // Each rotation adds one equal pair. The callback reads the selection itself, before the view is
  // back in normal mode.
  EXPECT_EQ(commands, decltype(commands)(4, {MenuCommand::Marker, u"beta, gamma delta"}));
}

TEST_F(Selecting, QuickMenuRunsTheTappedRowAfterAPauseAndClosesOnATapOutside) {
  settings.tapMode = TapMode::SelectText;
  OpenSentence();
  std::vector<MenuCommand> commands;
  view.onCommand = [&](MenuCommand command) { commands.push_back(command); };
  const Point word = PointOf(u"beta");
  app.Tap(word);
  // A point 20 to the left of the word is beside the menu, so the menu closes without a command.
  // The later point, 5 right and 5 down, is on the CopyBuffer row.
  app.Tap({word.x - 20, word.y + 5});
  EXPECT_EQ(view.Mode(), ViewMode::Normal);

  app.Tap(word);
  app.Tap({word.x + 5, word.y + 5});
  EXPECT_TRUE(commands.empty());
  app.Wait(100);
  EXPECT_THAT(commands, ElementsAre(MenuCommand::CopyBuffer));
  EXPECT_EQ(view.Mode(), ViewMode::Normal);
}

TEST_F(Selecting, DictionaryTapLooksUpTheWordInEitherColumnButNotABlank) {
  settings.tapMode = TapMode::Dictionary;
  settings.Profile().flags.Set(ProfileFlags::twoColumns, true);
  OpenLongText();
  // The third point is level with the first but at x 4, left of the text, so it adds no word and
  // the count stays at 2.
  for (const Point point : {PointOf(u"2"), PointOf(u"9"), Point{4, PointOf(u"2").y}}) {
    app.Tap(point);
    app.Wait(100);
  }
  EXPECT_GT(PointOf(u"9").x, 240);
  EXPECT_EQ(lookedUp.size(), 2);
}

TEST_F(Selecting, LinksAreFollowedByTapOrKeysAndALongPressReturns) {
  OpenHtml("<p><a href='#a'>one</a> <a href='#b'>two</a></p><p>" + LongText(40) +
           "</p><p><a name='a'></a>Here" + LongText(40) + "</p><p><a name='b'></a>There</p>");
  // Measured once and used again below, which holds because the long press returns to the same
  // page.
  const Point link = PointOf(u"one");
  app.Tap(link);
  EXPECT_FALSE(BoxOf(ColourRole::Selection).IsEmpty());
  app.Wait(100);
  EXPECT_TRUE(Shows(u"Here"));
  app.Tap({200, 300}, 800);
  EXPECT_TRUE(Shows(u"two"));

  // From here a tap on the link counts as an ordinary zone tap. Keys still reach links: the first
  // step selects one, the second selects two, and the action key follows it.
  settings.inputFlags.Set(InputFlags::linksByKeysOnly, true);
  app.Tap(link);
  app.Wait(100);
  EXPECT_THAT(taps, ElementsAre(TapCode::Zone1));
  view.CmdNextLine();
  view.CmdNextLine();
  view.CmdActionKey();
  EXPECT_TRUE(Shows(u"There"));
}

TEST_F(Selecting, LinkOpensAnotherBookAtItsAnchor) {
  // Forty paragraphs before the anchor keep it off the first page, so merely opening the book
  // would not show There.
  app.documents.Write(u"b.html", AsBytes("<html><body><p>" + LongText(40) +
                                         "</p><p><a name='x'></a>There</p></body></html>"));
  OpenHtml("<a href='b.html#x'>go</a>");
  view.CmdNextLine();
  view.CmdActionKey();
  EXPECT_TRUE(book.path.ends_with(u"b.html"));
  EXPECT_TRUE(Shows(u"There"));
}

TEST_F(Selecting, LongPressOnAPictureOffersToOpenIt) {
  constexpr Colour kOrange = Colour::FromRgb(250, 120, 10);
  Image picture({60, 40});
  std::ranges::fill(picture.Pixels(), Image::Pixel(kOrange));
  app.documents.Write(u"p.png", BuildPng(picture));
  OpenHtml("<p>Text</p><p><img src='p.png'></p>");
  const Rect box = BoxOf(kOrange);
  // Equal sizes mean that the picture is drawn unscaled and that nothing else on the page has its
  // colour.
  ASSERT_EQ((Size{box.Width(), box.Height()}), picture.GetSize());
  app.Tap({box.left + 5, box.top + 5}, 800);
  EXPECT_EQ(app.GetWindow().TakeMessages().size(), 1);
}

TEST(TapCodes, ZonesAndStrokes) {
  constexpr Size kArea{240, 280};
  EXPECT_EQ(ZoneAt({200, 250}, kArea, 1), TapCode::Zone3);
  EXPECT_EQ(ZoneAt({120, 94}, kArea, 2), TapCode::Zone3);
  // Both 200 of 240 and 250 of 280 lie in the last third, which makes this the ninth zone of a
  // three by three grid.
  EXPECT_EQ(ZoneAt({200, 250}, kArea, 3), TapCode::Zone9);
  // A stroke needs a clear direction and enough length. Moves of 20 by 170 and 170 by 40 qualify,
  // 150 by 170 is too near a diagonal, and 130 down an area of 280 is too short.
  EXPECT_EQ(StrokeBetween({10, 10}, {30, 180}, kArea), TapCode::StrokeDown);
  EXPECT_EQ(StrokeBetween({200, 10}, {30, 50}, kArea), TapCode::StrokeLeft);
  EXPECT_EQ(StrokeBetween({10, 10}, {160, 180}, kArea), std::nullopt);
  EXPECT_EQ(StrokeBetween({10, 10}, {10, 140}, kArea), std::nullopt);
}

TEST_F(Selecting, HeaderAndStatusItemsHaveCodesAndABounceIsIgnored) {
  OpenLongText();
  const int bottom = Shown().Height() - 3;
  for (const Point point : {Point{200, 8}, Point{470, bottom}, Point{10, bottom}}) app.Tap(point);
  // A press this soon after the last tap counts as a bounce, so no fourth code is recorded.
  app.clock.Advance(100);
  view.PenDown({200, 300});
  view.PenUp({200, 300});
  EXPECT_THAT(taps, ElementsAre(TapCode::RunningHeader, TapCode::Time, TapCode::Percent));
}

TEST_F(Selecting, DragScrollsByLinesInPlaceOfStrokes) {
  settings.inputFlags.Set(InputFlags::dragScrolling, true);
  OpenLongText();
  view.CmdNextPage();
  const int start = view.PageStart();
  // Moving the pen up by 400 takes the text forward, and the same distance down must restore the
  // exact start. Neither may be reported as a stroke.
  app.Stroke({200, 500}, {200, 100});
  EXPECT_GT(view.PageStart(), start);
  app.Stroke({200, 100}, {200, 500});
  EXPECT_EQ(view.PageStart(), start);
  EXPECT_TRUE(taps.empty());
}

}  // namespace
}  // namespace folivo
