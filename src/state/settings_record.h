#pragma once

#include "base/bytes.h"
#include "state/display_block.h"
#include "state/format_code.h"
#include "state/key_binding.h"
#include "state/profile_record.h"
#include "state/text_style_word.h"

namespace folivo {

inline constexpr int kMaxProfiles = 8;

enum class DictionaryKind : int32_t { None, Dict, Clipboard, Lingvo, ClipboardAndShortcut, Plugin };
enum class TapMode : int32_t { TapZones, Dictionary, SelectText, Nothing };
enum class SortMode { Default, Name, Size, Date };
enum class SelectionAction : int32_t {
  Copy,
  SaveQuote,
  AddBookmark,
  AddGlobalBookmark,
  ViewSource,
  CallMenu,
  Translate,
  Edit,
};
enum class AutoscrollKind : int32_t { Smooth, Wave, FadingWave, LineWave, PageFlipper };

struct MenuBarFlags : BitWord {
  static constexpr BitField graphicMenu{0};
  [[nodiscard]] static constexpr BitField ButtonShown(unsigned toolbarRow) { return {toolbarRow + 1}; }
};

struct InputFlags : BitWord {
  static constexpr BitField linksByKeysOnly{24}, dragScrolling{25}, wheelByLines{26};
  static constexpr BitField menuBarInFullScreen{30}, largeToolbar{31};
};

struct PowerFlags : BitWord {
  static constexpr BitField keepBacklight{0, 8}, forceBacklight{8}, desktopWhenIdle{9};
};

struct BrowserFlags : BitWord {
  static constexpr BitField showAllFiles{0};
  static constexpr BitField sortMode{1, 3};  // SortMode
};

struct QuoteFlags : BitWord {
  static constexpr BitField filePerBook{0};
};

struct KeyFlags : BitWord {
  static constexpr BitField debounce{0, 16}, escapeQuits{16};
};

struct ListFlags : BitWord {
  static constexpr BitField oneTapOpens{0}, horizontalScrolling{1}, bookmarkSetsMarker{2};
};

// The file begins with the profiles and the display block follows; as base classes they keep that
// order while their fields stay fields of the record.
struct ProfileBlock {
  std::array<ProfileRecord, kMaxProfiles> profiles;

  bool operator==(const ProfileBlock&) const = default;
};

// Every setting of the program. The uint32_t fields that are not reserved hold 0 or 1.
struct SettingsRecord : ProfileBlock, DisplayBlock {
  std::array<ColourSet, kMaxProfiles> colourSets;
  DictionaryKind dictionaryKind{};
  uint32_t logWords = 0;
  TapMode tapMode{};
  int32_t profileCount = 0;
  uint32_t startFullScreen = 0;
  uint32_t reservedFlag = 0;
  MenuBarFlags menuBarFlags;
  std::array<uint32_t, 2> reservedMenu{};
  InputFlags inputFlags;
  PowerFlags powerFlags;
  BrowserFlags browserFlags;
  uint32_t keepOneLine = 0;
  int32_t pageShift = 0;  // a numbered page is 2^pageShift positions
  FixedText<32> hyphenationFile;
  QuoteFlags quoteFlags;
  SelectionAction selectionAction{};
  uint32_t rotateDPad = 0;
  uint32_t keyboardHook = 0;
  KeyFlags keyFlags;
  int32_t defaultCodePage = 0;
  int32_t outputCodePage = 0;  // of quotes and the look-up log; -1 for the book's own
  int32_t reservedCodePage = 0;
  std::array<uint32_t, 2> reservedCodePages{};
  int32_t autoscrollPeriod = 0;  // milliseconds
  AutoscrollKind autoscrollKind{};
  uint32_t autoscrollBacklight = 0;
  int32_t autoscrollLineWidth = 0;
  uint32_t autoscrollFullScreen = 0;
  TextStyleWord baseStyle;
  std::array<TextStyleWord, kTextElementCount> textStyles;
  ListFlags listFlags;
  int32_t tapZoneCount = 0;  // 0, 1 or 2 for 3, 6 or 9 zones
  uint32_t reducedMode = 0;
  BindingTable keyBindings;
  BindingTable tapBindings;
  int32_t positionSaveMinutes = 0;
  uint32_t findFromStart = 0;
  FixedText<40> findText;
  std::array<FormatCode, 32> formatOptions;  // the first entry with a format wins; 0 ends the list

  [[nodiscard]] int ProfileNumber() const {
    return profileWord.Get(ProfileWord::currentProfile) % kMaxProfiles;
  }
  [[nodiscard]] ProfileRecord& Profile() { return profiles[ProfileNumber()]; }
  [[nodiscard]] const ProfileRecord& Profile() const { return profiles[ProfileNumber()]; }
  [[nodiscard]] ColourSet& Colours() { return colourSets[ProfileNumber()]; }
  [[nodiscard]] const ColourSet& Colours() const { return colourSets[ProfileNumber()]; }
  [[nodiscard]] TextStyleWord& Style(TextElement element) { return textStyles[static_cast<size_t>(element)]; }
  [[nodiscard]] TextStyleWord Style(TextElement element) const {
    return textStyles[static_cast<size_t>(element)];
  }
  // The format's entry of formatOptions; null when it has none.
  [[nodiscard]] FormatCode* RememberedFormat(BookFormat kind) {
    for (FormatCode& entry : formatOptions) {
      if (entry.Kind() == BookFormat::None) break;
      if (entry.Kind() == kind) return &entry;
    }
    return nullptr;
  }

  bool operator==(const SettingsRecord&) const = default;
};
static_assert(sizeof(SettingsRecord) == 7052 && StoredRecord<SettingsRecord>,
              "the settings file holds this record as it is");

}  // namespace folivo
