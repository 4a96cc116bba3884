/*
 * Edits the profile's font slots in a working copy, with a sample line drawn from what the
 * controls show. One set of controls serves all slots: on a change of slot their values are stored
 * in the old one before the new one is shown. Values that a slot does not have for itself are
 * shown in disabled controls. Accepting stores the copy in the profile and passes the dialog font
 * on to the other profiles, after which the command refreshes the reader view.
 */
#include "ui/dialogs/font_dialog.h"

#include <algorithm>

#include "platform/fonts.h"
#include "ui/dialog.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

// In the order of FontRole.
constexpr TextView kSlotNames[kFontRoleCount] = {
    UiText::MainTextFont, UiText::MonospaceFont, UiText::UserFont1,  UiText::UserFont2,
    UiText::UserFont3,    UiText::UserFont4,     UiText::DialogFont, UiText::StatusLineAndHeader,
};

// Indices into working_ and kSlotNames. The text fonts must stay together at the front, since
// range checks up to kLastTextSlot pick them out.
constexpr int kMain = 0, kLastTextSlot = 5, kDialogSlot = 6, kStatusSlot = 7;

// Which slots have a control of their own; the others show and take the main font's value, or none.
constexpr bool HasOwnBold(int slot) { return slot == kMain || slot >= kDialogSlot; }
// The dialog font thus has its own bold but follows the main font's italic.
constexpr bool HasOwnItalic(int slot) { return slot == kMain || slot == kStatusSlot; }
constexpr bool HasItalicCorrection(int slot) { return slot <= kLastTextSlot; }
constexpr bool HasOwnSpacing(int slot) { return slot == kMain; }
constexpr bool HasWidth(int slot) { return slot <= kLastTextSlot; }

constexpr size_t kMaxFace = decltype(FontSlot::face)::kMaxLength;

class FontDialog final : public Dialog {
 public:
  explicit FontDialog(Shell& shell) : Dialog(shell, UiText::ProfileFont) {}

 private:
  enum class StoreFor { SlotChange, Ok };

  void Layout() override {
    Row(slot_);
    Gap();
    Row(bold_, italic_);
    Row(italicCorrection_);
    Gap();
    Row(Label(UiText::Size), size_);
    Gap();
    Row(Label(UiText::Spacing), spacing_);
    Gap();
    Row(Label(UiText::Width), width_);
    Gap();
    Row(Label(UiText::Font), face_);
    Gap();
    preview_ = &Preview(2 * RowHeight(), [this](Frame& frame) { PaintSample(frame); });
    Row(*preview_);

    slot_.onChange = [this] { ChangeSlot(); };
    // Italic correction and spacing get no repaint, because PaintSample does not use them.
    for (CheckBoxControl* box : {&bold_, &italic_}) box->onChange = [this] { preview_->Repaint(); };
    for (ValueControl* choice : {&size_, &width_, &face_}) choice->onChange = [this] { preview_->Repaint(); };
    // Calls Show and not ChangeSlot, because the controls hold nothing yet that could be stored.
    Show(kMain);
  }

  void OnOk() override {
    // The slot in view is stored only when it is left, so its latest values are still in the
    // controls alone.
    StoreSlot(StoreFor::Ok);
    ProfileRecord& profile = settings.Profile();
    profile.fonts = working_;
    // The dialog font is the same in every profile, whichever one it was edited in.
    for (ProfileRecord& other : settings.profiles)
      other.Font(FontRole::Dialog) = profile.Font(FontRole::Dialog);
    Accept();
  }

  void ChangeSlot() {
    // Storing has to come first: Show overwrites the controls and current_, and the edits to the
    // old slot would be lost.
    StoreSlot(StoreFor::SlotChange);
    Show(slot_.Value());
    preview_->Repaint();
  }

  [[nodiscard]] FontMetricsWord& Metrics(int slot) { return working_[slot].metrics; }

  void Show(int slot) {
    current_ = slot;
    const FontMetricsWord own = Metrics(slot), main = Metrics(kMain);
    bold_.SetChecked((HasOwnBold(slot) ? own : main).Get<bool>(FontMetricsWord::bold));
    italic_.SetChecked((HasOwnItalic(slot) ? own : main).Get<bool>(FontMetricsWord::italic));
    italicCorrection_.SetChecked(HasItalicCorrection(slot) &&
                                 own.Get<bool>(FontMetricsWord::italicCorrection));
    // The lists count from 0, so each value is shifted by the lowest one offered. If the largest
    // spacing were 5, a spacing of -2 would be at index 3.
    size_.SetValue(own.Get(FontMetricsWord::size) - FontSlot::kMinSize);
    const int spacing = slot <= kLastTextSlot ? main.Get(FontMetricsWord::lineSpacing) : 0;
    spacing_.SetValue(spacing + FontSlot::kMaxLineSpacing);
    // The dialog font shows a width of 0, which StoreSlot then writes to it. The status font shows
    // its own width and gets it back unchanged.
    width_.SetValue((slot == kDialogSlot ? 0 : own.Get(FontMetricsWord::width)) + FontSlot::kMaxWidth);
    ShowFace(working_[slot].face.View());

    bold_.SetEnabled(HasOwnBold(slot));
    italic_.SetEnabled(HasOwnItalic(slot));
    italicCorrection_.SetEnabled(HasItalicCorrection(slot));
    spacing_.SetEnabled(HasOwnSpacing(slot));
    width_.SetEnabled(HasWidth(slot));
  }

  // A face that the host lacks heads the list, so that it is kept unless another is chosen. An empty
  // one shows the system font's, which stands for it.
  void ShowFace(TextView face) {
    shownFace_ = face.empty() ? shell.fonts.SystemFont().face : Text(face);
    Items items(families_);
    auto found =
        std::ranges::find_if(items, [&](const Text& family) { return EqualNoCase(family, shownFace_); });
    // Inserting may move the items, so the iterator is taken anew from the result.
    if (found == items.end()) found = items.insert(items.begin(), shownFace_);
    const int index = static_cast<int>(found - items.begin());
    // Takes over the list's spelling, since the search ignores case but StoreSlot compares
    // exactly. Otherwise an untouched face could look like a new choice.
    shownFace_ = *found;
    face_.SetItems(items);
    face_.SetValue(index);
  }

  // What the controls show goes into the current slot, disabled ones included: a user font that was
  // shown takes the main font's bold, italic and spacing.
  void StoreSlot(StoreFor when) {
    FontMetricsWord& metrics = Metrics(current_);
    metrics.Set(FontMetricsWord::bold, bold_.IsChecked());
    metrics.Set(FontMetricsWord::italic, italic_.IsChecked());
    metrics.Set(FontMetricsWord::italicCorrection, italicCorrection_.IsChecked());

    const int size = size_.Value() + FontSlot::kMinSize;
    if (current_ == kMain) {
      // The other text fonts keep their distance from the main one, within the sizes that exist.
      const int change = size - metrics.Get(FontMetricsWord::size);
      for (int slot = kMain + 1; slot <= kLastTextSlot; ++slot) {
        // If the main font goes from 12 to 15, a slot at 10 goes to 13. A clamped slot loses its
        // distance for good: with a largest size of 40, one at 39 stops at 40 and returns to 37
        // when the main font goes back.
        const int moved = Metrics(slot).Get(FontMetricsWord::size) + change;
        Metrics(slot).Set(FontMetricsWord::size, std::clamp(moved, FontSlot::kMinSize, FontSlot::kMaxSize));
      }
    }
    // Written after the loop, because the change is measured against the main font's old size.
    metrics.Set(FontMetricsWord::size, size);

    // Show puts 0 in the spacing control for the dialog and status fonts. Leaving such a slot
    // stores that 0, while OK keeps the spacing the slot has.
    if (when == StoreFor::SlotChange || current_ <= kLastTextSlot)
      metrics.Set(FontMetricsWord::lineSpacing, spacing_.Value() - FontSlot::kMaxLineSpacing);

    const Text face = face_.SelectedText();
    // Only another choice is stored, so an empty face stays empty and goes on standing for the
    // system font. A name too long for the slot is ignored, not cut.
    if (face != shownFace_ && !face.empty() && face.size() <= kMaxFace) working_[current_].face.Assign(face);

    metrics.Set(FontMetricsWord::width, width_.Value() - FontSlot::kMaxWidth);
  }

  // Reads the controls and not working_, so a change is seen before it is stored. The sample text
  // is the name of the slot.
  void PaintSample(Frame& frame) {
    const ReaderView& view = shell.readerView;
    Canvas canvas(frame);
    canvas.Fill(frame.Bounds(), view.TransformColour(view.ColourCopy()[ColourRole::Background]));

    const DisplayBlock& display = view.DisplayCopy();
    const bool clearType = view.ProfileCopy().flags.Get<bool>(ProfileFlags::clearType);
    constexpr int kWeightUnit = 100;
    // The display's weights count in hundreds, so a boldWeight of 7 asks for 700. The dialog font
    // gets standard smoothing even when the profile has ClearType on.
    const FontDescription description{
        .face = face_.SelectedText(),
        .size = size_.Value() + FontSlot::kMinSize,
        .weight = kWeightUnit * (bold_.IsChecked() ? display.boldWeight : display.normalWeight),
        .italic = italic_.IsChecked(),
        .smoothing = clearType && slot_.Value() != kDialogSlot ? Smoothing::ClearType : Smoothing::Standard};
    const auto font = shell.fonts.CreateWidened(description, width_.Value() - FontSlot::kMaxWidth);

    const TextView sample = kSlotNames[slot_.Value()];
    const int width = font->Width(sample);
    // A sample wider than the frame starts at the left edge, so that its beginning stays visible.
    const int left = width <= frame.Width() ? (frame.Width() - width) / 2 : 0;
    font->Draw(canvas, {left, (frame.Height() - font->Metrics().height) / 2}, sample,
               view.TransformColour(view.ColourCopy()[ColourRole::Text]));
  }

  std::array<FontSlot, kFontRoleCount> working_ = settings.Profile().fonts;
  // The slot whose values the controls hold. After a new choice in slot_ it still names the old
  // slot until Show runs, and StoreSlot relies on that.
  int current_ = kMain;
  const std::vector<Text> families_ = shell.fonts.Families();
  // The face that ShowFace selected, kept so that StoreSlot can tell whether the user chose
  // another.
  Text shownFace_;

  ChoiceControl& slot_ = Choice(kSlotNames);
  CheckBoxControl& bold_ = CheckBox(UiText::Bold);
  CheckBoxControl& italic_ = CheckBox(UiText::Italic);
  CheckBoxControl& italicCorrection_ = CheckBox(UiText::ItalicCorrection);
  ChoiceControl& size_ = Choice(Numbers(FontSlot::kMinSize, FontSlot::kMaxSize));
  ChoiceControl& spacing_ = Choice(Numbers(-FontSlot::kMaxLineSpacing, FontSlot::kMaxLineSpacing));
  ChoiceControl& width_ = Choice(Numbers(-FontSlot::kMaxWidth, FontSlot::kMaxWidth));
  ChoiceControl& face_ = Choice({});
  PreviewControl* preview_ = nullptr;
};

}  // namespace

void CmdFont(Shell& shell) {
  if (!shell.IsBookOpen()) return;
  if (FontDialog(shell).Run()) shell.readerView.Refresh();
}

}  // namespace folivo
