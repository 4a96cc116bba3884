#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/message_kind.h"
#include "platform/timer.h"
#include "shell/folders.h"
#include "state/settings_record.h"

namespace folivo {

class Book;
class HyphenDictionary;
class ReaderView;
class RecentList;
class SettingsStore;

// How to read a book, in place of what the recent list remembers of it.
struct OpenAs {
  int codePage;
  FormatCode format;
};

// The long-lived objects of the reader, and what every command and dialog needs of them together.
// Making it loads the stored state; destroying it closes the book and stores the state.
class Shell {
  struct Objects;
  std::unique_ptr<Objects> objects_;

 public:
  explicit Shell(const Device& device);
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;
  ~Shell();

  Window& window;
  Clock& clock;
  Desktop& desktop;
  Fonts& fonts;
  Registry& registry;
  const PlatformKind platformKind;
  const Folders& folders;

  SettingsStore& settingsStore;
  SettingsRecord& settings;
  RecentList& recentList;
  Book& currentBook;
  HyphenDictionary& hyphenDictionary;
  ReaderView& readerView;

  Tick lastInputTick = 0;

  [[nodiscard]] bool IsPocketPc() const { return platformKind == PlatformKind::PocketPc; }
  [[nodiscard]] bool IsBookOpen() const;

  // Closes the open book and opens this one: where it was left, or with `as` at its start. False,
  // with no book open and nothing said to the user, when it does not open.
  bool OpenBookFile(TextView path, TextView entryName = {}, std::optional<OpenAs> as = {});
  // Opens the first book of the recent list.
  void ReopenCurrentBook();
  // Shows the last full page.
  void GoToEnd();
  // Without force the recent list is written only when its interval has passed.
  void SaveReadingState(bool force);

  // A dialog or message is shown in the plain window; full screen comes back after it.
  void OutOfFullScreen(const std::function<void()>& show);
  // True when the user pressed OK.
  bool ShowMessage(TextView text, MessageKind kind = MessageKind::Warning);
  // Calls nest; a BusyScope on the book pairs them.
  void SetBusyCursor(bool on);

 private:
  void WireBook();
  void WireView();
  void NameChosenEntry(size_t index);
  void EnterBook(int position);
  void RememberOpenBook();

  int busyCount_ = 0;
  Timer periodicSave_;
};

}  // namespace folivo
