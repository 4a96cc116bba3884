#pragma once

#include <QListView>

#include "platform/qt/dialog/cell_widget.h"

namespace folivo {

class RowDelegate;

class ListWidget final : public ControlWidget<QListView, ListControl> {
 public:
  static constexpr int kIconIndexRole = Qt::UserRole;

  ListWidget(const Theme& theme, QWidget* parent, const ListOptions& options);

  void SetRows(int count, std::function<ListRow(int)> rowAt, int selection) override;
  void Repaint() override { viewport()->update(); }
  [[nodiscard]] int Selection() const override { return currentIndex().row(); }

  [[nodiscard]] int HeightFor(int width) const override;
  [[nodiscard]] bool Fills() const override { return true; }
  [[nodiscard]] bool Takes(Key /*key*/) const override { return true; }

  // A row was activated while onActivate is empty.
  Slot<void()> onConfirm;

 private:
  class Model;

  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  void Select(int row);
  void Activate();
  [[nodiscard]] int WidestRow() const;

  const bool oneTapActivates_;
  const bool scrollsSideways_;
  bool secondTap_ = false;
  Model* model_;
  RowDelegate* delegate_;
};

}  // namespace folivo
