#include "state/settings_defaults.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/keys.h"

namespace folivo {
namespace {

template <typename Word>
constexpr Word WithFlags(std::initializer_list<BitField> flags) {
  Word word;
  for (const BitField flag : flags) word.Set(flag, true);
  return word;
}

FontSlot DefaultFont(TextView face, int size, bool italic) {
  FontSlot font;
  font.face.Assign(face);
  font.metrics.Set(FontMetricsWord::size, std::min(size, FontSlot::kMaxSize));
  font.metrics.Set(FontMetricsWord::lineSpacing, FontSlot::kDefaultLineSpacing);
  font.metrics.Set(FontMetricsWord::italic, italic);
  font.metrics.Set(FontMetricsWord::italicCorrection, true);
  return font;
}

// Even profiles are light and odd ones dark; the upper four are in italics.
ProfileRecord DefaultProfile(int number, const DeviceDefaults& device) {
  constexpr BitField kUnusedInAll{3}, kUnusedInLight{8};
  const bool light = number % 2 == 0;
  const bool italic = number >= kMaxProfiles / 2;
  const int size = device.systemFontHeight;

  ProfileRecord profile;
  profile.flags =
      WithFlags<ProfileFlags>({ProfileFlags::clearType, ProfileFlags::highlightFirstLetter, kUnusedInAll});
  for (const BitField flag : {ProfileFlags::clockUnderText, ProfileFlags::pngTransparency, kUnusedInLight}) {
    profile.flags.Set(flag, light);
  }
  for (const auto& side : {Margins::left, Margins::top, Margins::right, Margins::bottom}) {
    profile.margins.Set(side.value, Margins::kDefault);
  }
  profile.backgroundName.Assign(kNoFile);
  profile.fonts = {
      DefaultFont(device.systemFontFace, size, italic),
      DefaultFont(u"Courier", size, italic),
      DefaultFont(u"Tahoma", size, italic),
      DefaultFont(u"Comic Sans MS", size, italic),
      DefaultFont(u"MS Sans Serif", size, italic),
      DefaultFont(u"Georgia", size, italic),
      DefaultFont(device.systemFontFace, size - 1, italic),
      DefaultFont(u"Arial", size * 3 / 4, italic),
  };
  return profile;
}

void SetDefaultColours(SettingsRecord& settings) {
  constexpr struct {
    ColourRole role;
    Colour light, dark;
  } kColours[] = {
      {ColourRole::Text, {0x000000}, {0xBBFFC5}},
      {ColourRole::Background, {0xF7F7F7}, {0x000000}},
      {ColourRole::ClockUnderText, {0xFFEAEA}, {0x101000}},
      {ColourRole::StatusLine, {0x202020}, {0x808080}},
      {ColourRole::Titles, {0x008020}, {0xE8D0F0}},
      {ColourRole::Links, {0xFF0000}, {0xFF8080}},
      {ColourRole::RunningHeader, {0x202020}, {0x808080}},
      {ColourRole::Selection, {0x8000FF}, {0x80F0FF}},
      {ColourRole::BookmarkTicks, {0xFF0000}, {0xFF0000}},
      {ColourRole::ContentsTicks, {0x0000BE}, {0x0000BE}},
      {ColourRole::ProgressLine, {0x440752}, {0x90FF00}},
      {ColourRole::AutoscrollLine, {0xFFFF00}, {0xFFFF00}},
      {ColourRole::Marker, {0x61A574}, {0x61A574}},
      {ColourRole::User1, {0x8B8949}, {0x8B8949}},
      {ColourRole::User2, {0x9EC15E}, {0x9EC15E}},
      {ColourRole::User3, {0x2040AA}, {0x2040AA}},
      {ColourRole::User4, {0x8C4679}, {0x8C4679}},
      {ColourRole::User5, {0xA92966}, {0xA92966}},
      {ColourRole::User6, {0x5F0E53}, {0x5F0EA3}},
  };
  for (int i = 0; i < kMaxProfiles; ++i) {
    for (const auto& row : kColours) settings.colourSets[i][row.role] = i % 2 == 0 ? row.light : row.dark;
  }
}

void SetDefaultDisplay(DisplayBlock& display, int screenWidth) {
  using Item = StatusItems;
  display.statusItems = WithFlags<Item>({Item::time, Item::battery, Item::percent, Item::pages,
                                         Item::autoscrollPeriod, Item::title, Item::batteryMark,
                                         Item::percentAtLeft, Item::pagesAtLeft, Item::profileNumber});
  using Flag = DisplayFlags;
  Flag& flags = display.displayFlags;
  flags = WithFlags<Flag>({Flag::justify, Flag::hyphenation, Flag::verticalAlignment, Flag::menuOnTap});
  flags.Set(Flag::progressThickness, std::clamp(screenWidth / 120, 2, 6) / 2 * 2);
  flags.Set(Flag::progressPlace, ProgressPlace::InStatusLine);
  flags.Set(Flag::customIndent1, 3);
  flags.Set(Flag::customIndent2, 5);

  display.statusLineShown = {1, 0};
  display.progressLineShown = {1, 1};
  display.headerShown = {1, 0};
  display.profileWord.Set(ProfileWord::firstLineIndent, 4);
  display.normalWeight = 4;
  display.boldWeight = 7;
}

void SetDefaultOptions(SettingsRecord& settings) {
  // Open, back, contents, select, translate, autoscroll, next profile and rotate.
  for (const unsigned toolbarRow : {0, 4, 6, 7, 8, 10, 11, 12}) {
    settings.menuBarFlags.Set(MenuBarFlags::ButtonShown(toolbarRow), true);
  }
  settings.profileCount = 2;
  settings.pageShift = 10;
  settings.hyphenationFile.Assign(u"Russian_1251_hyphen_(Qeth).pdb");
  settings.rotateDPad = 1;
  settings.keyFlags.Set(KeyFlags::debounce, 1);
  settings.defaultCodePage = AnsiCodePage() < kCodePageUtf7 ? AnsiCodePage() : kCodePageLatin;
  settings.outputCodePage = settings.reservedCodePage = settings.defaultCodePage;
  settings.autoscrollPeriod = 30;
  settings.autoscrollKind = AutoscrollKind::Wave;
  settings.autoscrollBacklight = 1;
  settings.autoscrollLineWidth = 7;
  settings.listFlags.Set(ListFlags::bookmarkSetsMarker, true);
  settings.positionSaveMinutes = 5;
  settings.findFromStart = 1;
}

void SetDefaultStyles(SettingsRecord& settings) {
  constexpr std::pair<TextElement, uint32_t> kStyles[] = {
      {TextElement::Title, 0x1B6E0210},           // centred, +3, bold, shadow, titles colour, user font 2
      {TextElement::Subtitle, 0x136E0210},        // the same at +1
      {TextElement::Annotation, 0x06A901AC},      // right, -2, italic, shadow, user colour 1, user font 4
      {TextElement::Epigraph, 0x06850080},        // right, -2, italic, user colour 2
      {TextElement::TextAuthor, 0x06820000},      // right, -2, bold
      {TextElement::Cite, 0x00F80020},            // indented on both sides, shadow, monospace
      {TextElement::Announcement, 0x03600000},    // centred, indented on both sides
      {TextElement::Poem, 0x01010000},            // left, italic
      {TextElement::Code, 0x09080000},            // left, -1, monospace
      {TextElement::ClockUnderText, 0x000A000C},  // bold, monospace
      {TextElement::FirstLetter, 0x1C0F00FC},     // +4, bold italic, shadow, user colour 6, user font 2
      {TextElement::Italic, 0x00050040},          // user colour 4
      {TextElement::Bold, 0x000200C0},            // user colour 5
      {TextElement::BoldItalic, 0x000700C0},      // user colour 6
  };
  for (const auto& [element, bits] : kStyles) settings.Style(element).bits = bits;
  settings.baseStyle = WithFlags<TextStyleWord>(
      {TextStyleWord::baseText, TextStyleWord::firstLineIndent, TextStyleWord::allowHyphenation});
}

void SetDefaultFormatOptions(SettingsRecord& settings) {
  using enum BookFormat;
  constexpr auto Of = FormatCode::Of;
  constexpr uint8_t kOption1 = FormatCode::option1.Mask(), kOption2 = FormatCode::option2.Mask();
  settings.formatOptions = {Of(PlainText, 0),   Of(Word, 0),       Of(Tcr, kOption1), Of(Html, 0),
                            Of(Rtf, 0),         Of(Fb2, kOption2), Of(Docx, 0),       Of(Odt, 0),
                            Of(ChmContents, 0), Of(PlainText, 0),  Of(Picture, 0),    Of(AbiWord, 0)};
}

constexpr KeyBinding Bind(auto code, ActionCode action, uint8_t flags = 0) {
  return {.flags = flags, .code = static_cast<uint16_t>(code), .action = action};
}

BindingTable DefaultKeyBindings() {
  using enum ActionCode;
  constexpr uint8_t kHardware = 8;
  BindingTable table = {
      Bind('1', StatusLine),
      Bind('2', Rotate),
      Bind('3', NextProfile),
      Bind('4', FontLarger),
      Bind('5', FontSmaller),
      Bind('6', Bold),
      Bind('7', FileInfo),
      Bind('8', Translate),
      Bind('9', Back),
      Bind('0', NextPage),
      Bind(Key::F8, LineSpacingUp, kHardware),
      Bind(Key::F9, LineSpacingDown, kHardware),
      Bind(Key::Left, PreviousLine, kHardware),
      Bind(Key::Up, PreviousPage, kHardware),
      Bind(Key::Right, NextLine, kHardware),
      Bind(Key::Down, NextPage, kHardware),
      Bind(Key::F10, Autoscroll, kHardware),
      Bind(Key::VolumeUp, PreviousPage, kHardware),
      Bind(Key::VolumeDown, NextPage, kHardware),
      Bind(Key::PageUp, PreviousPage, kHardware),
      Bind(Key::PageDown, NextPage, kHardware),
  };
  auto unused = std::ranges::find(table, 0, &KeyBinding::code);
  for (Key key = Key::FirstApplicationButton; IsApplicationButton(key); key = key + 1) {
    *unused++ = Bind(key, Default, kHardware);
  }
  return table;
}

BindingTable DefaultTapBindings() {
  using enum ActionCode;
  return {
      Bind(TapCode::Zone1, PreviousPage),
      Bind(TapCode::Zone2, FullScreen),
      Bind(TapCode::Zone3, NextPage),
      Bind(TapCode::Zone4, NoAction),
      Bind(TapCode::Zone5, NoAction),
      Bind(TapCode::Zone6, NoAction),
      Bind(TapCode::Zone7, NoAction),
      Bind(TapCode::Zone8, NoAction),
      Bind(TapCode::Zone9, NoAction),
      Bind(TapCode::Time, Forward),
      Bind(TapCode::Battery, Back),
      Bind(TapCode::FileName, SelectText),
      Bind(TapCode::Page, GoToPage),
      Bind(TapCode::Percent, GoToPercent),
      Bind(TapCode::ProfileNumber, NextProfile),
      Bind(TapCode::RunningHeader, Find),
      Bind(TapCode::StrokeDown, FontSmaller),
      Bind(TapCode::StrokeUp, FontLarger),
      Bind(TapCode::StrokeRight, LineSpacingUp),
      Bind(TapCode::StrokeLeft, LineSpacingDown),
  };
}

}  // namespace

SettingsRecord DefaultSettings(const DeviceDefaults& device) {
  SettingsRecord settings{};
  for (int i = 0; i < kMaxProfiles; ++i) settings.profiles[i] = DefaultProfile(i, device);
  SetDefaultColours(settings);
  SetDefaultDisplay(settings, device.screenWidth);
  SetDefaultOptions(settings);
  SetDefaultStyles(settings);
  SetDefaultFormatOptions(settings);
  settings.keyBindings = DefaultKeyBindings();
  settings.tapBindings = DefaultTapBindings();
  return settings;
}

}  // namespace folivo
