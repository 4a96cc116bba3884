#pragma once

#include <array>
#include <cstdint>

namespace folivo {

// What a key, a tap or a stroke can be bound to. The numbers are stored in the settings file.
enum class ActionCode : uint8_t {
  Default = 0,  // an application button keeps its system function
  NoAction,
  NextPage,
  NextLine,
  PreviousPage,
  PreviousLine,
  OpenFile,
  Quit,
  Forward,
  Back,
  Find,
  FindNext,
  OpenBookmarks,
  AddBookmark,
  Quote,
  FullScreen,
  Rotate,
  NextProfile,
  FileInfo,
  FontLarger,
  FontSmaller,
  Bold,
  Italic,
  Smoothing,
  Justify,
  Hyphenation,
  LineSpacingUp,
  LineSpacingDown,
  StatusLine,
  GoToPage,
  GoToPercent,
  Contents,
  Autoscroll,
  SelectText,
  Translate,
  NextBookmark = 37,
  NextChapter,
  PreviousBookmark,
  PreviousChapter,
  RecentFiles,
  EditText,
  AddGlobalBookmark,
  OpenGlobalBookmarks,
  ClockUnderText,
  Rotate90,
  Rotate180,
  Rotate270,
  GoToBegin,
  GoToEnd,
  DeleteFile,
  CustomLink1,
  CustomLink2,
  CustomLink3,
  CustomLink4,
  CustomLink5,
  CustomLink6,
  CustomLink7,
  NextFont,
  PreviousFont,
  QuickQuote,
  CopyToClipboard,
  PreviousProfile,
  SetMarker,
  NextMarker,
  PreviousMarker,
};
static_assert(static_cast<int>(ActionCode::Translate) == 34 &&
              static_cast<int>(ActionCode::PreviousMarker) == 66);

// What the pen did, as SettingsRecord::tapBindings names it.
enum class TapCode : uint16_t {
  Zone1 = 7,
  Zone2,
  Zone3,
  Zone4,
  Zone5,
  Zone6,
  Zone7,
  Zone8,
  Zone9,
  Time = 32,
  Battery,
  FileName,
  Page,
  Percent,
  ProfileNumber,
  RunningHeader,
  StrokeDown = 48,
  StrokeUp,
  StrokeRight,
  StrokeLeft,
};

struct KeyBinding {
  uint8_t flags = 0;  // stored, but read by nothing
  uint8_t spare1 = 0;
  uint16_t code = 0;  // a virtual key or a TapCode; 0 in an empty entry
  ActionCode action = ActionCode::Default;
  uint8_t spare2 = 0;

  bool operator==(const KeyBinding&) const = default;
};
static_assert(sizeof(KeyBinding) == 6);

// The first entry whose code matches wins.
using BindingTable = std::array<KeyBinding, 48>;

}  // namespace folivo
