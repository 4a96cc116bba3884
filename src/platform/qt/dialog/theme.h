#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include "platform/dialog_pane.h"

class QPainter;

namespace folivo {

// The font, colours and measures of one dialog, in logical pixels.
struct Theme {
  static constexpr int kCornerRadius = 4;
  // A text a little too wide for its place is narrowed down to this much of its width rather than cut
  // short; narrower, it would be hard to read.
  static constexpr double kMostCondensed = 0.8;

  Theme(const DialogLook& look, double scale);

  [[nodiscard]] QPalette Palette() const;
  // For the toolkit's own controls.
  [[nodiscard]] QString StyleSheet() const;

  [[nodiscard]] int TextWidth(const QString& text) const;
  [[nodiscard]] int LongestWordWidth(const QString& text) const;
  [[nodiscard]] int WrappedHeight(const QString& text, int width) const;
  // Centred between the area's top and bottom.
  void DrawWrapped(QPainter& painter, const QRect& area, const QString& text, Qt::Alignment alignment) const;

  [[nodiscard]] QColor TextColour(const QWidget& control) const;
  // The box that a choice or a field sits in.
  void DrawField(QPainter& painter, const QWidget& control, bool focused) const;
  // An arrowhead that points along `direction`, a unit vector.
  void DrawChevron(QPainter& painter, const QRectF& area, QPointF direction, const QColor& colour) const;

  double scale;
  QFont font;
  int lineHeight;
  int padding;      // between a box and the text in it
  int fieldHeight;  // of a box with one line

  QColor text, background, accent, onAccent;
  QColor faintText, border, strip, hover;
};

}  // namespace folivo
