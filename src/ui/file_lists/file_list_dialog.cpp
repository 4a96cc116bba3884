/*
 * Runs a file list as a dialog and hands the chosen book to the shell. OpenBook closes the dialog
 * on success and otherwise leaves it running, so the user can pick another file.
 */
#include "ui/file_lists/file_list_dialog.h"

#include "view/reader_view.h"

namespace folivo {

FileListDialog::FileListDialog(Shell& shell, TextView title, const DialogOptions& options)
    : Dialog(shell, title, options),
      list(List(LoadIcons(shell.folders.programFolder, kFileIcons, IconSize()), true)),
      info(InfoLine()) {}

void FileListDialog::Choose() {
  const bool wasOpen = shell.IsBookOpen();
  Run();
  // Both conditions matter: without a book at the start there is none to bring back, and a
  // successful choice leaves one open.
  if (wasOpen && !shell.IsBookOpen()) shell.ReopenCurrentBook();
  shell.readerView.RequestRepaint();
  shell.readerView.Refresh();
}

void FileListDialog::OpenBook(TextView path, TextView entryName) {
  if (shell.OpenBookFile(path, entryName)) {
    Accept();
  } else {
    shell.ShowMessage(UiText::OpenError);
  }
}

}  // namespace folivo
