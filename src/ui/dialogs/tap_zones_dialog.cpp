/*
 * Edits what taps and strokes do on a Pocket PC. The simple options are bound to the settings, but
 * the actions are edited in a copy of the binding table, which OnOk writes back. One choice picks
 * the entry and the other shows and changes its action; callbacks keep the two in step. All of
 * this rests on item i of the zone list being entry i of the table.
 */
#include "ui/dialogs/tap_zones_dialog.h"

#include <algorithm>

#include "base/format.h"
#include "ui/dialog.h"
#include "ui/dialogs/action_names.h"

namespace folivo {
namespace {

constexpr TextView kTapModes[] = {UiText::TapZones, UiText::Dictionary, UiText::SelectText,
                                  UiText::NoReaction};
constexpr TextView kZoneCounts[] = {u"3", u"6", u"9"};

struct TapName {
  TapCode code;
  TextView name;
};

// Names for the codes outside the Zone1 to Zone9 range; ZoneName computes the names of the zones
// themselves.
constexpr TapName kTapNames[] = {
    {TapCode::Time, UiText::TapOnTime},
    {TapCode::Battery, UiText::TapOnBattery},
    {TapCode::FileName, UiText::TapOnFileName},
    {TapCode::Page, UiText::TapOnPage},
    {TapCode::Percent, UiText::TapOnPercent},
    {TapCode::ProfileNumber, UiText::TapOnProfile},
    {TapCode::RunningHeader, UiText::TapOnCatchword},
    {TapCode::StrokeDown, UiText::StrokeUpDown},
    {TapCode::StrokeUp, UiText::StrokeDownUp},
    {TapCode::StrokeRight, UiText::StrokeLeftRight},
    {TapCode::StrokeLeft, UiText::StrokeRightLeft},
};

std::optional<Text> ZoneName(uint16_t code) {
  // Reckoned in int, so that a code below Zone1 comes out negative instead of wrapping round.
  // Zone1 gives 0 and is shown as 1.
  const auto zone = static_cast<int>(code) - static_cast<int>(TapCode::Zone1);
  if (zone >= 0 && code <= static_cast<uint16_t>(TapCode::Zone9))
    return Format(UiText::TapZoneFormat, zone + 1);
  const auto* found = std::ranges::find(kTapNames, static_cast<TapCode>(code), &TapName::code);
  // An unknown code has no name, and that ends the list in ZoneNames.
  if (found == std::end(kTapNames)) return std::nullopt;
  return Text(found->name);
}

class TapZonesDialog : public Dialog {
 public:
  explicit TapZonesDialog(Shell& shell) : Dialog(shell, UiText::Taps) {}

 private:
  void Layout() override {
    InputFlags& input = settings.inputFlags;
    Row(Label(UiText::Taps), Choice(kTapModes, Bind(settings.tapMode), {.dropDownRows = 5}));
    BlockGap();
    // The box is not inverted: checking it sets dragScrolling.
    Row(CheckBox(UiText::DisableStrokes, Bind(input, InputFlags::dragScrolling)));
    BlockGap();
    Row(CheckBox(UiText::LinksByKeysOnly, Bind(input, InputFlags::linksByKeysOnly)));
    BlockGap();
    Row(CheckBox(UiText::UseMenu, Bind(settings.displayFlags, DisplayFlags::menuOnTap)));
    BlockGap();
    // The setting holds the item, not the count: 1 stands for 6 zones.
    Row(Label(UiText::ZoneCount), Choice(kZoneCounts, Bind(settings.tapZoneCount), {.dropDownRows = 5}));
    BlockGap();
    Row(Label(UiText::TapZones), zones_);
    BlockGap();
    Row(Label(UiText::Action));
    Row(action_);

    zones_.onChange = [this] { ShowZoneAction(); };
    action_.onChange = [this] {
      // The codes run parallel to the names in the choice, so the item indexes them directly;
      // ItemOf goes the other way. The change stays in the copy until OK.
      if (zones_.Value() >= 0) bindings_[zones_.Value()].action = ActionNames().codes[action_.Value()];
    };
    zones_.SetValue(0);
    // Called outright, so that the first action is shown whether or not SetValue calls onChange.
    ShowZoneAction();
    // A damaged table may list no entry at all, and then there is nothing to bind.
    action_.SetEnabled(zones_.Value() >= 0);
  }

  void ShowZoneAction() {
    if (zones_.Value() >= 0) action_.SetValue(ActionNames().ItemOf(bindings_[zones_.Value()].action));
  }

  // The list ends before the first entry that names nothing, which is normally the first empty one.
  [[nodiscard]] Items ZoneNames() const {
    Items names;
    for (const KeyBinding& binding : bindings_) {
      const auto name = ZoneName(binding.code);
      // Stops rather than skips: leaving out an entry in the middle would shift the later items
      // away from their entries, and an action would be bound to the wrong tap.
      if (!name) break;
      names.push_back(*name);
    }
    return names;
  }

  void OnOk() override {
    Accept();
    settings.tapBindings = bindings_;
  }

  // Must stay declared before zones_, whose initializer calls ZoneNames() and so reads this table.
  BindingTable bindings_ = settings.tapBindings;
  ChoiceControl& zones_ = Choice(ZoneNames());
  ChoiceControl& action_ = Choice(ActionNames().names);
};

}  // namespace

void CmdTapZones(Shell& shell) {
  // The pen is the Pocket PC's.
  if (!shell.IsPocketPc()) return;
  TapZonesDialog(shell).Run();
}

}  // namespace folivo
