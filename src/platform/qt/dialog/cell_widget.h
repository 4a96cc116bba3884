#pragma once

#include <QWidget>

#include "platform/controls.h"
#include "platform/keys.h"
#include "platform/qt/dialog/theme.h"

namespace folivo {

// What the pane needs to know of a control to place it and to share the keyboard with it.
class CellWidget {
 public:
  virtual ~CellWidget() = default;

  [[nodiscard]] virtual QWidget& Widget() = 0;
  // In less than this a word would be cut.
  [[nodiscard]] virtual int MinimumWidth() const = 0;
  // A row that would break for a few pixels may give a cell less than its minimum, down to this: the
  // cell then condenses its text rather than cut a word.
  [[nodiscard]] virtual int CondensedWidth() const { return MinimumWidth(); }
  [[nodiscard]] virtual int HeightFor(int width) const = 0;
  // Grows beyond HeightFor into the height that the other rows leave.
  [[nodiscard]] virtual bool Fills() const { return false; }

  // Asked about Enter, Up and Down, which otherwise confirm the dialog and move the focus.
  [[nodiscard]] virtual bool Takes(Key /*key*/) const { return false; }
  [[nodiscard]] virtual bool HasTextToDelete() const { return false; }

  // HeightFor may have changed.
  Slot<void()> onResized;
};

// A toolkit widget that is the control `Interface`.
template <typename Base, typename Interface>
class ControlWidget : public Base, public Interface, public CellWidget {
 public:
  ControlWidget(const Theme& theme, QWidget* parent) : Base(parent), theme(theme) {
    this->setFont(theme.font);
    this->setContextMenuPolicy(Qt::PreventContextMenu);
    this->hide();
  }

  void SetEnabled(bool enabled) override { this->setEnabled(enabled); }
  void Focus() override { this->setFocus(Qt::OtherFocusReason); }
  [[nodiscard]] QWidget& Widget() override { return *this; }
  [[nodiscard]] int MinimumWidth() const override { return 3 * theme.lineHeight; }
  [[nodiscard]] int HeightFor(int /*width*/) const override { return theme.fieldHeight; }

 protected:
  const Theme& theme;
};

}  // namespace folivo
