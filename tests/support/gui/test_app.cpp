/*
 * Runs the whole reader in one process against fakes and turns test calls into commands, keys, pen
 * strokes and menu picks. Start builds a window and then an application on it, while ShutDown
 * takes them down in the opposite order. The folders, registry, clock and timers belong to TestApp
 * itself and outlast both, so a restart finds what the last run stored. Calls that send input end
 * by settling the events, so their effects can be checked at once.
 */
#include "support/gui/test_app.h"

#include <algorithm>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/command_table.h"
#include "base/unicode.h"
#include "platform/fonts.h"

namespace folivo {
namespace {

constexpr int kPastDebounce = 700;

Fonts& SharedFonts() {
  static const std::unique_ptr<Fonts> fonts = MakeHostFonts();
  return *fonts;
}

// Searches depth first and returns a copy, whose enabled flag is combined with those of the menus
// above it on the way back: an enabled item in a grey submenu comes back disabled.
std::optional<MenuItem> FindItem(const Menu& menu, MenuCommand command) {
  for (const MenuItem& item : menu) {
    if (item.command == static_cast<int>(command)) return item;
    if (auto found = FindItem(item.children, command)) {
      found->enabled = found->enabled && item.enabled;
      return found;
    }
  }
  return std::nullopt;
}

bool Holds(const QAction& action, int command) {
  if (!action.menu()) return action.data() == command;
  return std::ranges::any_of(action.menu()->actions(),
                             [&](const QAction* inner) { return Holds(*inner, command); });
}

// Walks down to the command's item as a user would, opening each submenu on the way, and takes it.
bool PickByKeys(QMenu& popup, int command) {
  for (QAction* action : popup.actions()) {
    if (action->isSeparator() || !Holds(*action, command)) continue;
    if (!action->isEnabled()) return false;
    popup.setActiveAction(action);
    if (!action->menu()) {
      QTest::keyClick(&popup, Qt::Key_Return);
      return true;
    }
    QTest::keyClick(&popup, Qt::Key_Right);
    auto* submenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // If the submenu did not open, the active popup is still this one, and going on would recurse
    // without end.
    return submenu && submenu != &popup && PickByKeys(*submenu, command);
  }
  return false;
}

}  // namespace

TestApp::TestApp(const DeviceModel& model, Tick clockStart) : clock(clockStart), model_(model) {
  StartOffscreenToolkit();
  Start();
}

TestApp::~TestApp() { ShutDown(); }

void TestApp::ShutDown() {
  // The null check lets the destructor run this again after a test has called it.
  if (window_) window_->Close();
  application_.reset();
  window_.reset();
}

bool TestApp::Start(const std::optional<Text>& book) {
  // Assigning window_ drops any old window, so a running application must be shut down first, as
  // Restart does.
  window_ = std::make_unique<TestWindow>(model_, registry, timers);
  window_->lastAnswer = answerWhenAsked;
  application_ =
      std::make_unique<Application>(Device{*window_, clock, desktop, SharedFonts(), registry, model_.kind,
                                           program.Path(u"folivo2"), documents.Path()});
  const bool opened = application_->Start(book);
  SettleEvents();
  return opened;
}

bool TestApp::Restart(const std::optional<Text>& book) {
  ShutDown();
  return Start(book);
}

Text TestApp::Open(TextView name, ByteView bytes) {
  Text path = documents.Write(name, bytes);
  EXPECT_TRUE(GetShell().OpenBookFile(path)) << ToUtf8(name);
  SettleEvents();
  return path;
}

void TestApp::Command(MenuCommand command) {
  RunMenuCommand(GetShell(), command);
  SettleEvents();
}

void TestApp::Action(ActionCode action) {
  RunAction(GetShell(), action);
  SettleEvents();
}

bool TestApp::Press(KeyPress press) {
  clock.Advance(kPastDebounce);
  const bool taken = window_->onKey(press);
  SettleEvents();
  return taken;
}

void TestApp::Stroke(Point from, Point to, int heldMilliseconds) {
  clock.Advance(kPastDebounce);
  window_->onPenDown(from);
  clock.Advance(heldMilliseconds);
  if (to != from) window_->onPenMove(to);
  window_->onPenUp(to);
  SettleEvents();
}

void TestApp::Resize(Size screen) {
  window_->resize(screen.width, screen.height);
  SettleEvents();
}

void TestApp::Wait(int milliseconds) {
  timers.Advance(milliseconds);
  SettleEvents();
}

bool TestApp::Choose(MenuCommand command) {
  const int number = static_cast<int>(command);
  for (const SoftKey key : {SoftKey::Left, SoftKey::Right}) {
    if (!FindItem(GetMenu().SoftKeyMenu(key), command)) continue;
    bool picked = false;
    // Queued before the key is pressed, because a popup with its own event loop would hold up
    // onSoftKey until it closes.
    QTimer::singleShot(0, [&] {
      if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        picked = PickByKeys(*popup, number);
      // A popup that stays open would hold that loop, so a failed pick closes them all.
      if (!picked) {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      }
    });
    clock.Advance(kPastDebounce);
    window_->onSoftKey(key);
    SettleEvents();
    return picked;
  }
  return false;
}

std::optional<MenuItem> TestApp::Item(MenuCommand command) {
  return FindItem(GetMenu().ContextMenu(), command);
}

std::string LongText(int paragraphs) {
  std::string text;
  for (int number = 1; number <= paragraphs; ++number) {
    text += "Paragraph " + std::to_string(number) +
            " tells of a quiet river, of the town on its bank and of the people who lived there.\n";
  }
  return text;
}

}  // namespace folivo
