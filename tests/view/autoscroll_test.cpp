/*
 * Runs autoscroll in a view whose clock the tests move by hand, and checks the pixels shown, the
 * place in the book and whether the run goes on. Start puts the kind into the settings and asks
 * the view to begin; Step moves the timers on and lets the worker thread run. The later tests aim
 * at the overlap of the worker and the interface thread, first with chosen interruptions and then
 * with random ones.
 */
#include <random>
#include <thread>

#include "view/autoscroll/fade.h"
#include "view_fixture.h"

namespace folivo {
namespace {

constexpr AutoscrollKind kKinds[] = {AutoscrollKind::Smooth, AutoscrollKind::Wave, AutoscrollKind::FadingWave,
                                     AutoscrollKind::LineWave, AutoscrollKind::PageFlipper};

struct Autoscrolling : ViewTest {
  Autoscrolling() {
    // At a period of 1, a millisecond of Step is one pixel of movement, and the numbers expected
    // below rest on that: Step(25) moves the bar of the wave down by 25.
    settings.autoscrollPeriod = 1;
    settings.statusLineShown = {};  // it tells the period while autoscroll runs
    app.Resize({243, 325});
  }
  void Start(AutoscrollKind kind) {
    settings.autoscrollKind = kind;
    view.StartAutoscroll();
  }
  void Step(int milliseconds = 1) {
    app.timers.Advance(milliseconds);
    std::this_thread::yield();
  }
};

TEST_F(Autoscrolling, EveryKindShowsEachPageInTurnAndStopsOnTheLast) {
  OpenLongText(12);
  for (const Rotation rotation : kRotations) {
    settings.rotation = rotation;
    view.CmdGoToStart();
    std::vector<Frame> pages;
    // The frame is taken after each turn, so pages leaves out the first page and ends with the one
    // that shows the last paragraph.
    while (!Shows(u"Paragraph 12")) {
      view.CmdNextPage();
      pages.push_back(Shown());
    }
    const int lastStart = view.PageStart();
    ASSERT_GE(pages.size(), 2);

    for (const AutoscrollKind kind : kKinds) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(rotation) << " kind " << static_cast<int>(kind));
      view.CmdGoToStart();
      Start(kind);
      size_t seen = 0;
      while (view.IsAutoscrolling()) {
        // The count moves on only when the next expected page is on the screen in full, so a
        // skipped page leaves it short. Frames caught halfway match nothing and are passed over.
        if (seen < pages.size() && Shown() == pages[seen]) ++seen;
        Step();
      }
      // Without rotation the fading kind is expected to show no frame equal to a page turned by
      // hand, hence 0; in the other rotations it has to match them all.
      const bool fades = kind == AutoscrollKind::FadingWave && rotation == Rotation::None;
      EXPECT_EQ(seen, fades ? 0 : pages.size());
      EXPECT_GE(view.PageStart(), lastStart);
      EXPECT_TRUE(Shows(u"Paragraph 12"));
    }
  }
}

TEST_F(Autoscrolling, SmoothKindMovesAPixelAStepAndStopsAtTheTopLine) {
  OpenLongText();
  const Frame first = Shown();
  const int firstEnd = view.PageEnd();
  Start(AutoscrollKind::Smooth);
  Step(100);
  // After 100 steps row y shows what row y + 100 held at first: row 30 is compared with the old
  // row 130, and row 149 with 249.
  for (int y = 30; y < 150; ++y) {
    for (int x = 2; x < 240; ++x) ASSERT_EQ(Shown().ColourAt({x, y}), first.ColourAt({x, y + 100}));
  }
  view.CmdEscape();
  // 100 of the window's 325 rows are about 31 per cent, so the new start lies between a fifth and
  // a half of the first page's text.
  EXPECT_GT(view.PageStart(), firstEnd / 5);
  EXPECT_LT(view.PageStart(), firstEnd / 2);
}

TEST_F(Autoscrolling, WaveLeadsWithItsBarAndFlipperStopsOnThePageThatIsSeen) {
  OpenLongText();
  const int firstEnd = view.PageEnd();
  Start(AutoscrollKind::PageFlipper);
  Step(120);
  EXPECT_EQ(BoxOf(ColourRole::AutoscrollLine).Height(), 1);
  view.StopAutoscroll();
  EXPECT_EQ(view.PageEnd(), firstEnd);

  Start(AutoscrollKind::Wave);
  Step(10);
  const Rect bar = BoxOf(ColourRole::AutoscrollLine);
  Step(25);
  EXPECT_EQ(BoxOf(ColourRole::AutoscrollLine), (Rect{bar.left, bar.top + 25, bar.right, bar.top + 25 + 7}));
  view.StopAutoscroll();
  // After 35 steps the wave has covered only part of the page, yet stopping it leaves the view on
  // the next page, while the flipper above stayed on the first.
  EXPECT_EQ(view.PageStart(), firstEnd);
}

TEST(Fade, MovesEachChannelTowardsTheBackgroundAtEveryDepth) {
  for (const PixelFormat format :
       {PixelFormat::Grey8, PixelFormat::Rgb555, PixelFormat::Rgb565, PixelFormat::Rgb888}) {
    Frame page({2, 1}, format), background({1, 1}, format), faded({2, 1}, format);
    Canvas(background).Fill(background.Bounds(), Colour::FromRgb(248, 0, 248));
    Canvas(page).Fill({0, 0, 1, 1}, Colour::FromRgb(0, 248, 0));
    Canvas(page).Copy({1, 0}, background, background.Bounds());
    CopyFadedRow(faded, page, 0, background, kFullyFaded / 4 + 3);

    // Both ends are read back from the frames, so what the format loses is already in them. In the
    // colour formats red should go from 0 a quarter of the way to 248, to about 62, and green from
    // 248 to about 186. The tolerance of 9 covers the extra 3 in the depth and the coarse steps of
    // five-bit channels.
    const Colour from = page.ColourAt({}), to = background.ColourAt({}), got = faded.ColourAt({});
    for (const auto channel : {&Colour::Red, &Colour::Green, &Colour::Blue})
      EXPECT_NEAR((got.*channel)(), (3 * (from.*channel)() + (to.*channel)()) / 4.0, 9);
    EXPECT_EQ(faded.ColourAt({1, 0}), to);
  }
}

TEST_F(Autoscrolling, PageKeysSetTheSpeedAndTheActionKeyPauses) {
  OpenLongText();
  Start(AutoscrollKind::Wave);
  view.CmdNextPage();
  EXPECT_EQ(settings.autoscrollPeriod, 1);
  view.CmdPreviousPage();
  app.GetWindow().presentCount = 0;
  Step(20);
  // The next-page key left the period at its lowest value, 1, and the previous-page key made it
  // longer: 10 frames in 20 milliseconds are one every 2.
  EXPECT_EQ(app.GetWindow().presentCount, 10);
  view.CmdActionKey();
  Step(20);
  EXPECT_EQ(app.GetWindow().presentCount, 10);
  view.CmdNextLine();
  EXPECT_FALSE(view.IsAutoscrolling());
}

TEST_F(Autoscrolling, TwoColumnsAllowOnlyTheFlipper) {
  settings.Profile().flags.Set(ProfileFlags::twoColumns, true);
  OpenLongText();
  for (const AutoscrollKind kind : kKinds) {
    Start(kind);
    // The flipper is the last of kKinds, so no other kind is tried while a run is still going.
    EXPECT_EQ(view.IsAutoscrolling(), kind == AutoscrollKind::PageFlipper);
  }
}

TEST_F(Autoscrolling, ItsOwnFullScreenDoesNotStopItButALaterResizeDoes) {
  settings.autoscrollFullScreen = 1;
  settings.autoscrollPeriod = 100;
  std::vector<bool> backlight;
  view.onKeepBacklight = [&](bool) { backlight.push_back(true); };
  view.onRestoreBacklight = [&](bool) { backlight.push_back(false); };
  OpenLongText();
  Start(AutoscrollKind::Wave);
  SettleEvents();
  app.Wait(3000);
  EXPECT_TRUE(view.IsAutoscrolling());
  EXPECT_TRUE(app.IsChecked(MenuCommand::FullScreen));
  EXPECT_EQ(Shown().GetSize(), app.GetWindow().PageAreaSize());
  app.Resize({300, 400});
  EXPECT_FALSE(view.IsAutoscrolling());
  EXPECT_FALSE(app.IsChecked(MenuCommand::FullScreen));
  // Exactly one call to keep the backlight and one to restore it, in that order, over the whole
  // run.
  EXPECT_EQ(backlight, (std::vector{true, false}));
}

TEST_F(Autoscrolling, ReadErrorIsReportedByTheInterfaceThread) {
  OpenLongText();
  Start(AutoscrollKind::PageFlipper);
  // Set after the start, so that the failure meets a run already under way.
  book.readError = true;
  Step(1000);
  EXPECT_FALSE(view.IsAutoscrolling());
  EXPECT_FALSE(book.isOpen);
  EXPECT_EQ(app.GetWindow().TakeMessages().size(), 1);
}

// The worker may be reading the document while the interface thread is asked to read it too.
TEST_F(Autoscrolling, StopsBeforeAnythingElseReadsTheDocument) {
  OpenLongText();
  settings.statusLineShown = {1, 1};
  settings.displayFlags.Set(DisplayFlags::progressPlace, ProgressPlace::Bottom);
  settings.inputFlags.Set(InputFlags::wheelByLines, true);
  // At the end of the book the progress line is filled over its whole length, so its box gives the
  // true middle to tap.
  view.CmdGoToEnd();
  const Rect line = BoxOf(ColourRole::ProgressLine);
  ASSERT_FALSE(line.IsEmpty());
  const Point middle{(line.left + line.right) / 2, (line.top + line.bottom) / 2};

  const struct {
    const char* name;
    std::function<void()> interrupt;
  } cases[] = {
      {"palm export", [&] { app.Command(MenuCommand::SavePdb); }},
      {"html export", [&] { app.Command(MenuCommand::SaveHtml); }},
      {"wheel by lines", [&] { app.GetWindow().onWheel(-1); }},
      {"progress line", [&] { app.Tap(middle); }},
  };
  // The progress line has to stay the last case, because the place it jumps to is checked after
  // the loop.
  for (const auto& c : cases) {
    view.CmdGoToStart();
    Start(AutoscrollKind::Wave);
    ASSERT_TRUE(view.IsAutoscrolling()) << c.name;
    Step(50);
    c.interrupt();
    EXPECT_FALSE(view.IsAutoscrolling()) << c.name;
    EXPECT_TRUE(book.isOpen) << c.name;
  }
  EXPECT_NEAR(view.PercentRead(), 50, 1);  // the tap on the progress line was obeyed, not lost

  // A tap elsewhere would only change the speed.
  app.Open(u"links.html", "<html><body><a href='#x'>" + LongText(60) + "</a><a name='x'></a></body></html>");
  // The whole text is one link, so a tap on it follows the link and has to end the run.
  Start(AutoscrollKind::Wave);
  Step(50);
  app.Tap({100, 100});
  EXPECT_FALSE(view.IsAutoscrolling());
}

// This is the one to run under the thread sanitizer.
TEST_F(Autoscrolling, SurvivesWhateverInterruptsIt) {
  const Text other = app.Open(u"other.html", "<html><body><h1>T</h1><a href='#x'>" + LongText(60) +
                                                 "</a><a name='x'></a></body></html>");
  OpenLongText(600);
  const Text path = book.path;
  settings.statusLineShown = {1, 1};
  // The fixed seed gives the same sequence of interruptions in each run of the test, though the
  // timing of the threads still varies.
  std::mt19937 random(1);
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  const std::function<void()> interruptions[] = {
      [&] { view.StopAutoscroll(); },
      [&] {
        app.Resize({120 + below(200), 120 + below(200)});
      },
      [&] { view.CmdRotate(); },
      [&] { view.CmdNextProfile(); },
      [&] { view.ScrollLines(below(7) - 3); },
      [&] { view.GoToPosition(below(book.parser->length)); },
      [&] { app.GetShell().OpenBookFile(below(2) == 0 ? path : other); },
      [&] { app.GetShell().SaveReadingState(false); },
      [&] { view.CmdSelectText(); },
      [&] { view.Activate(false), view.Activate(true); },
      [&] { view.CmdPreviousPage(), view.CmdNextPage(); },
      [&] {
        view.PenDown({100, 100}), view.PenUp({100, 100});
      },
  };
  view.onAction = nullptr;
  int runs = 0;
  for (int round = 0; round < 300; ++round) {
    Start(kKinds[below(std::size(kKinds))]);
    runs += view.IsAutoscrolling();
    // About one round in three runs for up to 399 milliseconds; the others are interrupted right
    // after the start, when the worker may have only just begun.
    Step(below(3) == 0 ? below(400) : 0);
    interruptions[below(std::size(interruptions))]();
    // Keeps enough text ahead for the next run, which would otherwise soon end by itself at the
    // last page.
    if (view.PercentRead() > 80) view.CmdGoToStart();
  }
  EXPECT_GT(runs, 250);
  view.CmdGoToStart();
  Start(AutoscrollKind::Smooth);  // and the program ends while it runs
}

}  // namespace
}  // namespace folivo
