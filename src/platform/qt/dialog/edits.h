#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/qt/dialog/cell_widget.h"

namespace folivo {

class LineEditWidget final : public ControlWidget<QLineEdit, EditControl> {
 public:
  LineEditWidget(const Theme& theme, QWidget* parent, const LineEditOptions& options);

  [[nodiscard]] Text GetText() const override;
  void SetText(TextView text) override;
  void SelectAll() override { selectAll(); }

  [[nodiscard]] int MinimumWidth() const override;
  [[nodiscard]] bool Takes(Key key) const override { return options_.countsUpTo && key != Key::Enter; }
  [[nodiscard]] bool HasTextToDelete() const override { return !text().isEmpty(); }

 private:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

  // Empty for a field that does not count.
  [[nodiscard]] QRect Buttons() const;
  void Count(int step);
  // Of a key that counts: 1 up, -1 down, else 0.
  [[nodiscard]] int StepOf(int key) const;

  const LineEditOptions options_;
};

class TextAreaWidget final : public ControlWidget<QPlainTextEdit, TextAreaControl> {
 public:
  TextAreaWidget(const Theme& theme, QWidget* parent, const TextAreaOptions& options);

  [[nodiscard]] Text GetText() const override;
  void SetText(TextView text) override;
  void SelectAll() override { selectAll(); }
  void SetWrapping(bool wraps) override { setLineWrapMode(wraps ? WidgetWidth : NoWrap); }
  void ReplaceSelection(TextView text) override;
  void Copy() override { copy(); }
  void Cut() override { cut(); }
  void Paste() override { paste(); }
  void Undo() override { undo(); }

  [[nodiscard]] int HeightFor(int /*width*/) const override { return 2 * theme.fieldHeight; }
  [[nodiscard]] bool Fills() const override { return true; }
  [[nodiscard]] bool Takes(Key key) const override { return key != Key::Enter || !isReadOnly(); }
  [[nodiscard]] bool HasTextToDelete() const override { return !isReadOnly() && !document()->isEmpty(); }

 private:
  [[nodiscard]] int Length() const;
  void DropExcess();

  int maxLength_;
};

}  // namespace folivo
