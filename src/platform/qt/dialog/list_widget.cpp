#include "platform/qt/dialog/list_widget.h"

#include <cmath>
#include <unordered_map>

#include <QKeyEvent>
#include <QScrollBar>

#include "platform/qt/convert.h"
#include "platform/qt/dialog/row_delegate.h"

namespace folivo {

class ListWidget::Model final : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  void Reset(int newCount, std::function<ListRow(int)> newRowAt) {
    beginResetModel();
    count = newCount;
    rowAt = std::move(newRowAt);
    endResetModel();
  }

  [[nodiscard]] int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : count;
  }

  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= count) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return ToQt(rowAt(index.row()).text);
    if (role == Qt::DecorationRole) return icons.value(rowAt(index.row()).icon);
    if (role == kIconIndexRole) return rowAt(index.row()).icon;
    return {};
  }

  QList<QImage> icons;
  int count = 0;
  std::function<ListRow(int)> rowAt;
};

ListWidget::ListWidget(const Theme& theme, QWidget* parent, const ListOptions& options)
    : ControlWidget(theme, parent),
      oneTapActivates_(options.oneTapActivates),
      scrollsSideways_(options.scrollsSideways),
      model_(new Model(this)),
      delegate_(new RowDelegate(theme, *this)) {
  for (const Image& icon : options.icons) {
    // The largest icons are made for a plain screen; a finer one would show them too small for the text.
    const double logicalSize =
        std::max(icon.Height() / theme.scale, std::min(icon.Height(), theme.lineHeight) * 1.0);
    model_->icons.push_back(ToQt(icon));
    model_->icons.back().setDevicePixelRatio(icon.Height() / logicalSize);
    delegate_->iconSize = qRound(logicalSize);
  }
  delegate_->striped = options.striped;
  setModel(model_);
  setItemDelegate(delegate_);
  setUniformItemSizes(true);
  setFocusPolicy(Qt::StrongFocus);
  setVerticalScrollMode(ScrollPerItem);
  setHorizontalScrollBarPolicy(scrollsSideways_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  horizontalScrollBar()->setSingleStep(2 * theme.lineHeight);
  viewport()->setAttribute(Qt::WA_Hover);
  connect(this, oneTapActivates_ ? &QListView::clicked : &QListView::doubleClicked, this,
          [this] { Activate(); });
}

void ListWidget::SetRows(int count, std::function<ListRow(int)> rowAt, int selection) {
  model_->Reset(count, std::move(rowAt));
  if (scrollsSideways_) delegate_->textWidth = WidestRow();
  Select(selection);
  scrollTo(currentIndex(), PositionAtCenter);
}

// Shaping every row of a long list would take too long, so the characters' own widths are added up.
int ListWidget::WidestRow() const {
  const QFontMetricsF metrics(theme.font);
  std::unordered_map<char16_t, double> advances;
  double widest = 0;
  for (int row = 0; row < model_->count; ++row) {
    double width = 0;
    for (const char16_t c : model_->rowAt(row).text) {
      const auto [advance, isNew] = advances.try_emplace(c);
      if (isNew) advance->second = metrics.horizontalAdvance(QChar(c));
      width += advance->second;
    }
    widest = std::max(widest, width);
  }
  return static_cast<int>(std::ceil(widest)) + theme.padding;
}

int ListWidget::HeightFor(int /*width*/) const { return 2 * theme.fieldHeight; }

void ListWidget::Select(int row) {
  if (model_->count > 0) setCurrentIndex(model_->index(std::clamp(row, 0, model_->count - 1)));
}

void ListWidget::Activate() {
  if (onActivate && Selection() >= 0) {
    onActivate(Selection());
  } else {
    onConfirm();
  }
}

void ListWidget::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (!event->isAutoRepeat()) Activate();
  } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
    if (!scrollsSideways_) return Select(key == Qt::Key_Left ? 0 : model_->count - 1);
    // The list view would move the current item; here the keys scroll the list sideways.
    QAbstractScrollArea::keyPressEvent(event);  // NOLINT(bugprone-parent-virtual-call)
  } else {
    QListView::keyPressEvent(event);
  }
}

// Where one tap is enough, the second of two would open whatever the first has brought under it.
void ListWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  secondTap_ = oneTapActivates_;
  if (!secondTap_) QListView::mouseDoubleClickEvent(event);
}

void ListWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!std::exchange(secondTap_, false)) QListView::mouseReleaseEvent(event);
}

void ListWidget::resizeEvent(QResizeEvent* event) {
  QListView::resizeEvent(event);
  if (!viewport()->rect().contains(QRect(0, visualRect(currentIndex()).top(), 1, theme.fieldHeight))) {
    scrollTo(currentIndex(), PositionAtCenter);
  }
}

void ListWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QListView::currentChanged(current, previous);
  if (current.isValid()) onSelect(current.row());
}

}  // namespace folivo
