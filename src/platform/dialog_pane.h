#pragma once

#include <optional>
#include <vector>

#include "base/colour.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/keys.h"
#include "platform/menu.h"

namespace folivo {

struct DialogColours {
  Colour text;
  Colour background;
};

struct DialogLook {
  FontDescription font;                  // its face, size and weight count
  std::optional<DialogColours> colours;  // without them, the system's
  ChoiceKind choiceKind = ChoiceKind::DropDown;
  bool backDeletes = false;  // Back deletes a character of the focused field, as long as it has one
};

// A control's place in a row.
struct Cell {
  static constexpr int kSquare = 0;

  Cell(Control& control, int share = 1) : control(&control), share(share) {}
  explicit Cell(int share) : share(share) {}

  Control* control = nullptr;  // none leaves the place empty
  int share;                   // of the row's width; or kSquare, for as much as a check box's tick takes
};

enum class GapSize { Small, Large };

struct DialogEvents {
  Slot<void()> onConfirm;  // the left soft key or Enter
  Slot<void()> onRightSoftKey;
  Slot<void()> onBack;
  // Sees every key first, and keeps it from the pane by returning true.
  Slot<bool(KeyPress)> onKey;
  // Another program has taken the keyboard.
  Slot<void()> onDeactivate;
};

// Covers the window with a title strip, rows of controls and two soft keys. Captions wrap, a row that
// is too narrow for its cells condenses the caption of a check box a little or else breaks in two, a
// choice condenses an item a little too wide and cuts a longer one short, and rows that do not fit scroll;
// lists and text areas share the height that the other rows leave. The focus moves in the order of the rows.
class DialogPane : public DialogEvents {
 public:
  virtual ~DialogPane() = default;

  virtual void SetTitle(TextView title) = 0;
  virtual void SetSoftKey(SoftKey key, TextView caption) = 0;
  // A line of the font with its leading, in device pixels.
  [[nodiscard]] virtual int RowHeight() const = 0;

  // A control is shown once a row holds it.
  [[nodiscard]] virtual LabelControl& MakeLabel(TextView text, LabelKind kind, TextAlignment alignment) = 0;
  [[nodiscard]] virtual CheckBoxControl& MakeCheckBox(TextView text) = 0;
  [[nodiscard]] virtual ChoiceControl& MakeChoice(const std::vector<Text>& items,
                                                  const ChoiceOptions& options) = 0;
  [[nodiscard]] virtual ValueControl& MakeSlider(int maximum) = 0;
  [[nodiscard]] virtual EditControl& MakeLineEdit(const LineEditOptions& options) = 0;
  [[nodiscard]] virtual TextAreaControl& MakeTextArea(const TextAreaOptions& options) = 0;
  [[nodiscard]] virtual ListControl& MakeList(const ListOptions& options) = 0;
  [[nodiscard]] virtual PreviewControl& MakePreview(int height, PreviewControl::Painter painter) = 0;
  [[nodiscard]] virtual Control& MakePicture(const Image& picture) = 0;

  virtual void AddRow(const std::vector<Cell>& cells) = 0;
  virtual void AddGap(GapSize size) = 0;

  // Shows the pane and waits until End is called or the window closes.
  virtual void Run() = 0;
  virtual void End() = 0;
  // Opens the menu over the right soft key, and yields the chosen item's command.
  [[nodiscard]] virtual std::optional<int> ShowMenu(const Menu& menu) = 0;
};

}  // namespace folivo
