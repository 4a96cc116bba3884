/*
 * Derives a dialog's font, measures and colours once, in the constructor, and lets the const
 * methods measure and paint with them. The measures form a chain, from font to line height to
 * padding to field height, and the softer colours are mixed from text, background and accent.
 * WrappedHeight and DrawWrapped both go through Wrap, so a height measured for some width is the
 * height that the text takes when drawn at that width.
 */
#include "platform/qt/dialog/theme.h"

#include <cmath>

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QWidget>

#include "platform/qt/convert.h"

namespace folivo {
namespace {

// An amount of 0 gives the base and 1 the tint: from white to black, 0.06 leaves each channel at 1
// - 0.06 = 0.94. Alpha is not carried over, so the result is opaque.
QColor Mix(const QColor& base, const QColor& tint, float amount) {
  const auto channel = [amount](float from, float to) { return from + (to - from) * amount; };
  return QColor::fromRgbF(channel(base.redF(), tint.redF()), channel(base.greenF(), tint.greenF()),
                          channel(base.blueF(), tint.blueF()));
}

QColor ColourOf(Colour colour) { return {colour.Red(), colour.Green(), colour.Blue()}; }

// The described size is divided by the scale to get logical pixels, so 30 at scale 2 gives 15. At
// least 1 is kept, because Qt refuses a pixel size of 0. An empty face leaves the application's
// family in place.
QFont FontOf(const FontDescription& description, double scale) {
  constexpr int kLightestWeight = 100, kHeaviestWeight = 900;
  QFont font = QApplication::font();
  if (!description.face.empty()) font.setFamilies({ToQt(description.face)});
  font.setPixelSize(std::max(1, qRound(description.size / scale)));
  // Zero means that no weight was given. It must be replaced before the clamp, which would turn it
  // into the lightest weight.
  const int weight = description.weight == 0 ? kNormalWeight : description.weight;
  font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, kLightestWeight, kHeaviestWeight)));
  return font;
}

// Breaks the layout's text into lines and returns their height.
double Wrap(QTextLayout& layout, int width, Qt::Alignment alignment) {
  // A text layout breaks lines at the separator character, not at a line feed. CR LF goes first,
  // or its CR would stay in the text.
  layout.setText(layout.text().replace(u"\r\n"_qs, u"\n"_qs).replace(u'\n', QChar::LineSeparator));
  QTextOption option(alignment);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);

  double height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition({0, height});
    // Rounding each line up starts the next one on a whole pixel.
    height += std::ceil(line.height());
  }
  layout.endLayout();
  return height;
}

}  // namespace

// Members are initialised in the order of their declaration, and each measure needs the ones
// before it. A line height of 17 gives padding max(3, 4) = 4 and a field height of 17 + 8 + 2 =
// 27.
Theme::Theme(const DialogLook& look, double scale)
    : scale(scale),
      font(FontOf(look.font, scale)),
      lineHeight(static_cast<int>(std::ceil(QFontMetricsF(font).height()))),
      padding(std::max(3, lineHeight / 4)),
      fieldHeight(lineHeight + 2 * padding + 2) {
  const QPalette system = QApplication::palette();
  text = look.colours ? ColourOf(look.colours->text) : system.color(QPalette::Text);
  background = look.colours ? ColourOf(look.colours->background) : system.color(QPalette::Base);
  // With a look's own colours the accent is the text colour and what lies on it the background, so
  // selections appear inverted. The mixes below need all four colours set.
  accent = look.colours ? text : system.color(QPalette::Active, QPalette::Highlight);
  onAccent = look.colours ? background : system.color(QPalette::Active, QPalette::HighlightedText);
  faintText = Mix(background, text, 0.42F);
  border = Mix(background, text, 0.26F);
  strip = Mix(background, text, 0.06F);
  hover = Mix(background, accent, 0.16F);
}

QPalette Theme::Palette() const {
  // The arguments are, in order, window text, button, light, dark, mid, text, bright text, base
  // and window. They go to every colour group, so the disabled texts are set apart below.
  QPalette palette(text, strip, background, border, border, text, text, background, strip);
  palette.setColor(QPalette::Highlight, accent);
  palette.setColor(QPalette::HighlightedText, onAccent);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, faintText);
  }
  return palette;
}

QString Theme::StyleSheet() const {
  // The first call fills %1 to %6 together. Each later one takes the lowest number left, so the
  // radius must come before the padding.
  return uR"(
      QLineEdit, QAbstractScrollArea {
        color: %1; background: %2; selection-background-color: %3; selection-color: %4;
        border: 1px solid %5; border-radius: %7px; outline: 0; }
      QLineEdit { padding: 0 %8px; }
      QAbstractScrollArea { padding: 1px; }
      QAbstractScrollArea::corner { border: none; }
      QLineEdit:focus, QPlainTextEdit[readOnly="false"]:focus { border-color: %3; }
      QComboBox { combobox-popup: 0; }
      QComboBox QAbstractScrollArea { border-radius: 0; }
      QScrollBar { background: %2; width: 12px; height: 12px; }
      QScrollBar::handle { background: %5; margin: 3px; border-radius: 3px; }
      QScrollBar::handle:vertical { min-height: 28px; }
      QScrollBar::handle:horizontal { min-width: 28px; }
      QScrollBar::handle:hover { background: %6; }
      QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
      QScrollBar::add-page, QScrollBar::sub-page { background: none; })"_qs
      .arg(text.name(), background.name(), accent.name(), onAccent.name(), border.name(), faintText.name())
      .arg(kCornerRadius)
      .arg(padding);
}

int Theme::TextWidth(const QString& text) const {
  // Rounded up with a pixel to spare: an advance of 40.2 gives 42.
  return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + 1;
}

int Theme::LongestWordWidth(const QString& text) const {
  int longest = 0;
  // Simplifying turns line ends and tabs into single spaces, so one separator is enough. A text
  // without words gives 0.
  for (const QString& word : text.simplified().split(u' ', Qt::SkipEmptyParts)) {
    longest = std::max(longest, TextWidth(word));
  }
  return longest;
}

int Theme::WrappedHeight(const QString& text, int width) const {
  QTextLayout layout(text, font);
  return std::max(lineHeight, static_cast<int>(Wrap(layout, width, Qt::AlignLeft)));
}

void Theme::DrawWrapped(QPainter& painter, const QRect& area, const QString& text,
                        Qt::Alignment alignment) const {
  QTextLayout layout(text, font);
  const double height = Wrap(layout, area.width(), alignment);
  // A text taller than its area sticks out at both ends: 40 in 35 starts at floor(-2.5) = -3.
  layout.draw(&painter, QPointF(area.left(), area.top() + std::floor((area.height() - height) / 2)));
}

QColor Theme::TextColour(const QWidget& control) const { return control.isEnabled() ? text : faintText; }

void Theme::DrawField(QPainter& painter, const QWidget& control, bool focused) const {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(focused ? accent : border);
  painter.setBrush(focused ? hover : control.isEnabled() ? background : strip);
  // The half-pixel inset puts the one-pixel outline on pixel centres, which keeps it sharp and
  // inside the control.
  painter.drawRoundedRect(QRectF(control.rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius,
                          kCornerRadius);
}

void Theme::DrawChevron(QPainter& painter, const QRectF& area, QPointF direction,
                        const QColor& colour) const {
  // With a line height of 20 and direction (0, 1), along is (0, 2) and across (4, 0), so the
  // stroke runs from (-4, -2) by the tip (0, 2) to (4, -2) about the centre. Swapping x and y
  // gives a perpendicular only when the direction lies along an axis.
  const QPointF along = direction * lineHeight / 10.0;
  const QPointF across(2 * along.y(), 2 * along.x());
  const QPointF centre = area.center();
  const QPointF points[] = {centre - along - across, centre + along, centre - along + across};
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(points, std::size(points));
}

}  // namespace folivo
