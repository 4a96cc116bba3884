/*
 * Drives a whole reader with random input from one seeded generator and expects it to survive.
 * Each step restarts a closed reader, sometimes opens a book if none is open, and then does one
 * random act. DriveEach passes the dialogs that come up to WorkDialog and lets the last function
 * choose from menus. Results are not checked on the way; a fault shows as a crash, a hang or a
 * reader that is closed after the final restart.
 */
#include <cstdlib>
#include <random>

#include <gtest/gtest.h>

#include "app/command_table.h"
#include "support/containers/zip_builder.h"
#include "support/gui/dialog_driver.h"
#include "support/gui/test_app.h"

namespace folivo {
namespace {

constexpr Key kReaderKeys[] = {
    Key::Down,         Key::Up,           Key::Left,         Key::Right,        Key::Enter,
    Key::Escape,       Key::Space,        Key::PageUp,       Key::PageDown,     Key::F1,
    Key::F2,           Key::F6,           Key::F7,           Key::F8,           Key::F10,
    Key::ContextMenu,  CharacterKey('0'), CharacterKey('3'), CharacterKey('4'), CharacterKey('5'),
    CharacterKey('7'), CharacterKey('9'), CharacterKey('Q'), Key::Tab,
};
constexpr Key kDialogKeys[] = {
    Key::Tab,   Key::Down,     Key::Up,   Key::Left,         Key::Right,        Key::Space,  Key::Backspace,
    Key::Enter, Key::PageDown, Key::Home, CharacterKey('A'), CharacterKey('7'), Key::Delete,
};
constexpr Size kScreens[] = {{240, 320}, {480, 640}, {640, 480}, {320, 240}, {1024, 768}, {200, 150}};

// Collects depth first. An item whose command is 0 adds nothing itself, but its children are still
// visited.
void AddCommands(const Menu& menu, std::vector<MenuCommand>& commands) {
  for (const MenuItem& item : menu) {
    if (item.command != 0) commands.push_back(static_cast<MenuCommand>(item.command));
    AddCommands(item.children, commands);
  }
}

// A longer or another run is asked for by hand.
int FromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  // Text that is not a number becomes 0, which as a step count means that no step is run.
  return value ? std::atoi(value) : otherwise;
}

// Presses, taps, resizes, waits and commands at random, in dialogs and menus too; each dialog is
// worked a little and then left with Esc, or ended.
class Monkey {
 public:
  explicit Monkey(TestApp& app) : app_(app) {
    app_.GetWindow().answering = [this](const MessageBoxContent&) { return Chance(2); };
  }

  void Step() {
    if (app_.GetWindow().IsClosed()) Restart();
    if (!app_.GetShell().IsBookOpen() && Chance(3)) OpenABook();
    DriveEach(
        app_.GetWindow(), [this] { Act(); }, [this](DialogDriver& dialog) { WorkDialog(dialog); },
        [this](int count) -> std::optional<int> {
          // One menu in four is left without a choice; otherwise each of its entries is equally
          // likely.
          if (Chance(4)) return std::nullopt;
          return Pick(count);
        });
  }

 private:
  bool Chance(int oneIn) { return Pick(oneIn) == 0; }
  // Both bounds are inclusive, so Pick(8) gives 0 to 7, and count must be at least 1. The standard
  // leaves the algorithm of this distribution open, so a seed repeats a run only with the same
  // library.
  int Pick(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }
  template <typename T, size_t N>
  const T& Any(const T (&items)[N]) {
    return items[Pick(N)];
  }
  Point AnyPoint() {
    const Size size = app_.GetWindow().PageAreaSize();
    return {Pick(size.width), Pick(size.height)};
  }

  void Restart() {
    app_.Restart();
    // Set again after each restart, so that the window the app then has also answers yes or no at
    // random.
    app_.GetWindow().answering = [this](const MessageBoxContent&) { return Chance(2); };
  }

  void OpenABook() {
    const int kind = Pick(3);
    if (kind == 0) app_.Open(u"book.txt", LongText(60));
    if (kind == 1)
      app_.Open(u"book.html", "<html><h1>One</h1><p>See <a href='#two'>two</a>.</p><h1 id='two'>Two</h1>" +
                                  LongText(20) + "</html>");
    if (kind == 2) app_.Open(u"book.zip", BuildZip({{"a.txt", LongText(30)}, {"b.txt", "second"}}));
  }

  void Act() {
    // Of the eight numbers, two go to keys, one each to the next five cases, and the remaining 7
    // to the default, a menu command.
    switch (Pick(8)) {
      case 0:
      case 1:
        app_.Press({.key = Any(kReaderKeys), .repeat = Chance(6), .control = Chance(8)});
        break;
      case 2:
        app_.Tap(AnyPoint(), Chance(4) ? 900 : 0);
        break;
      case 3:
        app_.Stroke(AnyPoint(), AnyPoint());
        break;
      case 4:
        app_.Resize(Any(kScreens));
        break;
      case 5:
        app_.Wait(Pick(4000));
        break;
      case 6:
        // Numbers from 0 to 79 are cast without asking whether each names an action.
        app_.Action(static_cast<ActionCode>(Pick(80)));
        break;
      default: {
        std::vector<MenuCommand> commands;
        // Gathered afresh for each draw, so the choice follows the menu as it stands at that
        // moment.
        AddCommands(app_.GetMenu().ContextMenu(), commands);
        app_.Command(commands[Pick(std::ssize(commands))]);
      }
    }
  }

  void WorkDialog(DialogDriver& dialog) {
    // At most seven presses. The dialog is checked before each one because a key such as Enter or
    // Escape may already have closed it.
    for (int presses = Pick(8); presses > 0 && dialog.IsOpen(); --presses) {
      if (Chance(10)) {
        dialog.Press(Chance(2) ? SoftKey::Left : SoftKey::Right);
      } else {
        dialog.Press(Any(kDialogKeys));
      }
    }
    if (dialog.IsOpen()) dialog.Press(Key::Escape);
  }

  TestApp& app_;
  // All choices draw from this one generator, so an added or removed draw changes everything that
  // follows it under the same seed.
  std::mt19937 random_{static_cast<unsigned>(FromEnvironment("FOLIVO2_MONKEY_SEED", 20261229))};
};

TEST(Monkey, RandomInputThroughTheWholeShellBreaksNothing) {
  TestApp app;
  Monkey monkey(app);
  for (int step = FromEnvironment("FOLIVO2_MONKEY_STEPS", 300); step > 0; --step) monkey.Step();
  app.Restart();
  EXPECT_FALSE(app.GetWindow().IsClosed());
}

}  // namespace
}  // namespace folivo
