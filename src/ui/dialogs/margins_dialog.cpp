/*
 * Edits the margins, the clock flag and the background picture of the current profile. The boxes
 * and numbers are bound straight to the profile record. The picture has no binding: its row is set
 * by hand during layout, and its name is stored by hand on OK.
 */
#include "ui/dialogs/margins_dialog.h"

#include <iterator>

#include "ui/dialog.h"
#include "ui/dialogs/setting_items.h"

namespace folivo {
namespace {

struct MarginRow {
  TextView label;
  Margins::Side side;
  int least;
};

// The top and the bottom margin may take a little of the page's own edge.
constexpr MarginRow kMargins[] = {
    {UiText::Top, Margins::top, Margins::kMinVertical},
    {UiText::Left, Margins::left, 0},
    {UiText::Right, Margins::right, 0},
    {UiText::Bottom, Margins::bottom, Margins::kMinVertical},
};

class MarginsDialog : public Dialog {
 public:
  explicit MarginsDialog(Shell& shell) : Dialog(shell, UiText::MarginsAndBackground) {}

 private:
  void Layout() override {
    Row(CheckBox(UiText::ClockUnderText, Bind(profile_.flags, ProfileFlags::clockUnderText)));
    Row(Label(UiText::Margins, TextAlignment::Centre),
        Square(Label(UiText::PercentColumn, TextAlignment::Centre)));
    for (const MarginRow& margin : kMargins) {
      // Each side keeps a number and a percent flag in the same margins field, so both controls of
      // a row bind to it.
      Row(Label(margin.label),
          NumberChoice(margin.least, Margins::kMax, Bind(profile_.margins, margin.side.value)),
          Square(CheckBox(u" ", Bind(profile_.margins, margin.side.percent))));
      &margin == std::end(kMargins) - 1 ? BlockGap() : Gap();
    }
    Row(Label(UiText::BackgroundPicture));
    Row(background_);
    background_.SetValue(backgrounds_.selected);
  }

  void OnOk() override {
    Accept();
    // Only a row above 0 names a file; otherwise an empty name is stored.
    profile_.backgroundName.Assign(background_.Value() > 0 ? background_.SelectedText() : Text());
  }

  ProfileRecord& profile_ = settings.Profile();
  // Must stay declared before `background_`, which is built from its items.
  const FileChoice backgrounds_ =
      ChoiceOfFiles(ProgramFolderFiles(shell, u".bmp"), settings.Profile().backgroundName.View());
  ChoiceControl& background_ = Choice(backgrounds_.items);
};

}  // namespace

void CmdMargins(Shell& shell) { MarginsDialog(shell).Run(); }

}  // namespace folivo
