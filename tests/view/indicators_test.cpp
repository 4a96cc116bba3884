/*
 * Checks the small texts and bars around the page: shortened labels, the choice of a title, the
 * status line and the progress line. The first tests call the functions directly with a font of
 * known widths, so that each result can be worked out by hand. The others drive a whole view and
 * find what was painted by its colour.
 */
#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

#include "view/indicators/status_line.h"
#include "view/painting/labels.h"
#include "view_fixture.h"

namespace folivo {
namespace {

using testing::ElementsAre;

class TenPixelFont final : public Font {
 public:
  const FontMetrics& Metrics() const override { return metrics_; }
  // Each character is 10 pixels wide, but a W is 20.
  int Width(TextView text) const override {
    return 10 * static_cast<int>(text.size() + std::ranges::count(text, u'W'));
  }
  void Draw(Canvas&, Point, TextView, Colour) const override {}

 private:
  FontMetrics metrics_{.height = 12, .descent = 3};
};

TEST(Labels, LongTextEndsInAnEllipsis) {
  // At 60 all six letters fit. At 59 the five characters "abcd…" take 50, and one more would need
  // 60. At 10 only the ellipsis fits, and at 9 nothing does.
  const std::pair<int, TextView> cases[] = {{60, u"abcdef"}, {59, u"abcd…"}, {10, u"…"}, {9, u""}};
  for (const auto& [width, text] : cases) EXPECT_EQ(Shortened(TenPixelFont(), u"abcdef", width), text);
  // The ellipsis never stands in for the last character alone, even where that would fit.
  EXPECT_EQ(Shortened(TenPixelFont(), u"abcdeW", 60), u"abcd…");
}

TEST(BookTitles, MissingTitleGivesWayToTheOneBefore) {
  // An empty title falls back from chapter to title, then to author, then to the file name, which
  // loses its leading backslash.
  EXPECT_EQ((BookTitles{u"\\file", u"", u"", u""}.Choose(TitleKind::Chapter)), u"file");
  EXPECT_EQ((BookTitles{u"file", u"author", u"", u"chapter"}.Choose(TitleKind::Title)), u"author");
  EXPECT_EQ((BookTitles{u"file", u"author", u"title", u"chapter"}.Choose(TitleKind::Chapter)), u"chapter");
}

struct Indicators : ViewTest {
  // Lays out the status line for a window of this width with the current settings and returns the
  // texts from the layout, without painting anything.
  std::vector<Text> StatusTexts(int width, const StatusValues& values) {
    const auto fonts = MakeHostFonts();
    PageLook look(*fonts, {});
    look.Adopt(settings, {.window = {width, 300}});
    std::vector<Text> texts;
    for (const StatusItem& item : LayOutStatusLine(look, TenPixelFont(), values).items)
      texts.push_back(item.text);
    return texts;
  }
};

TEST_F(Indicators, NarrowStatusLineDropsItemsButNeverTimeOrBattery) {
  // Position 2048 of 8192 is the 25.00% below. The six items before the title take 35 characters,
  // or 350 pixels, and the title is cut to fit what is left. At a width of 100 the time and the
  // battery stay, although they need 130, and the title becomes empty.
  const StatusValues values{.device = {{.hour = 9, .minute = 5}, {true, 80}, 30},
                            .place = ReadingPlace::At(2048, 8192, 10),
                            .titles = {u"A long name"}};
  settings.progressLineShown = {};
  EXPECT_THAT(StatusTexts(474, values),
              ElementsAre(u" 09:05 ", u" ~80% ", u" 30 ", u" 25.00% ", u" 3/9 ", u" <1> ", u"A lon…"));
  EXPECT_THAT(StatusTexts(100, values), ElementsAre(u" 09:05 ", u" ~80% ", u""));
}

TEST_F(Indicators, LowBatteryIsRed) {
  constexpr Colour kRed = Colour::FromRgb(255, 0, 0);
  settings.Profile().Font(FontRole::Status).metrics.Set(FontMetricsWord::size, 30);
  OpenLongText();
  // No red may be on the page beforehand, or the check after the page turn would prove nothing.
  EXPECT_TRUE(BoxOf(kRed).IsEmpty());
  view.getPowerStatus = [] { return PowerStatus{false, 5, true}; };
  view.CmdNextPage();
  EXPECT_FALSE(BoxOf(kRed).IsEmpty());
}

TEST_F(Indicators, ProgressLineFillsUpToTheTappedPoint) {
  OpenLongText();
  for (const ProgressPlace place : {ProgressPlace::Bottom, ProgressPlace::Right}) {
    settings.displayFlags.Set(DisplayFlags::progressPlace, place);
    view.CmdGoToEnd();
    // At the end of the book the line is full, so this box spans all of it. After the tap on its
    // middle the filled part should end there, within 3 pixels: at its bottom for the upright
    // line, at its right edge for the other.
    const Rect full = BoxOf(ColourRole::ProgressLine);
    const Point middle{(full.left + full.right) / 2, (full.top + full.bottom) / 2};
    app.Tap(middle);
    EXPECT_NEAR(view.PercentRead(), 50, 1);
    const Rect half = BoxOf(ColourRole::ProgressLine);
    EXPECT_NEAR(place == ProgressPlace::Right ? half.bottom - middle.y : half.right - middle.x, 0, 3);
  }
}

TEST_F(Indicators, EmptyAndTinyBooksDivideNothingByZero) {
  settings.statusItems.bits = UINT32_MAX;
  for (const std::string body : {"", "<h1>A</h1>"}) {
    OpenHtml(body);
    for (const Size size : {Size{480, 640}, Size{20, 40}}) {
      // The book isn't reopened for the second size, so the tiny window meets whatever state the
      // commands left behind.
      app.Resize(size);
      for (const auto command :
           {&ReaderView::CmdGoToEnd, &ReaderView::CmdPreviousPage, &ReaderView::CmdNextLine,
            &ReaderView::CmdSelectText, &ReaderView::CmdSetMarker, &ReaderView::StartAutoscroll})
        std::invoke(command, view);  // the sanitizer of GCC 12 misreads a call through view.*command
      EXPECT_EQ(view.PageCount(), 1);
      EXPECT_GE(view.PercentRead(), 0);
    }
  }
}

}  // namespace
}  // namespace folivo
