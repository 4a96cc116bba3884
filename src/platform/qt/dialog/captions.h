#pragma once

#include <QCheckBox>

#include "platform/qt/dialog/cell_widget.h"

namespace folivo {

class LabelWidget final : public ControlWidget<QWidget, LabelControl> {
 public:
  LabelWidget(const Theme& theme, QWidget* parent, LabelKind kind, TextAlignment alignment);

  void SetText(TextView text) override;
  [[nodiscard]] const QString& Caption() const { return text_; }
  [[nodiscard]] LabelKind Kind() const { return kind_; }

  [[nodiscard]] int MinimumWidth() const override;
  [[nodiscard]] int HeightFor(int width) const override;

 private:
  void paintEvent(QPaintEvent* event) override;
  [[nodiscard]] int Inset() const { return kind_ == LabelKind::Caption ? 0 : theme.padding; }

  const LabelKind kind_;
  const Qt::Alignment alignment_;
  QString text_;
  // A note keeps room for the longest of its texts, or the list above it would jump as they change.
  QString longestText_;
};

// Its caption wraps.
class CheckBoxWidget final : public ControlWidget<QCheckBox, CheckBoxControl> {
 public:
  CheckBoxWidget(const Theme& theme, QWidget* parent);

  void SetText(TextView text) override;
  [[nodiscard]] bool IsChecked() const override { return isChecked(); }
  void SetChecked(bool checked) override { setChecked(checked); }

  [[nodiscard]] int MinimumWidth() const override;
  [[nodiscard]] int CondensedWidth() const override;
  [[nodiscard]] int HeightFor(int width) const override;

 private:
  void paintEvent(QPaintEvent* event) override;
  // Of the caption's width, when its longest word is wider than the room beside the tick; else 1.
  [[nodiscard]] double Condensing(int width) const;
  [[nodiscard]] bool hitButton(const QPoint& point) const override { return rect().contains(point); }
  void PaintTick(QPainter& painter) const;
};

}  // namespace folivo
