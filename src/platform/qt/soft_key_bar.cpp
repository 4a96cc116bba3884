/*
 * Lays out, paints and tracks the mouse over a row of buttons, the first two being the soft keys.
 * Two keys with captions alone share the full width at the split in fit_; otherwise the buttons
 * stand in near-equal cells from the left. ButtonRect gives this geometry to painting, hit tests,
 * tooltips and menus alike. Painting uses the stored result of FitCaptions, which must therefore
 * run again after a change of captions, font or width.
 */
#include "platform/qt/soft_key_bar.h"

#include <algorithm>
#include <cmath>

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/qt/convert.h"
#include "platform/qt/popup_menu.h"

namespace folivo {
namespace {

constexpr int kSoftKeyCount = 2;
constexpr int kFontPixels = 14, kSmallestFontPixels = 10;
constexpr int kMinHeight = 30;
constexpr int kPicturePadding = 3;
constexpr int kCaptionPadding = 14, kTightCaptionPadding = 4;
constexpr int kHoverAlpha = 18, kPressedAlpha = 40, kRuleAlpha = 45;

QColor Translucent(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

}  // namespace

// Two empty buttons exist from the start, so the soft keys can be indexed before any content is
// set.
SoftKeyBar::SoftKeyBar(QWidget* parent) : QWidget(parent), buttons_(kSoftKeyCount) {
  QFont caption = font();
  caption.setPixelSize(kFontPixels);
  setFont(caption);
  FitCaptions();
  // Without tracking, moves would arrive only while a button is held, and hovering would not show.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SoftKeyBar::SetContent(const MenuBarContent& content) {
  const auto add = [this](const BarButton& button) {
    buttons_.push_back({ToQt(button.caption), ToQt(button.picture), button.command});
  };
  // The order fixes the indices: 0 and 1 are cast to and from SoftKey, and those from 2 on are
  // toolbar buttons.
  buttons_.clear();
  add(content.left);
  add(content.right);
  std::ranges::for_each(content.toolbar, add);
  // Indices into the old row could lie beyond the end of the new one.
  hovered_ = pressed_ = kNoButton;
  FitCaptions();
  updateGeometry();
  update();
}

std::optional<int> SoftKeyBar::ShowMenu(SoftKey key, const Menu& menu) {
  const int index = static_cast<int>(key);
  const QRect button = ButtonRect(index);
  // In a short row of pictures the right key ends before the edge, and its menu then starts at the
  // key's left side.
  const bool atRightEdge = key == SoftKey::Right && button.right() == rect().right();
  // A hidden bar lies just below the window, so its menus still rise from the bottom edge.
  const QPoint anchor(atRightEdge ? width() : button.left(), 0);

  SetHighlight(index, index);
  const auto chosen =
      PopUpMenu(*this, menu, anchor, atRightEdge ? Qt::BottomRightCorner : Qt::BottomLeftCorner);
  SetHighlight(kNoButton, kNoButton);
  return chosen;
}

QString SoftKeyBar::Caption(SoftKey key) const { return buttons_[static_cast<size_t>(key)].caption; }

QString SoftKeyBar::ShownCaption(SoftKey key) const {
  const auto index = static_cast<int>(key);
  return QFontMetrics(fit_.font).elidedText(Caption(key), Qt::ElideRight, CaptionRoom(index).width());
}

QSize SoftKeyBar::sizeHint() const {
  int tallest = 0;
  for (const Button& button : buttons_) tallest = std::max(tallest, button.picture.height());
  // Picture heights are in device pixels: at a ratio of 2, a picture 64 high needs 32 + 2 * 3 =
  // 38.
  const int pictureRow = static_cast<int>(std::ceil(tallest / devicePixelRatio())) + 2 * kPicturePadding;
  return {0, std::max(kMinHeight, pictureRow)};
}

bool SoftKeyBar::HasCaptionsOnly() const {
  return buttons_.size() == kSoftKeyCount && buttons_[0].picture.isNull();
}

// Each caption has half the bar while it fits there. A narrow bar gives up the padding first and
// then the size of the font, and splits the rest by what each caption needs; only then are they cut.
void SoftKeyBar::FitCaptions() {
  // A bar with pictures keeps these values; ButtonRect then ignores the split.
  fit_ = {font(), kCaptionPadding, width() / 2};
  if (!HasCaptionsOnly()) return;
  const auto needs = [&](const QFont& font, int padding) {
    const QFontMetrics metrics(font);
    return std::pair{metrics.horizontalAdvance(buttons_[0].caption) + 2 * padding,
                     metrics.horizontalAdvance(buttons_[1].caption) + 2 * padding};
  };
  if (const auto [left, right] = needs(fit_.font, kCaptionPadding); std::max(left, right) <= width() / 2)
    return;

  std::pair<int, int> need;
  // At 14 pixels the padding goes 14, 12, 10, 8, 6, 4, then starts at 14 again for 13 pixels, and
  // so on down to 10.
  for (int pixels = kFontPixels; pixels >= kSmallestFontPixels; --pixels) {
    fit_.font.setPixelSize(pixels);
    for (fit_.padding = kCaptionPadding; fit_.padding >= kTightCaptionPadding; fit_.padding -= 2) {
      need = needs(fit_.font, fit_.padding);
      if (need.first + need.second <= width()) {
        // Spare width is shared equally. In a bar of 200, needs of 120 and 60 leave 20, so the
        // right key begins at 120 + 10 = 130.
        fit_.split = need.first + (width() - need.first - need.second) / 2;
        return;
      }
    }
  }
  // The inner loop ended one step below the tightest padding, so it is set back. The last need
  // belongs to the smallest font: needs of 150 and 50 in a bar of 100 give a split of 75.
  fit_.padding = kTightCaptionPadding;
  fit_.split = width() * need.first / std::max(need.first + need.second, 1);
}

QRect SoftKeyBar::CaptionRoom(int index) const {
  // The top pixel is left to the rule that paintEvent draws there.
  return ButtonRect(index).adjusted(fit_.padding, 1, -fit_.padding, 0);
}

// Pictures stand in a row from the left, squeezed when they must be.
QRect SoftKeyBar::ButtonRect(int index) const {
  if (HasCaptionsOnly()) {
    return index == 0 ? QRect(0, 0, fit_.split, height())
                      : QRect(fit_.split, 0, width() - fit_.split, height());
  }
  const int count = static_cast<int>(buttons_.size());
  const int row = std::min(width(), count * (height() + 2 * kPicturePadding));
  // Both edges are computed from the whole row, so rounding leaves no gaps. Three buttons at a
  // height of 30 want 108; in a width of 100 they begin at 0, 33 and 66, and the last ends at 100.
  const int left = row * index / count;
  return {left, 0, row * (index + 1) / count - left, height()};
}

int SoftKeyBar::ButtonAt(QPoint point) const {
  for (int index = 0; index < std::ssize(buttons_); ++index) {
    if (ButtonRect(index).contains(point)) return index;
  }
  return kNoButton;
}

void SoftKeyBar::resizeEvent(QResizeEvent*) { FitCaptions(); }

void SoftKeyBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  painter.fillRect(0, 0, width(), 1, Translucent(palette().windowText().color(), kRuleAlpha));
  for (int index = 0; index < std::ssize(buttons_); ++index) PaintButton(painter, index);
}

void SoftKeyBar::PaintButton(QPainter& painter, int index) const {
  const Button& button = buttons_[index];
  const QRect area = ButtonRect(index);
  const QColor ink = palette().windowText().color();
  // A pressed button that the mouse has left is drawn plain, since a release there is no click.
  if (index == hovered_) {
    painter.fillRect(area, Translucent(ink, index == pressed_ ? kPressedAlpha : kHoverAlpha));
  }

  if (button.picture.isNull()) {
    painter.setPen(ink);
    painter.setFont(fit_.font);
    painter.drawText(CaptionRoom(index), Qt::AlignVCenter | (index == 0 ? Qt::AlignLeft : Qt::AlignRight),
                     ShownCaption(static_cast<SoftKey>(index)));
    return;
  }

  // Placed in device pixels, so that a picture with room enough is not resampled.
  const qreal scale = devicePixelRatio();
  const QRect cell(area.topLeft() * scale, area.size() * scale);
  // Shrunk with its shape kept, but not enlarged: a picture of 64 by 64 in a cell of 72 by 60
  // becomes 60 by 60.
  QRect target(
      {}, button.picture.size().scaled(cell.size().boundedTo(button.picture.size()), Qt::KeepAspectRatio));
  target.moveCenter(cell.center());
  painter.save();
  // Cancels the ratio that the painter applies itself, so that target is in device pixels.
  painter.scale(1 / scale, 1 / scale);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, target.size() != button.picture.size());
  painter.drawImage(target, button.picture);
  painter.restore();
}

void SoftKeyBar::SetHighlight(int hovered, int pressed) {
  if (hovered == hovered_ && pressed == pressed_) return;
  hovered_ = hovered;
  pressed_ = pressed;
  update();
}

bool SoftKeyBar::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);

  const auto& help = static_cast<const QHelpEvent&>(*event);
  const int index = ButtonAt(help.pos());
  // Only a picture hides its caption, so only there is it shown as a tooltip.
  if (index != kNoButton && !buttons_[index].picture.isNull()) {
    QToolTip::showText(help.globalPos(), buttons_[index].caption, this, ButtonRect(index));
  }
  return true;
}

void SoftKeyBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) SetHighlight(ButtonAt(event->pos()), ButtonAt(event->pos()));
}

// The pressed button is kept, so moving away and back before the release still clicks.
void SoftKeyBar::mouseMoveEvent(QMouseEvent* event) { SetHighlight(ButtonAt(event->pos()), pressed_); }

void SoftKeyBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int index = ButtonAt(event->pos());
  // Decided before SetHighlight clears pressed_. The slot is called last, as its handler may open
  // a menu or replace the buttons.
  const bool clicked = index != kNoButton && index == pressed_;
  SetHighlight(index, kNoButton);
  if (!clicked) return;

  if (index < kSoftKeyCount) {
    onSoftKey(static_cast<SoftKey>(index));
  } else {
    onToolbarButton(buttons_[index].command);
  }
}

void SoftKeyBar::leaveEvent(QEvent*) {
  // ShowMenu also sets pressed_, so its key stays lit when the mouse leaves for the menu.
  if (pressed_ == kNoButton) SetHighlight(kNoButton, kNoButton);
}

}  // namespace folivo
