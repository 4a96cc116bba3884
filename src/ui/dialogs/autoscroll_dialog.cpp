/*
 * Edits the autoscroll settings in rows bound to them, except for the period. That is a plain text
 * field, filled by Layout, checked on OK and written only when it passes.
 */
#include "ui/dialogs/autoscroll_dialog.h"

#include "base/format.h"
#include "ui/dialog.h"

namespace folivo {
namespace {

constexpr int kMinPeriod = 1, kMaxPeriod = 300, kMaxLineWidth = 20;
constexpr int kPeriodDigits = 6;

constexpr TextView kKinds[] = {UiText::Smooth, UiText::Wave, UiText::FadingWave, UiText::LineWave,
                               UiText::PageFlipper};

class AutoscrollDialog : public Dialog {
 public:
  explicit AutoscrollDialog(Shell& shell) : Dialog(shell, UiText::Autoscroll) {}

 private:
  void Layout() override {
    Row(Label(UiText::AutoscrollKind));
    Row(Choice(kKinds, Bind(settings.autoscrollKind)));
    BlockGap();
    Row(Label(UiText::AutoscrollLineWidth),
        NumberChoice(1, kMaxLineWidth, Bind(settings.autoscrollLineWidth)));
    BlockGap();
    Row(Label(UiText::AutoscrollPeriod), period_);
    Gap();
    Row(CheckBox(UiText::KeepBacklight, Bind(settings.autoscrollBacklight)));
    Gap();
    Row(CheckBox(UiText::ToFullScreen, Bind(settings.autoscrollFullScreen)));
    period_.SetText(Format(u"%d", settings.autoscrollPeriod));
  }

  // A refused period leaves every row unwritten.
  void OnOk() override {
    // A text without a number counts as 0, which the range check refuses just as it does 301; 1
    // and 300 pass.
    const int period = LeadingNumber(period_.GetText()).value_or(0);
    if (period < kMinPeriod || period > kMaxPeriod) return Refuse(period_);
    Accept();
    // Written by hand because period_ has no binding, so the Store within Accept leaves it out.
    settings.autoscrollPeriod = period;
  }

  EditControl& period_ = LineEdit({.maxLength = kPeriodDigits, .digitsOnly = true});
};

}  // namespace

void CmdAutoscroll(Shell& shell) { AutoscrollDialog(shell).Run(); }

}  // namespace folivo
