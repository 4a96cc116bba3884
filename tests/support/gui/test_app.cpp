#include "support/gui/test_app.h"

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

}  // namespace

TestApp::TestApp(const DeviceModel& model) : model_(model) {
  StartOffscreenToolkit();
  Start();
}

TestApp::~TestApp() { ShutDown(); }

void TestApp::ShutDown() {
  if (window_) window_->Close();
  application_.reset();
  window_.reset();
}

bool TestApp::Start(const std::optional<Text>& book) {
  window_ = std::make_unique<TestWindow>(model_, registry, timers);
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
  const Text path = documents.Write(name, bytes);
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
