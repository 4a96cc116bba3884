#pragma once

#include "base/geometry.h"
#include "state/settings_record.h"

namespace folivo {

// A copy of all that decides how text is set, so that layout may run beside the interface thread.
struct LayoutSettings {
  ProfileRecord profile;
  DisplayBlock display;
  TextStyleWord firstLetterStyle;
  TextStyleWord clockStyle;
  bool keepOneLine = false;

  int screenClass = 1;
  Size window;                 // not turned with the page
  Size textArea;               // inside the margins; the fonts do not depend on it
  Colour background = kWhite;  // after the colour mode

  // The first five fields; the view supplies the others.
  void CopyFrom(const SettingsRecord& settings) {
    profile = settings.Profile();
    display = settings;
    firstLetterStyle = settings.Style(TextElement::FirstLetter);
    clockStyle = settings.Style(TextElement::ClockUnderText);
    keepOneLine = settings.keepOneLine != 0;
  }

  [[nodiscard]] bool TwoColumns() const { return profile.flags.Get<bool>(ProfileFlags::twoColumns); }
  [[nodiscard]] int LineSpacing() const {
    return profile.Font(FontRole::Main).metrics.Get(FontMetricsWord::lineSpacing);
  }

  // What each of two columns leaves free on its side of the middle.
  [[nodiscard]] int ColumnGap() const {
    constexpr int kMinColumnGap = 7;
    const int margin = profile.margins.Get(Margins::right.value);
    const bool percent = profile.margins.Get<bool>(Margins::right.percent);
    return std::max(percent ? margin * window.width / 100 : margin, kMinColumnGap);
  }
  [[nodiscard]] int ColumnWidth() const {
    return TwoColumns() ? textArea.width / 2 - ColumnGap() : textArea.width;
  }
  // From the text area's left edge.
  [[nodiscard]] int RightColumnLeft() const { return textArea.width / 2 + ColumnGap(); }

  bool operator==(const LayoutSettings&) const = default;
};

}  // namespace folivo
