#pragma once

#include <memory>
#include <optional>

#include "app/application.h"
#include "platform/registry.h"
#include "state/recent_list.h"
#include "support/fake_desktop.h"
#include "support/fake_timers.h"
#include "support/gui/test_window.h"
#include "support/temp_folder.h"
#include "view/reader_view.h"

namespace folivo {

// The whole reader in an offscreen window, with a fake clock and desktop and folders of its own. It is
// started and active, and has no book open:
//
//   TestApp app;
//   app.Open(u"a.txt", "Some text.");
//   app.Command(MenuCommand::FontBigger);
//   EXPECT_EQ(app.GetWindow().Title(), u"a.txt");
class TestApp {
 public:
  explicit TestApp(const DeviceModel& model = {}, Tick clockStart = FakeClock::kLongAfterZero);
  ~TestApp();

  // Between the two the stored files can be looked at, or replaced. Start yields what the application's does.
  void ShutDown();
  bool Start(const std::optional<Text>& book = {});
  bool Restart(const std::optional<Text>& book = {});

  [[nodiscard]] Shell& GetShell() { return application_->shell; }
  [[nodiscard]] MainMenu& GetMenu() { return application_->menu; }
  [[nodiscard]] TestWindow& GetWindow() { return *window_; }
  [[nodiscard]] SettingsRecord& Settings() { return GetShell().settings; }
  [[nodiscard]] ReaderView& View() { return GetShell().readerView; }
  [[nodiscard]] Book& GetBook() { return GetShell().currentBook; }

  // Writes a book into the documents folder, opens it and returns its path. Fails the test if it does not
  // open.
  Text Open(TextView name, ByteView bytes);
  Text Open(TextView name, std::string_view bytes) { return Open(name, AsBytes(bytes)); }

  // Whether or not the menu has the command enabled.
  void Command(MenuCommand command);
  void Action(ActionCode action);
  // Through the soft key's real popup, by the keyboard. False when the command is not there or is grey.
  bool Choose(MenuCommand command);
  // These two first let the debounce time pass. True when the key was taken.
  bool Press(KeyPress press);
  bool Press(Key key) { return Press(KeyPress{key}); }
  void Tap(Point point, int heldMilliseconds = 0) { Stroke(point, point, heldMilliseconds); }
  void Stroke(Point from, Point to, int heldMilliseconds = 0);
  void Resize(Size screen);
  // Fires the timers that fall due.
  void Wait(int milliseconds);

  // The command's item in the context menu; it counts as enabled only if its submenus are too.
  [[nodiscard]] std::optional<MenuItem> Item(MenuCommand command);
  [[nodiscard]] bool IsEnabled(MenuCommand command) { return Item(command).value().enabled; }
  [[nodiscard]] bool IsChecked(MenuCommand command) { return Item(command).value().checked; }

  TempFolder program;
  TempFolder documents;  // the data folder is its Folivo2
  FakeClock clock;
  FakeTimers timers{clock};
  FakeDesktop desktop;
  Registry registry{program.Path(u"registry")};
  bool answerWhenAsked = true;  // to the messages of each window that Start makes

 private:
  DeviceModel model_;
  std::unique_ptr<TestWindow> window_;
  std::unique_ptr<Application> application_;
};

// Numbered paragraphs of plain text, some ten to a page.
[[nodiscard]] std::string LongText(int paragraphs = 300);

}  // namespace folivo
