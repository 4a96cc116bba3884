/*
 * Implements the choice, as a drop-down list or a spinner, and the slider. Setting a value or
 * items from the program blocks the widget's signals, so onChange hears of the steps, list picks
 * and drags of the user but not of those calls. For the choice, TextMargins sets the room for text
 * in both measuring and painting, and Condensing narrows text that is too wide before ShownText
 * cuts it.
 */
#include "platform/qt/dialog/choices.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>

#include "platform/qt/convert.h"
#include "platform/qt/dialog/row_delegate.h"

namespace folivo {
namespace {

// An item longer than so many line heights may be cut short rather than break its row.
constexpr int kLongItem = 11;

}  // namespace

ChoiceWidget::ChoiceWidget(const Theme& theme, QWidget* parent, ChoiceKind kind, const ChoiceOptions& options)
    : ControlWidget(theme, parent), kind_(kind), dropDownRows_(std::max(1, options.dropDownRows)) {
  setFocusPolicy(Qt::StrongFocus);
  setItemDelegate(new RowDelegate(theme, *view()));
  view()->setFont(theme.font);
  connect(this, &QComboBox::currentIndexChanged, this, [this] { onChange(); });
}

void ChoiceWidget::SetValue(int value) {
  const QSignalBlocker quiet(this);
  // An index out of range falls back to the first item. In an empty list nothing can be selected,
  // and the index stays -1.
  setCurrentIndex(value >= 0 && value < count() ? value : 0);
}

void ChoiceWidget::SetItems(const std::vector<Text>& items) {
  // Read before clear, which resets it. The selection is kept by position, not by text, so new
  // items may put another text under it.
  const int selected = currentIndex();
  QStringList texts;
  widestItem_ = 0;
  for (const Text& item : items) {
    texts.push_back(ToQt(item));
    widestItem_ = std::max(widestItem_, theme.TextWidth(texts.back()));
  }
  // clear and addItems would report index changes on the way. The blocker inside SetValue restores
  // the blocked state it found, so signals stay off until this one ends.
  const QSignalBlocker quiet(this);
  clear();
  addItems(texts);
  SetValue(selected);
  onResized();
}

Text ChoiceWidget::SelectedText() const { return FromQt(currentText()); }

QMargins ChoiceWidget::TextMargins() const {
  if (IsSpinner()) return {ArrowWidth(), 0, ArrowWidth(), 0};
  return {theme.padding + 3, 0, ArrowWidth() + theme.padding, 0};
}

int ChoiceWidget::MinimumWidth() const {
  // With a line height of 20 the limit is 220: a widest item of 150 gets its full width, while one
  // of 300 gets 220 and is condensed or cut. The margins are added on top.
  return std::min(widestItem_, kLongItem * theme.lineHeight) + TextMargins().left() + TextMargins().right();
}

// The list is as wide as its items and keeps within the window, unless they are wider than that.
void ChoiceWidget::showPopup() {
  // The popup is a window of its own and is placed in global coordinates, so the window's area is
  // mapped to them.
  const QRect screen(window()->mapToGlobal(QPoint()), window()->size());
  // A window 600 high with rows of 30 has room for 20, which dropDownRows_ may lower; one row is
  // the least.
  setMaxVisibleItems(std::clamp(screen.height() / theme.fieldHeight, 1, dropDownRows_));
  view()->setMinimumWidth(widestItem_ + theme.fieldHeight);
  QComboBox::showPopup();

  // The base class places the popup as it shows it, so it can be corrected only afterwards.
  QWidget& popup = *view()->window();
  // right() is the last pixel inside, hence the 1. In a window from 100 to 499, a popup 150 wide
  // at 420 moves to 350. The left and top edges are applied last, so they win when the popup is
  // larger than the window.
  popup.move(std::max(screen.left(), std::min(popup.x(), screen.right() + 1 - popup.width())),
             std::max(screen.top(), std::min(popup.y(), screen.bottom() + 1 - popup.height())));
}

double ChoiceWidget::Condensing() const {
  const int room = rect().marginsRemoved(TextMargins()).width();
  const int needed = theme.TextWidth(currentText());
  return needed <= room ? 1.0 : std::max(Theme::kMostCondensed, static_cast<double>(room) / needed);
}

QString ChoiceWidget::ShownText() const {
  // Dividing by the factor gives the room in unscaled pixels, the measure in which the text is
  // cut.
  const int room = static_cast<int>(rect().marginsRemoved(TextMargins()).width() / Condensing());
  return fontMetrics().elidedText(currentText(), Qt::ElideRight, room);
}

void ChoiceWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  theme.DrawField(painter, *this, hasFocus());
  const QColor ink = theme.TextColour(*this);
  const QRect area = rect().marginsRemoved(TextMargins());
  // What is left to the right of the text, where the arrow goes.
  const QRect after(area.right() + 1, 0, width() - area.right() - 1, height());
  // The arrows are drawn before the painter is scaled, so condensed text does not squash them.
  theme.DrawChevron(painter, after, IsSpinner() ? QPointF(1, 0) : QPointF(0, 1), ink);
  if (IsSpinner()) theme.DrawChevron(painter, QRect(0, 0, area.left(), height()), {-1, 0}, ink);
  const double condensing = Condensing();
  painter.translate(area.left(), 0);
  painter.scale(condensing, 1);
  const QRectF room(0, area.top(), area.width() / condensing, area.height());
  painter.drawText(room, IsSpinner() ? Qt::AlignCenter : Qt::AlignVCenter, ShownText());
}

void ChoiceWidget::Step(int steps) {
  if (count() == 0) return;
  const int index = currentIndex() + steps;
  // A spinner goes round: with 5 items, a step back from 0 gives (-1 + 5) % 5 = 4. A drop-down
  // list stops at its ends. The signal is not blocked here, so a step that changes the index calls
  // onChange.
  setCurrentIndex(IsSpinner() ? (index + count()) % count() : std::clamp(index, 0, count() - 1));
}

void ChoiceWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
    Step(event->key() == Qt::Key_Left ? -1 : 1);
  } else {
    QComboBox::keyPressEvent(event);
  }
}

void ChoiceWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int x = event->position().toPoint().x();
  if (IsSpinner() && x < ArrowWidth()) {
    Step(-1);
  } else if (IsSpinner() && x >= width() - ArrowWidth()) {
    Step(1);
  } else {
    // Presses between a spinner's arrows, or anywhere on a drop-down list, open the list.
    QComboBox::mousePressEvent(event);
  }
}

// The wheel scrolls the pane; it must not change whatever passes under the pointer.
void ChoiceWidget::wheelEvent(QWheelEvent* event) { event->ignore(); }

SliderWidget::SliderWidget(const Theme& theme, QWidget* parent, int maximum) : ControlWidget(theme, parent) {
  constexpr int kPages = 16;
  setFocusPolicy(Qt::StrongFocus);
  setOrientation(Qt::Horizontal);
  setRange(0, maximum);
  // The range has maximum + 1 values, so a maximum of 255 gives pages of 16.
  setPageStep((maximum + 1) / kPages);
  connect(this, &QAbstractSlider::valueChanged, this, [this] { onChange(); });
}

void SliderWidget::SetValue(int value) {
  const QSignalBlocker quiet(this);
  setValue(value);
}

QLineF SliderWidget::Track() const {
  const double middle = height() / 2.0;
  // Drawn in from both ends by half the height, so the focus circle, as wide as the widget is
  // high, is not cut off. At 200 by 30 the track runs from 15 to 185.
  return {middle, middle, width() - middle, middle};
}

void SliderWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QLineF track = Track();
  // The lower bound of 1 avoids a division by zero when the maximum is 0.
  const QPointF thumb = track.pointAt(static_cast<double>(value()) / std::max(1, maximum()));
  const auto dot = [&](const QColor& colour, double diameter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(thumb, diameter / 2, diameter / 2);
  };
  // The focus circle goes under the track and the thumb over it, so the order of drawing matters.
  if (hasFocus()) dot(theme.hover, height());
  painter.setPen(QPen(theme.border, 4, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(track);
  painter.setPen(QPen(theme.accent, 4, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(track.p1(), thumb);
  dot(theme.accent, theme.lineHeight * 0.9);
}

void SliderWidget::mouseMoveEvent(QMouseEvent* event) {
  // Presses are passed on to this method as well, and for both kinds of event buttons() tells what
  // is held down.
  if (!event->buttons().testFlag(Qt::LeftButton)) return;
  // The inverse of the thumb's place in paintEvent: on a track from 15 to 185 with a maximum of
  // 255, x = 100 gives 127.5, rounded to 128. setValue keeps a pointer beyond the ends within the
  // range.
  setValue(qRound((event->position().x() - Track().x1()) / std::max(1.0, Track().dx()) * maximum()));
}

}  // namespace folivo
