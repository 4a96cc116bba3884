#include "ui/dialogs/about_dialog.h"

#include "base/format.h"
#include "platform/window.h"
#include "resources/artwork.h"
#include "ui/dialog.h"

namespace folivo {
namespace {

class AboutDialog : public Dialog {
 public:
  explicit AboutDialog(Shell& shell)
      : Dialog(shell, UiText::AboutCaption,
               {.okText = UiText::AboutKeysCaption, .cancelText = UiText::Close}) {}

 private:
  void Layout() override {
    constexpr int kIconSize = 48;
    const Image icon = LoadArtwork(Artwork::ProgramIcon, static_cast<int>(kIconSize * shell.window.Scale()));
    // The icon stands in the middle of the left half, the name and the version in the right half.
    Row(Picture(icon), Label(Format(UiText::AboutVersionFormat, kProgramName, ProgramVersion())));
    Gap();
    Row(field_);
  }

  // The soft key names the page that it leads to.
  void OnOk() override {
    showsKeys_ = !showsKeys_;
    field_.SetText(showsKeys_ ? UiText::AboutKeysPage : UiText::AboutAuthorPage);
    Pane().SetSoftKey(SoftKey::Left, showsKeys_ ? UiText::Author : UiText::AboutKeysCaption);
  }

  TextAreaControl& field_ = TextArea(UiText::AboutAuthorPage, {.readOnly = true});
  bool showsKeys_ = false;
};

}  // namespace

void CmdAbout(Shell& shell) { AboutDialog(shell).Run(); }

}  // namespace folivo
