/*
 * Edits a working copy of the current profile's colours, one element at a time, with samples drawn
 * below the controls. Choosing an element loads its colour into three part controls, and changing
 * a part writes the colour made from all three back to the copy and repaints. PartPrecision
 * converts between colours and control values, so that the controls offer only the shades the
 * screen keeps apart. Accepting stores the whole copy in the settings, and the command then
 * refreshes the reader view.
 */
#include "ui/dialogs/colours_dialog.h"

#include <algorithm>

#include "base/format.h"
#include "platform/window.h"
#include "ui/dialog.h"
#include "view/layout/font_cache.h"
#include "view/painting/labels.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

// In the order of ColourRole.
constexpr TextView kElementNames[kColourRoleCount] = {
    UiText::Text,
    UiText::Background,
    UiText::ClockUnderText,
    UiText::StatusLine,
    UiText::Titles,
    UiText::Links,
    UiText::RunningHeader,
    UiText::Selection,
    UiText::BookmarkTicksColour,
    UiText::ContentsTicksColour,
    UiText::ProgressLine,
    UiText::ScrollLine,
    UiText::MarkerColour,
    UiText::UserColour1,
    UiText::UserColour2,
    UiText::UserColour3,
    UiText::UserColour4,
    UiText::UserColour5,
    UiText::UserColour6,
};

constexpr int kPartCount = 3;  // red, green and blue, from the lowest byte up

// A screen of fewer than 32 bits keeps 5 bits of red, 6 of green and 5 of blue, and the dialog offers
// no more than it shows.
struct PartPrecision {
  // Low bits of each 8-bit part that the controls leave out, indexed like the parts.
  std::array<int, kPartCount> droppedBits;

  [[nodiscard]] static PartPrecision OfDepth(int colourDepth) {
    return colourDepth == 32 ? PartPrecision{{0, 0, 0}} : PartPrecision{{3, 2, 3}};
  }
  // Dropping 3 bits leaves 0 to 31, dropping 2 leaves 0 to 63, and dropping none leaves 0 to 255.
  [[nodiscard]] int Maximum(int part) const { return 0xFF >> droppedBits[part]; }
  // One shift brings the part down to bit 0 and loses its dropped bits; the mask then removes the
  // parts above it. With 2 bits dropped, a green byte of 135 yields 33.
  [[nodiscard]] int ValueOf(Colour colour, int part) const {
    return static_cast<int>(colour.bgr >> (8 * part + droppedBits[part])) & Maximum(part);
  }
  // The reverse of ValueOf, except that dropped bits come back as zeros: green 33 becomes byte
  // 132, even if it was read from 135. Each value must be within Maximum, or it would spill into
  // the next part.
  [[nodiscard]] Colour Make(const std::array<int, kPartCount>& values) const {
    Colour colour;
    for (int part = 0; part < kPartCount; ++part)
      colour.bgr |= static_cast<uint32_t>(values[part]) << (8 * part + droppedBits[part]);
    return colour;
  }
  // The part as a byte, as the read-out and the lists show it.
  [[nodiscard]] int Shown(int value, int part) const { return value << droppedBits[part]; }
};

class ColoursDialog final : public Dialog {
 public:
  explicit ColoursDialog(Shell& shell) : Dialog(shell, UiText::ProfileColours) {
    // PreviewHeight and PaintSamples take their fonts from this cache, so it has to be configured
    // before Layout runs.
    fonts_.Configure(SampleLayout(shell));
  }

 private:
  void Layout() override {
    Row(element_);
    Gap();
    for (int part = 0; part < kPartCount; ++part) {
      Row(Label(kPartNames[part]), Share(3, *parts_[part]));
      Gap();
      parts_[part]->onChange = [this] { TakeParts(); };
    }
    if (readOut_) {
      Row(*readOut_);
      Gap();
    }
    preview_ = &Preview(PreviewHeight(), [this](Frame& frame) { PaintSamples(frame); });
    Row(*preview_);

    element_.onChange = [this] { ShowElement(); };
    ShowElement();
  }

  void OnOk() override {
    // The element in view is taken from the controls even if no part was touched, so its colour is
    // stored at the screen's precision.
    working_[element_.Value()] = FromParts();
    settings.Colours().colours = working_;
    Accept();
  }

  [[nodiscard]] Colour FromParts() const {
    std::array<int, kPartCount> values{};
    for (int part = 0; part < kPartCount; ++part) values[part] = parts_[part]->Value();
    return precision_.Make(values);
  }

  void ShowElement() {
    const Colour colour = working_[element_.Value()];
    for (int part = 0; part < kPartCount; ++part) parts_[part]->SetValue(precision_.ValueOf(colour, part));
    // The sliders stand for the colour from now on, cut to the screen's precision.
    if (readOut_) return TakeParts();
    // Without a read-out the working colour keeps its full value here, until a part is changed or
    // the dialog is accepted.
    Repaint();
  }

  // All three parts are read again whichever one changed, since the colour is rebuilt as a whole.
  void TakeParts() {
    working_[element_.Value()] = FromParts();
    if (readOut_) {
      const auto shown = [this](int part) { return precision_.Shown(parts_[part]->Value(), part); };
      readOut_->SetText(Format(UiText::ColourPartsFormat, shown(0), shown(1), shown(2)));
    }
    Repaint();
  }

  void Repaint() {
    // The pointer is null until Layout has built the preview.
    if (preview_) preview_->Repaint();
  }

  // Both kinds of control yield the part's reduced value: the slider directly, the list as an
  // index. With 3 bits dropped the list reads 0, 8, 16 and so on up to 248, and index 2 stands for
  // 16.
  ValueControl& MakePart(int part) {
    if (shell.IsPocketPc()) return Slider(precision_.Maximum(part));
    Items items;
    for (int value = 0; value <= precision_.Maximum(part); ++value)
      items.push_back(Format(u"%d", precision_.Shown(value, part)));
    return Choice(items);
  }

  // The fonts of the page as it would be drawn without turning, since the samples stand upright.
  [[nodiscard]] static LayoutSettings SampleLayout(const Shell& shell) {
    LayoutSettings layout;
    layout.CopyFrom(shell.settings);
    layout.profile.flags.Set(ProfileFlags::smoothingCorrection, 0);
    layout.screenClass = shell.readerView.ScreenClass();
    layout.window = shell.window.PageAreaSize();
    return layout;
  }

  // Room for three lines, each as high as the tallest of the status font, the body font and a
  // dialog row: heights of 14, 20 and 18 give 60. PaintSamples divides by 3 again to find its
  // middle line.
  [[nodiscard]] int PreviewHeight() {
    const int tallest = std::max(fonts_.StatusFont().Metrics().height, fonts_.BodyFont().height);
    return 3 * std::max(tallest, RowHeight());
  }

  [[nodiscard]] Colour Working(ColourRole role) const { return working_[static_cast<size_t>(role)]; }

  void PaintSamples(Frame& frame);

  static constexpr TextView kPartNames[kPartCount] = {UiText::Red, UiText::Green, UiText::Blue};

  // Must stay declared before parts_, because MakePart reads it while that array is initialised.
  const PartPrecision precision_ = PartPrecision::OfDepth(shell.readerView.ColourDepth());
  std::array<Colour, kColourRoleCount> working_ = settings.Colours().colours;
  FontCache fonts_{shell.fonts};

  ChoiceControl& element_ = Choice(kElementNames);
  const std::array<ValueControl*, kPartCount> parts_{&MakePart(0), &MakePart(1), &MakePart(2)};
  // Null except on a Pocket PC, where sliders show no numbers of their own; the lists used
  // elsewhere already name the byte values.
  LabelControl* readOut_ = shell.IsPocketPc() ? &InfoLine() : nullptr;
  PreviewControl* preview_ = nullptr;
};

// Paints from back to front: the background, the clock if the profile has it under the text, a
// sample of the chosen element at the top, the status line at the bottom and a row of words
// between them. Colours come from working_, so unsaved changes show at once.
void ColoursDialog::PaintSamples(Frame& frame) {
  Canvas canvas(frame);
  Rect area = frame.Bounds();
  canvas.Fill(area, Working(ColourRole::Background));
  if (shell.readerView.ProfileCopy().flags.Get<bool>(ProfileFlags::clockUnderText))
    DrawCentred(canvas, fonts_.ClockFont(), area, UiText::ClockSample, Working(ColourRole::ClockUnderText));
  constexpr int kInset = 2;
  area = {area.left + kInset, area.top + kInset, area.right - kInset, area.bottom - kInset};

  const StyleFont& body = fonts_.BodyFont();
  const Font& text = *body.font;
  const Font& status = fonts_.StatusFont();
  const auto element = static_cast<ColourRole>(element_.Value());
  const TextView name = kElementNames[static_cast<size_t>(element)];
  switch (element) {
    // A marker is seen only behind text, so its sample is a filled box of the word's size with the
    // word drawn over it.
    case ColourRole::Marker: {
      const int width = text.Width(UiText::Text);
      const Point corner{area.left + (area.Width() - width) / 2, area.top};
      canvas.Fill(Rect::At(corner, {width, body.height}), Working(ColourRole::Marker));
      text.Draw(canvas, corner, UiText::Text, Working(ColourRole::Text));
      break;
    }
    case ColourRole::RunningHeader:
      DrawLabel(canvas, status, area, LabelPlace::Right, name, Working(element));
      break;
    // These four have their colours shown by other parts of the preview, so the top line is just a
    // word in the text colour.
    case ColourRole::Text:
    case ColourRole::Background:
    case ColourRole::ClockUnderText:
    case ColourRole::StatusLine:
      DrawLabel(canvas, text, area, LabelPlace::Centre, UiText::Text, Working(ColourRole::Text));
      break;
    default:
      DrawLabel(canvas, text, area, LabelPlace::Centre, name, Working(element));
  }
  const Rect lastLine{area.left, area.bottom - status.Metrics().height, area.right, area.bottom};
  DrawLabel(canvas, status, lastLine, LabelPlace::Centre, UiText::StatusLine,
            Working(ColourRole::StatusLine));

  // A band of words in the text colour between the two lines.
  const int step = text.Width(UiText::Text) + body.spaceWidth;
  // Only whole steps are drawn, and the rest is split between the sides: 236 pixels with a step of
  // 40 hold 5 words and leave 36, so the first starts 18 pixels in.
  const int count = area.Width() / step;
  const int top = area.top + PreviewHeight() / 3;
  for (int i = 0, left = area.left + (area.Width() - count * step) / 2; i < count; ++i, left += step)
    text.Draw(canvas, {left, top}, UiText::Text, Working(ColourRole::Text));
}

}  // namespace

void CmdColours(Shell& shell) {
  if (ColoursDialog(shell).Run()) shell.readerView.Refresh();
}

}  // namespace folivo
