#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "platform/dialog_pane.h"
#include "resources/ui_text.h"
#include "shell/shell.h"
#include "ui/binding.h"

namespace folivo {

struct DialogOptions {
  TextView okText = UiText::Apply;
  TextView cancelText = UiText::Cancel;  // of the right soft key, unless the dialog has actions
  bool monospace = false;
};

// An item of the popup behind the right soft key, or a submenu when it has children.
struct DialogAction {
  Text caption;
  std::function<void()> run;
  bool enabled = true;
  bool checked = false;
  std::vector<DialogAction> children = {};
};
using DialogActions = std::vector<DialogAction>;

// The texts of a choice.
struct Items : std::vector<Text> {
  Items() = default;
  Items(std::vector<Text> texts) : vector(std::move(texts)) {}
  Items(std::initializer_list<TextView> texts) : vector(texts.begin(), texts.end()) {}
  template <std::convertible_to<std::span<const TextView>> Table>
  Items(const Table& table) : vector(std::begin(table), std::end(table)) {}
};

// From first to last, each written by the pattern.
[[nodiscard]] Items Numbers(int first, int last, int step = 1, TextView pattern = u"%d");

// The frame of every dialog. A dialog derives from it, lists its rows in Layout and is shown by Run:
//
//   void HeaderDialog::Layout() {
//     Row(CheckBox(UiText::InWindow, Bind(settings.headerShown[0])));
//     Gap();
//     Row(Label(UiText::Size), Choice(kSizes, Bind(settings.displayFlags, DisplayFlags::size)));
//   }
//
// Bound controls show their values when they are made and write them back when the dialog is accepted.
// A control that the dialog needs later is a member, made where it is declared:
//
//   ChoiceControl& element_ = Choice(kElements);
//
// Making a dialog stops autoscroll.
class Dialog {
 public:
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;
  virtual ~Dialog();

  // Waits for the user, out of full screen. True when the dialog was accepted. Closing the window
  // ends it without a call of any of the handlers below.
  bool Run();

 protected:
  Dialog(Shell& shell, TextView title, const DialogOptions& options = {});

  virtual void Layout() = 0;
  // The left soft key, Enter, or the activation of a list's row.
  virtual void OnOk() { Accept(); }
  virtual void OnBack() { Cancel(); }
  // With actions, the right soft key opens them as a popup that ends with Cancel. Asked for anew at
  // every press.
  [[nodiscard]] virtual DialogActions Actions() { return {}; }

  // The dialog ends when the running handler returns. Accept first calls Store.
  void Accept();
  void Cancel();
  // Warns of an invalid value, and selects it for another try.
  void Refuse(EditControl& field);

  // Writes every bound control to its variable, disabled ones too, in the order of their making.
  void Store();
  // Shows the variables anew. A dialog that edits one of several records binds its controls to a copy
  // of the record, and calls Store before it changes the copy and Load after.
  void Load();

  // Controls side by side, in equal parts unless Share or Square says otherwise.
  template <typename... Cells>
  void Row(Cells&&... cells) {
    pane_->AddRow({Cell(cells)...});
  }
  [[nodiscard]] static Cell Share(int parts, Control& control) { return {control, parts}; }
  [[nodiscard]] static Cell Square(Control& control) { return {control, Cell::kSquare}; }
  [[nodiscard]] static Cell Indent() { return Cell(Cell::kSquare); }
  // Between rows that belong together, and between blocks of rows.
  void Gap() { pane_->AddGap(GapSize::Small); }
  void BlockGap() { pane_->AddGap(GapSize::Large); }

  LabelControl& Label(TextView text, TextAlignment alignment = TextAlignment::Left);
  // Details of a list's selected row, and the like.
  LabelControl& InfoLine(TextView text = {}, TextAlignment alignment = TextAlignment::Centre);
  LabelControl& PathLine();
  // Ticked for any value but 0; stores 0 or 1.
  CheckBoxControl& CheckBox(TextView text, Binding binding = {});
  // The binding's value is the item's index. A drop-down list on Pocket PC, a spinner on Smartphone.
  ChoiceControl& Choice(const Items& items, Binding binding = {}, const ChoiceOptions& options = {});
  // The binding's value is the number itself.
  ChoiceControl& NumberChoice(int first, int last, const Binding& binding);
  // The binding's value is the code page.
  ChoiceControl& CodePageChoice(const Binding& binding);
  ValueControl& Slider(int maximum, Binding binding = {});
  EditControl& LineEdit(const LineEditOptions& options, TextBinding binding = {});
  TextAreaControl& TextArea(TextView text, const TextAreaOptions& options);
  // Takes one tap or two, and scrolls sideways or not, as the settings say. Stripes are left out under
  // the profile's colours.
  ListControl& List(std::vector<Image> icons = {}, bool striped = false);
  // The height is in device pixels.
  PreviewControl& Preview(int height, PreviewControl::Painter painter);
  Control& Picture(const Image& picture);

  // In device pixels: a line of the dialog font, and the icons that go with it (16, 24 or 32).
  [[nodiscard]] int RowHeight() const { return pane_->RowHeight(); }
  [[nodiscard]] int IconSize() const;
  // For the soft keys' captions and for raw keys.
  [[nodiscard]] DialogPane& Pane() { return *pane_; }

  Shell& shell;
  SettingsRecord& settings;

 private:
  struct Link {
    std::function<void()> load;
    std::function<void()> store;
  };

  void AddLink(Link link);
  void Tie(ValueControl& control, Binding binding);
  void ShowActions();

  std::unique_ptr<DialogPane> pane_;
  std::vector<Link> links_;
  bool accepted_ = false;
};

}  // namespace folivo
