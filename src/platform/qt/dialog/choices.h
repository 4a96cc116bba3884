#pragma once

#include <QAbstractSlider>
#include <QComboBox>

#include "platform/qt/dialog/cell_widget.h"

namespace folivo {

// A drop-down list, or a spinner: an item between two arrows, which steps round and round with Left and
// Right and opens the same list by Space or a tap in its middle.
class ChoiceWidget final : public ControlWidget<QComboBox, ChoiceControl> {
 public:
  ChoiceWidget(const Theme& theme, QWidget* parent, ChoiceKind kind, const ChoiceOptions& options);

  [[nodiscard]] int Value() const override { return currentIndex(); }
  void SetValue(int value) override;
  void SetItems(const std::vector<Text>& items) override;
  [[nodiscard]] Text SelectedText() const override;
  // As the closed control shows it: cut short when even condensed it does not fit.
  [[nodiscard]] QString ShownText() const;

  [[nodiscard]] int MinimumWidth() const override;
  [[nodiscard]] bool Takes(Key key) const override { return !IsSpinner() && key != Key::Enter; }

  void showPopup() override;

 private:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

  [[nodiscard]] bool IsSpinner() const { return kind_ == ChoiceKind::Spinner; }
  [[nodiscard]] int ArrowWidth() const { return theme.lineHeight; }
  [[nodiscard]] QMargins TextMargins() const;
  [[nodiscard]] double Condensing() const;
  void Step(int steps);

  const ChoiceKind kind_;
  const int dropDownRows_;
  int widestItem_ = 0;
};

class SliderWidget final : public ControlWidget<QAbstractSlider, ValueControl> {
 public:
  SliderWidget(const Theme& theme, QWidget* parent, int maximum);

  [[nodiscard]] int Value() const override { return value(); }
  void SetValue(int value) override;

 private:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override { mouseMoveEvent(event); }
  void mouseMoveEvent(QMouseEvent* event) override;

  // What the thumb's centre runs along.
  [[nodiscard]] QLineF Track() const;
};

}  // namespace folivo
