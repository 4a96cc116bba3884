#include "state/settings_validation.h"

#include <algorithm>

#include "state/code_page_choices.h"
#include "state/settings_defaults.h"

namespace folivo {
namespace {

template <typename Value>
struct Range {
  Value lowest;
  Value highest;
  Value otherwise;
};

template <typename Value>
void Limit(Value& value, std::type_identity_t<Range<Value>> range) {
  if (value < range.lowest || value > range.highest) value = range.otherwise;
}

template <typename Value = int>
void Limit(BitWord& word, const auto& field, std::type_identity_t<Range<Value>> range) {
  Value value = word.Get<Value>(field);
  Limit(value, range);
  word.Set(field, value);
}

void MakeZeroOrOne(std::initializer_list<uint32_t*> flags) {
  for (uint32_t* flag : flags) *flag = *flag != 0;
}

template <size_t Units>
void Terminate(FixedText<Units>& text, TextView otherwise) {
  if (!text.IsTerminated()) text.Assign(otherwise);
}

void ValidateFont(FontSlot& font) {
  constexpr int kSpacing = FontSlot::kMaxLineSpacing;
  Limit(font.metrics, FontMetricsWord::size, {FontSlot::kMinSize, FontSlot::kMaxSize, 14});
  Limit(font.metrics, FontMetricsWord::width, {-FontSlot::kMaxWidth, FontSlot::kMaxWidth, 0});
  Limit(font.metrics, FontMetricsWord::lineSpacing, {-kSpacing, kSpacing, FontSlot::kDefaultLineSpacing});
  Terminate(font.face, u"VERDANA");
}

void ValidateDisplay(SettingsRecord& s, const SettingsRecord& defaults) {
  constexpr Rotation kRotations[] = {Rotation::None, Rotation::By90, Rotation::By180, Rotation::By270};
  MakeZeroOrOne(
      {&s.statusLineShown[0], &s.statusLineShown[1], &s.progressLineShown[0], &s.progressLineShown[1]});
  Limit(s.profileCount, {2, kMaxProfiles, defaults.profileCount});
  Limit(s.profileWord, ProfileWord::currentProfile, {0, s.profileCount - 1, 0});
  if (std::ranges::count(kRotations, s.rotation) == 0) s.rotation = Rotation::None;
  Limit(s.boldWeight, {0, 9, defaults.boldWeight});
  Limit(s.normalWeight, {0, 9, defaults.normalWeight});
  Limit(s.displayFlags, DisplayFlags::progressThickness, {2, 6, 2});
  Limit<ProgressPlace>(s.displayFlags, DisplayFlags::progressPlace,
                       {ProgressPlace::Bottom, ProgressPlace::InStatusLine, ProgressPlace::Bottom});
}

void ValidateOptions(SettingsRecord& s, const SettingsRecord& defaults) {
  s.reducedMode = 0;
  MakeZeroOrOne({&s.logWords, &s.rotateDPad, &s.keyboardHook, &s.startFullScreen, &s.reservedFlag,
                 &s.keepOneLine, &s.autoscrollBacklight, &s.autoscrollFullScreen});
  Limit(s.tapZoneCount, {0, 2, defaults.tapZoneCount});
  Limit(s.positionSaveMinutes, {0, 60, defaults.positionSaveMinutes});
  Limit(s.dictionaryKind, {DictionaryKind::None, DictionaryKind::Plugin, defaults.dictionaryKind});
  Limit(s.selectionAction, {SelectionAction::Copy, SelectionAction::Edit, defaults.selectionAction});
  Limit(s.tapMode, {TapMode::TapZones, TapMode::Nothing, defaults.tapMode});
  Limit(s.pageShift, {9, 12, defaults.pageShift});
  Limit(s.keyFlags, KeyFlags::debounce, {0, 6, defaults.keyFlags.Get(KeyFlags::debounce)});
  Limit(s.autoscrollPeriod, {1, 300, defaults.autoscrollPeriod});
  Limit(s.autoscrollKind, {AutoscrollKind::Smooth, AutoscrollKind::PageFlipper, defaults.autoscrollKind});
  Limit(s.autoscrollLineWidth, {1, 20, defaults.autoscrollLineWidth});
  if (s.powerFlags.Get(PowerFlags::keepBacklight) > 4) s.powerFlags = {};
  Terminate(s.hyphenationFile, kNoFile);
}

void ValidateCodePages(SettingsRecord& s) {
  constexpr size_t kFromAutoOn = 0;
  s.defaultCodePage = ChooseCodePage(s.defaultCodePage);
  s.outputCodePage = ChooseCodePage(s.outputCodePage, kFromAutoOn);
  s.reservedCodePage = ChooseCodePage(s.reservedCodePage);
}

}  // namespace

void ValidateSettings(SettingsRecord& settings) {
  const SettingsRecord defaults = DefaultSettings();
  ValidateOptions(settings, defaults);
  ValidateCodePages(settings);
  ValidateDisplay(settings, defaults);
  for (ProfileRecord& profile : settings.profiles) ValidateProfile(profile);
}

void ValidateProfile(ProfileRecord& profile) {
  for (FontSlot& font : profile.fonts) ValidateFont(font);
  Terminate(profile.backgroundName, u"");
  for (const auto& side : {Margins::left, Margins::right}) {
    Limit(profile.margins, side.value, {0, Margins::kMax, Margins::kDefault});
  }
  for (const auto& side : {Margins::top, Margins::bottom}) {
    Limit(profile.margins, side.value, {Margins::kMinVertical, Margins::kMax, Margins::kDefault});
  }
}

}  // namespace folivo
