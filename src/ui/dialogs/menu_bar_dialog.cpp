/*
 * Edits the graphic menu bar on a Pocket PC: its buttons, their size and its use in full screen.
 * The button mask and the graphic menu switch are edited as copies, which reach the settings only
 * on OK, before the bar is shown anew. On other devices the dialog has no rows and OK cancels it.
 */
#include "ui/dialogs/menu_bar_dialog.h"

#include "ui/dialog.h"
#include "ui/toolbar.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

// A row's picture shows that its button is on.
class MenuBarDialog : public Dialog {
 public:
  explicit MenuBarDialog(Shell& shell) : Dialog(shell, UiText::MenuBar) {}

 private:
  void Layout() override {
    if (!shell.IsPocketPc()) return;
    Row(CheckBox(UiText::GraphicMenu, Bind(graphicMenu_)));
    Gap();
    Row(CheckBox(UiText::Zoom2x, Bind(settings.inputFlags, InputFlags::largeToolbar)),
        CheckBox(UiText::InFullScreen, Bind(settings.inputFlags, InputFlags::menuBarInFullScreen)));
    Gap();
    Row(buttons_);
    buttons_.SetRows(
        std::ssize(kToolbarButtons), [this](int row) { return RowAt(row); }, 0);
    buttons_.onActivate = [this](int row) {
      shownMask_.Toggle(MenuBarFlags::ButtonShown(static_cast<unsigned>(row)));
      buttons_.Repaint();
    };
  }

  void OnOk() override {
    if (!shell.IsPocketPc()) return Cancel();
    Accept();
    // The mask still carries the graphic menu bit as it was when the dialog opened, so that bit
    // must be set after the whole word is copied.
    settings.menuBarFlags = shownMask_;
    settings.menuBarFlags.Set(MenuBarFlags::graphicMenu, graphicMenu_);
    ShowMenuBar(shell);
  }

  [[nodiscard]] ListRow RowAt(int row) const {
    const ToolbarButton& button = kToolbarButtons[row];
    const bool shown = shownMask_.Get<bool>(MenuBarFlags::ButtonShown(static_cast<unsigned>(row)));
    return {Text(button.name), shown ? button.image : -1};
  }

  MenuBarFlags shownMask_ = settings.menuBarFlags;
  bool graphicMenu_ = settings.menuBarFlags.Get<bool>(MenuBarFlags::graphicMenu);
  ListControl& buttons_ =
      List(shell.IsPocketPc() ? LoadIcons(shell.folders.programFolder, kToolbarIcons, IconSize())
                              : std::vector<Image>{});
};

}  // namespace

// Full screen is taken again, for whether the menu bar shows there may have changed.
void CmdMenuBar(Shell& shell) {
  const bool fullScreen = shell.settings.displayFlags.Get<bool>(DisplayFlags::fullScreen);
  // The result is not looked at, so full screen is taken again after a cancel too.
  MenuBarDialog(shell).Run();
  shell.readerView.SetFullScreen(fullScreen);
}

}  // namespace folivo
