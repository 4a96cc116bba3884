#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/image.h"
#include "base/slot.h"
#include "base/text.h"
#include "platform/frame.h"

namespace folivo {

// The controls of a dialog. They belong to the DialogPane that made them. Their onChange slots tell of
// what the user did; a change made by the program calls nothing.
class Control {
 public:
  virtual ~Control() = default;

  virtual void SetEnabled(bool enabled) = 0;
  virtual void Focus() = 0;
};

enum class TextAlignment { Left, Centre, Right };

enum class LabelKind {
  Caption,  // wraps when it must
  Note,     // on a tinted strip; wraps
  Path,     // on a tinted strip of one line; loses its beginning when too long
};

class LabelControl : public Control {
 public:
  virtual void SetText(TextView text) = 0;
};

class CheckBoxControl : public Control {
 public:
  virtual void SetText(TextView text) = 0;
  [[nodiscard]] virtual bool IsChecked() const = 0;
  virtual void SetChecked(bool checked) = 0;

  Slot<void()> onChange;
};

// One number out of a range: the index of a choice's item, or the place of a slider's thumb.
class ValueControl : public Control {
 public:
  [[nodiscard]] virtual int Value() const = 0;
  virtual void SetValue(int value) = 0;

  Slot<void()> onChange;
};

enum class ChoiceKind { DropDown, Spinner };

// An index that is out of range selects the first item. Without items the value is -1.
class ChoiceControl : public ValueControl {
 public:
  // Keeps the selected index.
  virtual void SetItems(const std::vector<Text>& items) = 0;
  [[nodiscard]] virtual Text SelectedText() const = 0;
};

// Line ends are CR LF.
class EditControl : public Control {
 public:
  [[nodiscard]] virtual Text GetText() const = 0;
  virtual void SetText(TextView text) = 0;
  virtual void SelectAll() = 0;

  Slot<void()> onChange;
};

struct ChoiceOptions {
  // The most items that the open list shows at once.
  int dropDownRows = 8;
};

struct LineEditOptions {
  int maxLength = 0;
  bool digitsOnly = false;
  // Adds buttons, and gives the Up and Down keys, that count from 0 to this number.
  std::optional<int> countsUpTo;
  bool countWraps = false;
  // The buttons side by side, and the Left and Right keys counting as well.
  bool countsSideways = false;
};

struct TextAreaOptions {
  bool readOnly = false;
  int maxLength = 0;  // 0 for any length
};

// Text of many lines. In one that can be edited Enter begins a new line, and Ctrl+Enter confirms.
class TextAreaControl : public EditControl {
 public:
  virtual void SetWrapping(bool wraps) = 0;

  // These act as the user would: they can be undone, and they call onChange.
  virtual void ReplaceSelection(TextView text) = 0;
  virtual void Copy() = 0;
  virtual void Cut() = 0;
  virtual void Paste() = 0;
  virtual void Undo() = 0;
};

struct ListRow {
  Text text;
  int icon = -1;  // an index into ListOptions::icons, or -1 for none
};

struct ListOptions {
  std::vector<Image> icons;  // of one size, in device pixels
  bool striped = false;
  bool oneTapActivates = false;  // otherwise it takes two
  bool scrollsSideways = false;  // otherwise Left and Right go to the first and the last row
};

// One column of rows, which it asks for only as it shows them.
class ListControl : public Control {
 public:
  // Call again when the rows have changed. Selects the given row, or the last one when there are not
  // so many, scrolls to it and calls onSelect.
  virtual void SetRows(int count, std::function<ListRow(int)> rowAt, int selection) = 0;
  // For rows that look different while their number is the same.
  virtual void Repaint() = 0;
  // -1 without rows.
  [[nodiscard]] virtual int Selection() const = 0;

  Slot<void(int row)> onSelect;
  // A double tap or Enter on the selected row. While this is empty, that confirms the dialog.
  Slot<void(int row)> onActivate;
};

// Shows what its owner draws.
class PreviewControl : public Control {
 public:
  // Gets a frame of the control's size in device pixels.
  using Painter = std::function<void(Frame&)>;

  virtual void Repaint() = 0;
};

}  // namespace folivo
