#pragma once

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QImage>

#include "platform/qt/dialog/theme.h"

namespace folivo {

// Paints the rows of a list or of a choice's drop-down: the decoration, a QImage, and the text.
class RowDelegate final : public QAbstractItemDelegate {
 public:
  RowDelegate(const Theme& theme, QAbstractItemView& view)
      : QAbstractItemDelegate(&view), theme_(theme), view_(view) {}

  int iconSize = 0;
  bool striped = false;
  int textWidth = 0;  // that a row has room for even when the view is narrower

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  [[nodiscard]] int Inset() const { return theme_.padding + 1; }
  [[nodiscard]] int TextLeft() const { return iconSize == 0 ? Inset() : iconSize + 2 * Inset(); }

  const Theme& theme_;
  const QAbstractItemView& view_;
};

}  // namespace folivo
