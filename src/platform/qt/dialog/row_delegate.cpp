#include "platform/qt/dialog/row_delegate.h"

#include <QPainter>

namespace folivo {

void RowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
  const QRect& row = option.rect;
  const bool selected = index == view_.currentIndex();
  const bool highlighted = selected && (view_.hasFocus() || !view_.isActiveWindow());
  if (highlighted) {
    painter->fillRect(row, theme_.accent);
  } else if (selected || option.state.testFlag(QStyle::State_MouseOver)) {
    painter->fillRect(row, theme_.hover);
  } else if (striped && index.row() % 2 == 1) {
    painter->fillRect(row, theme_.strip);
  }

  const QPoint iconAt(row.left() + Inset(), row.top() + (row.height() - iconSize) / 2);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawImage(iconAt, index.data(Qt::DecorationRole).value<QImage>());

  const QRect area = row.adjusted(TextLeft(), 0, -Inset(), 0);
  painter->setFont(theme_.font);
  painter->setPen(highlighted ? theme_.onAccent : theme_.text);
  painter->drawText(area, Qt::AlignVCenter | Qt::TextSingleLine,
                    painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, area.width()));
}

QSize RowDelegate::sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& /*index*/) const {
  return {TextLeft() + textWidth + Inset(), std::max(theme_.lineHeight + 2 * theme_.padding, iconSize + 2)};
}

}  // namespace folivo
