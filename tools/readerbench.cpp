// Times opening a book, turning its pages, jumping and searching, with default settings and no display.

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <random>

#include "app/screen_class.h"
#include "document/search.h"
#include "no_desktop.h"
#include "platform/device.h"
#include "platform/path.h"
#include "state/settings_defaults.h"
#include "view/paging/pager.h"
#include "view/painting/page_renderer.h"

namespace folivo {
namespace {

// Opens one book, then times page turns both ways, random jumps and a search, printing one line
// for each in milliseconds. Measure owns the fonts, settings and book, while PageTimer borrows the
// book and drives one pager and one page image through all the paging tests. A paging figure is
// the median of many runs, each covering both the move and the drawing of the page it leads to.
constexpr Size kScreen{480, 640};
constexpr int kPageTurns = 200;
constexpr int kJumps = 50;
// Meant to be missing from the book, so that no early match cuts the search short.
constexpr TextView kAbsentText = u"этого текста в книге нет";

double Milliseconds(const auto& work) {
  const auto began = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

void Report(const char* name, double milliseconds) {
  std::cout << name << ' ' << std::fixed << std::setprecision(3) << milliseconds << '\n';
}

// Lays out and renders pages as the reader view does, with no prefetch.
class PageTimer {
 public:
  PageTimer(Book& book, Fonts& fonts) : book_(book), look_(fonts, programFolder_) {
    hyphenator_.Load(book.settings.hyphenationFile.View());
    look_.Adopt(book.settings, {.window = kScreen, .screenClass = ScreenClassOf(kScreen)});
  }

  // Starts from the middle, to leave text on both sides for either direction. The jump is applied
  // and drawn before timing begins, so its cost stays out of the first turn.
  double TurnPages(Step step) {
    JumpTo(book_.parser->length / 2);
    Show();
    return MedianOf(kPageTurns, [&] { pager_.TurnPage(step); });
  }

  double Jump() {
    // The default seed repeats the same jumps for the same book on each run with the same library.
    std::mt19937 random;
    std::uniform_int_distribution<Position> positions(0, book_.parser->length);
    return MedianOf(kJumps, [&] { JumpTo(positions(random)); });
  }

 private:
  void JumpTo(Position position) { pager_.MoveTo(pager_.StartForJump(position)); }

  void Show() {
    pager_.ApplyPageChange();
    RenderPage(look_, book_, pager_.Shown(), {.device = {.time = book_.clock.LocalTime()}}, image_);
  }

  // Needs a count above zero. With an even count it takes the upper of the two middle times: index
  // 100 of 200, or 25 of 50.
  double MedianOf(int count, const std::function<void()>& move) {
    std::vector<double> times(count);
    for (double& time : times) {
      time = Milliseconds([&] {
        move();
        Show();
      });
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
  }

  Book& book_;
  // Members are built in this order, whatever the constructor's list says: the folder must come
  // before the dictionary and the look that take it, and the pager after both.
  Text programFolder_{FolderOf(ExecutablePath())};
  HyphenDictionary hyphenator_{programFolder_};
  PageLook look_;
  Pager pager_{book_, look_, hyphenator_, [] {}};
  PageImage image_;
};

bool Measure(TextView path) {
  const std::unique_ptr<Fonts> fonts = MakeHostFonts();
  const FontDescription systemFont = fonts->SystemFont();
  SettingsRecord settings = DefaultSettings({systemFont.face, systemFont.size, kScreen.width});
  settings.findText.Assign(kAbsentText);
  NoDesktop desktop;
  Book book(settings, SystemClock(), desktop);

  const double openTime = Milliseconds([&] { book.Open(path); });
  // Checked before the first report, so a book that fails to open prints no figures.
  if (!book.isOpen) return false;
  Report("open_ms", openTime);

  PageTimer pages(book, *fonts);
  Report("next_page_ms", pages.TurnPages(Step::On));
  Report("previous_page_ms", pages.TurnPages(Step::Back));
  Report("jump_ms", pages.Jump());
  Report("search_ms", Milliseconds([&] { static_cast<void>(FindText(*book.parser, 0)); }));
  // Reading goes on during paging and search, so an error may turn up after figures are printed;
  // the exit code then still tells of failure.
  return !book.readError;
}

}  // namespace
}  // namespace folivo

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: readerbench BOOK\n";
    return 2;
  }
  if (folivo::Measure(folivo::PathFromHost(argv[1]))) return 0;
  std::cerr << "readerbench: cannot read " << argv[1] << '\n';
  return 1;
}
