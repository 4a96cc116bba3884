/*
 * Measures and draws the labels and check boxes of a dialog. The layout asks for a minimum width
 * and then for the height at a given width, and painting wraps the text with the same insets and
 * condensing. The two sides have to change together, or text would no longer fit the height that
 * was asked for.
 */
#include "platform/qt/dialog/captions.h"

#include <cmath>

#include <QPainter>

#include "platform/qt/convert.h"

namespace folivo {
namespace {

Qt::Alignment ToQt(TextAlignment alignment) {
  if (alignment == TextAlignment::Left) return Qt::AlignLeft;
  return alignment == TextAlignment::Centre ? Qt::AlignHCenter : Qt::AlignRight;
}

// Leaves its brush and an empty pen on the painter, so callers set a pen before they draw text.
void FillRounded(QPainter& painter, const QRect& area, const QColor& colour) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawRoundedRect(area, Theme::kCornerRadius, Theme::kCornerRadius);
}

}  // namespace

LabelWidget::LabelWidget(const Theme& theme, QWidget* parent, LabelKind kind, TextAlignment alignment)
    : ControlWidget(theme, parent), kind_(kind), alignment_(ToQt(alignment)) {}

void LabelWidget::SetText(TextView text) {
  text_ = ToQt(text);
  setAccessibleName(text_);
  update();
  if (kind_ == LabelKind::Path) {
    // The path may be shortened when painted, so the tooltip has it in full. The tag makes Qt read
    // it as rich text, which is why the path itself is escaped. Its height is one line whatever
    // the text, so no resize is announced.
    setToolTip(text_.toHtmlEscaped().prepend(u"<qt>"));
    return;
  }
  // A caption takes over the new text even if it is shorter. Otherwise the widest text so far
  // stays: after texts of 300 and then 120 pixels, the first still sets the size.
  if (kind_ == LabelKind::Caption || theme.TextWidth(text_) > theme.TextWidth(longestText_))
    longestText_ = text_;
  onResized();
}

int LabelWidget::MinimumWidth() const { return theme.LongestWordWidth(longestText_) + 2 * Inset(); }

int LabelWidget::HeightFor(int width) const {
  if (kind_ == LabelKind::Path) return theme.lineHeight + 2 * Inset();
  const int room = width - 2 * Inset();
  // The text that is widest on one line need not wrap into the most lines, so the current one is
  // measured as well.
  return std::max(theme.WrappedHeight(text_, room), theme.WrappedHeight(longestText_, room)) + 2 * Inset();
}

void LabelWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (kind_ != LabelKind::Caption) FillRounded(painter, rect(), theme.strip);
  painter.setPen(theme.TextColour(*this));
  const QRect area = rect().adjusted(Inset(), 0, -Inset(), 0);
  if (kind_ == LabelKind::Path) {
    // Cut on the left, so that the end of the path, with the file's name, stays in view.
    painter.drawText(area, Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(text_, Qt::ElideLeft, area.width()));
  } else {
    theme.DrawWrapped(painter, area, text_, alignment_);
  }
}

CheckBoxWidget::CheckBoxWidget(const Theme& theme, QWidget* parent) : ControlWidget(theme, parent) {
  // Qt emits clicked for the user's clicks but not for setChecked, so SetChecked does not call
  // onChange.
  connect(this, &QCheckBox::clicked, this, [this] { onChange(); });
}

void CheckBoxWidget::SetText(TextView text) {
  setText(ToQt(text));
  onResized();
}

// The tick stands in a square as high as a field, and the caption begins after it.
int CheckBoxWidget::MinimumWidth() const { return theme.fieldHeight + theme.LongestWordWidth(text()); }

int CheckBoxWidget::CondensedWidth() const {
  // Rounded up, so that this width still has room for the longest word at the strongest
  // condensing.
  return theme.fieldHeight +
         static_cast<int>(std::ceil(theme.LongestWordWidth(text()) * Theme::kMostCondensed));
}

double CheckBoxWidget::Condensing(int width) const {
  const int longest = theme.LongestWordWidth(text());
  const int room = width - theme.fieldHeight;
  // A longest word of 100 pixels in a room of 80 asks for 0.8, or for kMostCondensed if that is
  // larger. Below that limit the word no longer fits.
  return room >= longest ? 1.0 : std::max(Theme::kMostCondensed, static_cast<double>(room) / longest);
}

// A condensed caption is laid out as if the room were wider, and drawn narrowed to it.
int CheckBoxWidget::HeightFor(int width) const {
  const int room = static_cast<int>((width - theme.fieldHeight) / Condensing(width));
  // A blank caption still takes a line, which leaves height for the tick.
  const int captionHeight = text().trimmed().isEmpty() ? theme.lineHeight : theme.WrappedHeight(text(), room);
  return captionHeight + 2 * theme.padding;
}

void CheckBoxWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (hasFocus()) FillRounded(painter, rect(), theme.hover);
  // The tick comes before the painter is moved and narrowed, so it keeps its square shape.
  PaintTick(painter);
  painter.setPen(theme.TextColour(*this));
  const double condensing = Condensing(width());
  // Moved first and scaled second: the other way round, the offset past the tick would shrink too.
  painter.translate(theme.fieldHeight, 0);
  painter.scale(condensing, 1);
  // The area is widened by what the scale takes away: 80 pixels at 0.8 are laid out as 100 and
  // drawn over 80.
  const QRect area(0, 0, static_cast<int>((width() - theme.fieldHeight) / condensing), height());
  theme.DrawWrapped(painter, area, text().trimmed(), Qt::AlignLeft);
}

void CheckBoxWidget::PaintTick(QPainter& painter) const {
  const int side = theme.lineHeight * 9 / 10;
  // The half pixel puts the thin outline on pixel centres, where antialiasing does not blur its
  // straight sides over two pixels.
  const QRectF box = QRectF(QRect((theme.fieldHeight - side) / 2, (height() - side) / 2, side, side))
                         .adjusted(0.5, 0.5, -0.5, -0.5);
  // Being disabled outranks checked and focused. The same ink draws the outline and fills a
  // checked box.
  const QColor ink = !isEnabled() ? theme.border : isChecked() || hasFocus() ? theme.accent : theme.faintText;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(ink);
  painter.setBrush(isChecked() ? ink : isEnabled() ? theme.background : theme.strip);
  painter.drawRoundedRect(box, Theme::kCornerRadius - 1, Theme::kCornerRadius - 1);
  if (!isChecked()) return;

  // Takes fractions of the box, so the tick grows and shrinks with the line height.
  const auto at = [&box](double x, double y) { return box.topLeft() + QPointF(x, y) * box.width(); };
  const QPointF tick[] = {at(0.24, 0.52), at(0.43, 0.71), at(0.77, 0.31)};
  painter.setPen(QPen(theme.onAccent, side / 9.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(tick, std::size(tick));
}

}  // namespace folivo
