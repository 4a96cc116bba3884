/*
 * Builds the long-lived objects of the reader, connects the callbacks of the book and the view,
 * and takes a book through opening, placing, remembering and closing. Opening first records and
 * closes the current book, then looks the new one up in the recent list for its code page, format
 * and position. Saving requests from the view come back here, either at once or through a timer.
 * The recent list learns a position only through RememberOpenBook, which needs the book to be
 * still open.
 */
#include "shell/shell.h"

#include <algorithm>

#include "document/book.h"
#include "platform/file.h"
#include "platform/fonts.h"
#include "platform/window.h"
#include "resources/ui_text.h"
#include "shell/book_names.h"
#include "shell/platform_services.h"
#include "state/recent_list.h"
#include "state/settings_store.h"
#include "view/hyphen_dictionary.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

constexpr int kPeriodicSaveDelay = 300;

DeviceDefaults DefaultsOf(const Device& device) {
  FontDescription systemFont = device.fonts.SystemFont();
  return {std::move(systemFont.face), systemFont.size, device.window.ScreenSize().width};
}

}  // namespace

// Members are built in the order in which they are declared, whatever the order of the
// initialisers, and later ones are given references or paths from earlier ones. The folders and
// the settings must therefore stay ahead of the stores, and the book and the dictionary ahead of
// the view. Destruction runs the other way, so the view goes before the book it was given.
struct Shell::Objects {
  explicit Objects(const Device& device)
      : folders(LocateFolders(device.exePath, device.documentsFolder)),
        settingsStore(settings, folders.dataFolder, folders.exeName, DefaultsOf(device)),
        recentList(settings, device.clock, folders.dataFolder, folders.exeBaseName, folders.programFolder),
        book(settings, device.clock, device.desktop),
        hyphenDictionary(folders.programFolder),
        readerView(settings, book, hyphenDictionary, device.window, device.fonts, device.clock,
                   folders.programFolder) {}

  Folders folders;
  SettingsRecord settings;
  SettingsStore settingsStore;
  RecentList recentList;
  Book book;
  HyphenDictionary hyphenDictionary;
  ReaderView readerView;
};

// The public references are bound to members of objects_, which is declared first in the class and
// so exists before them and is destroyed after them.
Shell::Shell(const Device& device)
    : objects_(std::make_unique<Objects>(device)),
      window(device.window),
      clock(device.clock),
      desktop(device.desktop),
      fonts(device.fonts),
      registry(device.registry),
      platformKind(device.kind),
      folders(objects_->folders),
      settingsStore(objects_->settingsStore),
      settings(objects_->settings),
      recentList(objects_->recentList),
      currentBook(objects_->book),
      hyphenDictionary(objects_->hyphenDictionary),
      readerView(objects_->readerView),
      lastInputTick(clock.Now()),
      periodicSave_(window.Timers(), [this] { SaveReadingState(false); }) {
  CreateFolder(folders.dataFolder);
  // A crash in the middle of a save leaves its temporary file, as large as the settings or the list.
  RemoveLeftTemporaries(folders.dataFolder);
  // The settings come first, because the name of the hyphenation file and the profile number used
  // below are read from them.
  settingsStore.Load();
  recentList.Load();
  hyphenDictionary.Load(settings.hyphenationFile.View());
  WireBook();
  WireView();
  RunEventShortcut(*this, EventShortcut::Start);
  // The profile number itself serves as the event code, so profile 0 runs FovProfile1WM.lnk.
  RunEventShortcut(*this, settings.ProfileNumber());
}

Shell::~Shell() {
  readerView.Activate(false);
  RunEventShortcut(*this, EventShortcut::Stop);
  // This has to precede Close, as it reads the parser and the page start and does nothing once the
  // book is closed. Saving the list comes after both, so that the last position is in it.
  RememberOpenBook();
  currentBook.Close();
  recentList.Save(true);
  settingsStore.Save();
}

void Shell::WireBook() {
  currentBook.dataFolder = folders.dataFolder;
  currentBook.onBusy = [this](bool on) { SetBusyCursor(on); };
  currentBook.onAsk = [this](TextView text, MessageKind kind) { return ShowMessage(text, kind); };
}

void Shell::WireView() {
  readerView.onOpenBook = [this](TextView path, TextView entryName) { OpenBookFile(path, entryName); };
  // The periodic save is asked for by a paint, the first page's too, which must not wait for the disk.
  readerView.onSavePosition = [this](bool force) {
    if (force) {
      SaveReadingState(true);
    } else {
      // When the timer fires it calls SaveReadingState without force.
      periodicSave_.StartOnce(kPeriodicSaveDelay);
    }
  };
}

bool Shell::IsBookOpen() const { return currentBook.isOpen; }

bool Shell::OpenBookFile(TextView path, TextView entryName, std::optional<OpenAs> as) {
  // The caller may pass the open book's own names, or those of a recent entry that is about to move.
  const Text newPath(path), newEntryName(entryName);

  readerView.StopAutoscroll();
  RememberOpenBook();
  currentBook.Close();

  const std::optional<size_t> index = recentList.Find(newPath, newEntryName);
  RecentEntry remembered;
  // With `as` the found entry is passed over, so its position is not used either. The index is
  // still needed below to name the entry.
  if (index && !as) remembered = recentList.entries[*index];
  const OpenAs how = as.value_or(OpenAs{remembered.codePage, remembered.format});

  readerView.ResetHistory();
  SetBusyCursor(true);
  const bool opened = currentBook.Open(newPath, newEntryName, how.codePage, how.format);
  SetBusyCursor(false);
  if (opened) {
    // Nothing has been added to the list since Find, so the index still means the same entry. It
    // must not be used after the RememberOpenBook below, which may move entries.
    if (index) NameChosenEntry(*index);
    EnterBook(remembered.position);
  }

  // This is done after a failed open too, since the former book is already closed and its page
  // should not stay on the screen.
  readerView.RequestRelayout();
  readerView.Refresh();
  RememberOpenBook();
  return IsBookOpen();
}

// An entry that names no member of its archive, as the help book's first one does, is taken by the
// member that the open chose, so that the book does not come into the list a second time.
void Shell::NameChosenEntry(size_t index) {
  RecentEntry& entry = recentList.entries[index];
  if (entry.innerName.View().empty()) entry.innerName.Assign(currentBook.entryName);
}

void Shell::EnterBook(int position) {
  currentBook.stream->PreloadAll();
  // The file may have become shorter since the position was stored: 5000 in a text of length 1000
  // becomes 1000.
  readerView.SetPageStart(std::clamp(position, 0, currentBook.parser->length));

  const TextView title = WindowTitleOf(currentBook.path, currentBook.entryName);
  window.SetTitle(title);
  // For the entry novel.fb2 in books.zip the title is novel.fb2 and the display name novel.
  currentBook.displayName = ShortNameOf(title);
}

void Shell::ReopenCurrentBook() {
  // The list must not be empty here, since front() of an empty container is undefined.
  const RecentEntry& last = recentList.entries.front();
  OpenBookFile(last.path.View(), last.innerName.View());
}

void Shell::GoToEnd() {
  readerView.CmdGoToEnd();
  readerView.CmdPreviousPage();
}

void Shell::RememberOpenBook() {
  if (!IsBookOpen()) return;
  const BookParser& parser = *currentBook.parser;
  // True for a page of a CHM file, false for its contents and for books from other containers.
  const bool isChmPage =
      currentBook.stream->kind == StreamKind::Chm && parser.format.Kind() != BookFormat::ChmContents;
  recentList.Add({.path = currentBook.path,
                  .innerName = currentBook.entryName,
                  .codePage = parser.codePage,
                  .format = parser.format,
                  .position = readerView.PageStart(),
                  .textLength = parser.length,
                  .keepInner = isChmPage});
}

void Shell::SaveReadingState(bool force) {
  settingsStore.Save();
  // The settings are stored with or without a book; the list is written only with one open, after
  // its current position has been added.
  if (!IsBookOpen()) return;
  RememberOpenBook();
  recentList.Save(force);
}

void Shell::OutOfFullScreen(const std::function<void()>& show) {
  // Decided once, so that full screen comes back exactly when it was left here, whatever show
  // changes in the meantime.
  const bool leaves = window.IsInFront() && settings.displayFlags.Get(DisplayFlags::fullScreen);
  if (leaves) readerView.SetFullScreen(false);
  show();
  if (leaves) readerView.SetFullScreen(true);
}

bool Shell::ShowMessage(TextView text, MessageKind kind) {
  const TextView caption = kind == MessageKind::Question ? UiText::QuestionCaption : UiText::WarningCaption;
  const MessageBoxContent content{kind, Text(caption), Text(text), Text(UiText::Ok), Text(UiText::Cancel)};
  bool confirmed = false;
  OutOfFullScreen([&] { confirmed = window.ShowMessageBox(content); });
  return confirmed;
}

void Shell::SetBusyCursor(bool on) {
  // After on, on, off the count is 1 and the cursor stays. A surplus off stops at 0, so that the
  // next on still shows it.
  busyCount_ = std::max(busyCount_ + (on ? 1 : -1), 0);
  window.SetWaitCursor(busyCount_ > 0);
}

}  // namespace folivo
