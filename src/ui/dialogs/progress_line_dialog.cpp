/*
 * Shows the options of the reading-progress line in a dialog of rows whose controls are bound
 * straight to the settings. The thickness needs a conversion between stored pixels and list items,
 * which ThicknessOf wraps around the plain binding. The command does nothing while no book is
 * open.
 */
#include "ui/dialogs/progress_line_dialog.h"

#include "ui/dialog.h"

namespace folivo {
namespace {

// Three items, which kMaxItem in ThicknessOf must match: a fourth thickness needs a larger bound
// there.
constexpr TextView kThicknesses[] = {UiText::Thin, UiText::Medium, UiText::Thick};
// The item number itself is stored in progressPlace, so a new order would change the meaning of
// saved settings.
constexpr TextView kPlaces[] = {UiText::AtBottom, UiText::Right, UiText::InStatusLine};

// In pixels; an odd one shows the item below it, and one that is no item shows the thinnest.
Binding ThicknessOf(DisplayFlags& flags) {
  constexpr int kPixelsPerItem = 2, kMaxItem = 2;
  const Binding pixels = Bind(flags, DisplayFlags::progressThickness);
  // A stored 5 gives 5 / 2 - 1 = 1, Medium; 0 gives -1 and 8 gives 3, and both show item 0. The
  // lambdas copy the getter and setter because the local binding is gone when they run.
  return {[get = pixels.get] {
            const int item = get() / kPixelsPerItem - 1;
            return item >= 0 && item <= kMaxItem ? item : 0;
          },
          [set = pixels.set](int item) { set((item + 1) * kPixelsPerItem); }};
}

class ProgressLineDialog : public Dialog {
 public:
  explicit ProgressLineDialog(Shell& shell) : Dialog(shell, UiText::ProgressLine) {}

 private:
  void Layout() override {
    DisplayFlags& flags = settings.displayFlags;
    Row(CheckBox(UiText::InWindow, Bind(settings.progressLineShown[0])));
    Row(CheckBox(UiText::InFullScreen, Bind(settings.progressLineShown[1])));
    Gap();
    Row(Label(UiText::Size), Choice(kThicknesses, ThicknessOf(flags)));
    Gap();
    Row(CheckBox(UiText::BatteryIndicator, Bind(settings.statusItems, StatusItems::batteryMark)));
    Row(CheckBox(UiText::BookmarkTicks, Bind(settings.statusItems, StatusItems::bookmarkTicks)));
    Row(CheckBox(UiText::ContentsTicks, Bind(settings.statusItems, StatusItems::contentsTicks)));
    Gap();
    Row(Label(UiText::Show), Choice(kPlaces, Bind(flags, DisplayFlags::progressPlace), {.dropDownRows = 4}));
    Gap();
    Row(CheckBox(UiText::ToTheEdge, Bind(flags, DisplayFlags::progressToEdge)));
  }
};

}  // namespace

void CmdProgressLine(Shell& shell) {
  if (!shell.IsBookOpen()) return;
  ProgressLineDialog(shell).Run();
}

}  // namespace folivo
