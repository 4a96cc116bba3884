#pragma once

#include "ui/dialog.h"
#include "ui/file_lists/file_types.h"

namespace folivo {

// What the browser and the recent files share: a striped list with file icons, a line of details, and
// the opening of the chosen book.
class FileListDialog : public Dialog {
 public:
  // A file that fails to open has closed the book before it. That one comes back when the user gives up.
  void Choose();

 protected:
  FileListDialog(Shell& shell, TextView title, const DialogOptions& options = {});

  [[nodiscard]] static ListRow RowOf(TextView name, FileIcon icon) {
    return {Text(name), static_cast<int>(icon)};
  }
  // Ends the dialog, or tells the user that the book does not open.
  void OpenBook(TextView path, TextView entryName);

  ListControl& list;
  LabelControl& info;
};

}  // namespace folivo
