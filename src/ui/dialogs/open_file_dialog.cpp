/*
 * Browses folders and archives to open, inspect or delete books. The browser object holds the
 * folder, its rows and the selection; the dialog's actions change it and then copy its state to
 * the controls through ShowListing. The sort mode and the all-files switch are set in the browser
 * flags at once, without waiting for OK. Deleting the open book ends in the same browser.
 */
#include "ui/dialogs/open_file_dialog.h"

#include "base/format.h"
#include "document/book.h"
#include "ui/dialogs/file_properties_dialog.h"
#include "ui/file_lists/entry_texts.h"
#include "ui/file_lists/file_browser.h"
#include "ui/file_lists/file_list_dialog.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

constexpr std::pair<SortMode, TextView> kSortModes[] = {
    {SortMode::Default, UiText::Default},
    {SortMode::Name, UiText::ByName},
    {SortMode::Size, UiText::BySize},
    {SortMode::Date, UiText::ByDate},
};

bool ConfirmDeletion(Shell& shell, TextView question, TextView path) {
  return shell.ShowMessage(Format(u"%s \n\r\"%s\"?", question, path), MessageKind::Question);
}

class OpenFileDialog : public FileListDialog {
 public:
  explicit OpenFileDialog(Shell& shell) : FileListDialog(shell, UiText::OpenFile, {.okText = UiText::Open}) {}

 private:
  void Layout() override {
    Row(path_);
    Row(list);
    Row(info);
    list.onSelect = [this](int row) { OnSelect(row); };

    const BusyScope busy(shell.currentBook);
    const RecentEntry& last = shell.recentList.entries.front();
    browser_.Start({Text(last.path.View()), Text(last.innerName.View())}, shell.folders.myDocumentsFolder);
    ShowListing();
  }

  void OnOk() override {
    // If the browser enters the selected row, the dialog stays and shows the new listing.
    // Otherwise the selection is opened as a book.
    if (EnterSelected()) return ShowListing();
    const auto [path, entryName] = browser_.SelectedBook();
    OpenBook(path, entryName);
  }

  void OnBack() override {
    const BusyScope busy(shell.currentBook);
    browser_.GoUp();
    ShowListing();
  }

  DialogActions Actions() override {
    // Captured as it is when the actions are built, so running the action sets the opposite.
    const bool allFiles = flags_.Get<bool>(BrowserFlags::showAllFiles);
    // Deletion is not offered on the row that leads up, nor anywhere inside an archive.
    return {
        {.caption = Text(UiText::Sorting), .children = SortActions()},
        {.caption = Text(UiText::AllFiles),
         .run = [this, allFiles] { SetFlag(BrowserFlags::showAllFiles, !allFiles); },
         .checked = allFiles},
        // Properties are shown only beside an open book.
        {Text(UiText::Properties), [this] { ShowEntryProperties(); },
         !browser_.Selected().IsFolder() && shell.IsBookOpen()},
        {Text(UiText::Delete), [this] { DeleteEntry(); }, !browser_.IsUpSelected() && !browser_.InArchive()},
    };
  }

  DialogActions SortActions() {
    DialogActions actions;
    for (const auto& [mode, caption] : kSortModes) {
      actions.push_back(
          {.caption = Text(caption),
           .run = [this, value = static_cast<int>(mode)] { SetFlag(BrowserFlags::sortMode, value); },
           .checked = mode == CurrentSortMode()});
    }
    return actions;
  }

  [[nodiscard]] SortMode CurrentSortMode() const { return flags_.Get<SortMode>(BrowserFlags::sortMode); }

  // The busy scope ends with this method, so it does not reach into the opening of a book.
  [[nodiscard]] bool EnterSelected() {
    const BusyScope busy(shell.currentBook);
    return browser_.EnterSelected();
  }

  // The flag must be set before the folder is listed again, and the controls are filled last, from
  // the new rows.
  void SetFlag(BitField field, int value) {
    const BusyScope busy(shell.currentBook);
    flags_.Set(field, value);
    browser_.ListAgain();
    ShowListing();
  }

  // Call this after each change of the browser's rows. The list gets a fixed row count here, along
  // with a function that reads those rows by reference, so the two would no longer agree.
  void ShowListing() {
    path_.SetText(Format(browser_.InArchive() ? u":\\%s" : u"%s", browser_.Folder()));
    const auto rowAt = [&rows = browser_.Rows()](int row) {
      return RowOf(rows[row].name, IconOf(rows[row].type));
    };
    list.SetRows(static_cast<int>(browser_.Rows().size()), rowAt, browser_.Selection());
  }

  void OnSelect(int row) {
    // The browser must select first, because the progress and the info line are both read from its
    // selection.
    browser_.Select(row);
    const auto progress = shell.recentList.GetProgress(browser_.SelectedBook().path);
    info.SetText(InfoText(browser_.Selected(), CurrentSortMode(), progress));
  }

  void ShowEntryProperties() {
    const auto [path, entryName] = browser_.SelectedBook();
    CmdFileProperties(shell, Format(u"%s%s\r\n%d byte", path, entryName, browser_.Selected().size));
  }

  void DeleteEntry() {
    const TextView question = browser_.Selected().IsFolder() ? UiText::DeleteFolder : UiText::DeleteFile;
    if (!ConfirmDeletion(shell, question, browser_.SelectedBook().path)) return;
    if (browser_.DeleteSelected()) {
      ShowListing();
    } else {
      shell.ShowMessage(UiText::DeleteError);
    }
  }

  BrowserFlags& flags_ = settings.browserFlags;
  FileBrowser browser_{flags_, shell.clock};
  LabelControl& path_ = PathLine();
};

}  // namespace

void CmdOpenFile(Shell& shell) { OpenFileDialog(shell).Choose(); }

void CmdDeleteBook(Shell& shell) {
  shell.readerView.StopAutoscroll();
  const Text path = shell.currentBook.path;
  if (!shell.IsBookOpen() || !ConfirmDeletion(shell, UiText::DeleteFile, path)) return;
  // The file is removed before the book is closed, so after a failure the book stays open as it
  // was.
  if (!RemoveFile(path)) {
    shell.ShowMessage(UiText::DeleteError);
    return;
  }
  shell.currentBook.Close();
  shell.readerView.RequestRelayout();
  CmdOpenFile(shell);
}

}  // namespace folivo
