/*
 * Binds the running header's settings to a small dialog, opened only while a book is open: one
 * switch for the window (index 0), one for full screen (index 1), and the kind of title.
 */
#include "ui/dialogs/header_dialog.h"

#include "ui/dialog.h"
#include "ui/dialogs/setting_items.h"

namespace folivo {
namespace {

class HeaderDialog : public Dialog {
 public:
  explicit HeaderDialog(Shell& shell) : Dialog(shell, UiText::RunningHeader) {}

 private:
  void Layout() override {
    Row(CheckBox(UiText::InWindow, Bind(settings.headerShown[0])));
    Row(CheckBox(UiText::InFullScreen, Bind(settings.headerShown[1])));
    Row(Choice(kTitleKinds, Bind(settings.displayFlags, DisplayFlags::headerContent), {.dropDownRows = 5}));
  }
};

}  // namespace

void CmdHeader(Shell& shell) {
  if (!shell.IsBookOpen()) return;
  HeaderDialog(shell).Run();
}

}  // namespace folivo
