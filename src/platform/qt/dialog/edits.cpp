/*
 * Implements the one-line field, which can count a number up and down, and the text area with a
 * limited length. In the field, Buttons gives the area shared by the text margin, painting and
 * mouse handling, and both keys and clicks end in Count. In the text area a line end counts as two
 * characters throughout, matching the text that GetText returns.
 */
#include "platform/qt/dialog/edits.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpressionValidator>

#include "platform/qt/convert.h"

namespace folivo {

LineEditWidget::LineEditWidget(const Theme& theme, QWidget* parent, const LineEditOptions& options)
    : ControlWidget(theme, parent), options_(options) {
  if (options.maxLength > 0) setMaxLength(options.maxLength);
  if (options.digitsOnly)
    setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_qs), this));
  // Keeps the text from running under the buttons. Their width does not depend on the field's, so
  // it is already right before the field is laid out.
  setTextMargins(0, 0, Buttons().width(), 0);
  // textEdited reports the user's typing but not setText, so SetText does not call onChange.
  connect(this, &QLineEdit::textEdited, this, [this] { onChange(); });
}

Text LineEditWidget::GetText() const { return FromQt(text()); }

void LineEditWidget::SetText(TextView text) { setText(ToQt(text)); }

int LineEditWidget::MinimumWidth() const { return ControlWidget::MinimumWidth() + Buttons().width(); }

QRect LineEditWidget::Buttons() const {
  const int buttons = options_.countsSideways ? 2 : 1;
  // Without counting the width is 0, and such a rectangle contains no point, so the mouse handlers
  // pass everything on to QLineEdit.
  const int side = options_.countsUpTo ? buttons * (theme.lineHeight + theme.padding) : 0;
  return {width() - side, 0, side, height()};
}

void LineEditWidget::Count(int step) {
  // Needs countsUpTo to be set. StepOf and the empty Buttons area see to that for keys and clicks.
  const int last = *options_.countsUpTo;
  // A typed number above the last is lowered before the step: with a last of 59, 75 and a step
  // down give 58. Empty text counts as 0.
  const int number = std::min(text().toInt(), last) + step;
  // When wrapping up to 59, a step up from 59 gives 120 % 60 = 0, and a step down from 0 gives 59
  // % 60 = 59.
  setText(
      QString::number(options_.countWraps ? (number + last + 1) % (last + 1) : std::clamp(number, 0, last)));
  selectAll();
  // setText emits no textEdited, so the change is reported by hand.
  onChange();
}

void LineEditWidget::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!options_.countsUpTo) return;
  QPainter painter(this);
  const QRectF buttons = Buttons();
  if (options_.countsSideways) {
    const QRectF half(buttons.topLeft(), QSizeF(buttons.width() / 2, buttons.height()));
    theme.DrawChevron(painter, half, {-1, 0}, theme.text);
    theme.DrawChevron(painter, half.translated(half.width(), 0), {1, 0}, theme.text);
    return;
  }
  const double shift = buttons.height() / 5;
  theme.DrawChevron(painter, buttons.translated(0, -shift), {0, -1}, theme.text);
  theme.DrawChevron(painter, buttons.translated(0, shift), {0, 1}, theme.text);
}

// Gives 0 for keys that belong to the line edit. Left and Right count only when the buttons lie
// side by side; otherwise they go on moving the cursor.
int LineEditWidget::StepOf(int key) const {
  if (!options_.countsUpTo) return 0;
  if (key == Qt::Key_Up) return 1;
  if (key == Qt::Key_Down) return -1;
  if (!options_.countsSideways) return 0;
  return key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : 0;
}

void LineEditWidget::keyPressEvent(QKeyEvent* event) {
  if (const int step = StepOf(event->key())) {
    Count(step);
  } else {
    QLineEdit::keyPressEvent(event);
  }
}

void LineEditWidget::mousePressEvent(QMouseEvent* event) {
  if (!Buttons().contains(event->position().toPoint())) return QLineEdit::mousePressEvent(event);
  const QPointF centre = QRectF(Buttons()).center();
  // Side by side, the right half counts up; one above the other, the upper half does, as y grows
  // downwards.
  const bool up =
      options_.countsSideways ? event->position().x() > centre.x() : event->position().y() < centre.y();
  Count(up ? 1 : -1);
}

void LineEditWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!Buttons().contains(event->position().toPoint())) return QLineEdit::mouseDoubleClickEvent(event);
  // Qt sends the second of two quick presses as a double click, so without this fast clicking
  // would lose steps.
  mousePressEvent(event);
}

void LineEditWidget::mouseMoveEvent(QMouseEvent* event) {
  const bool overButtons = Buttons().contains(event->position().toPoint());
  setCursor(overButtons ? Qt::ArrowCursor : Qt::IBeamCursor);
  if (!overButtons) QLineEdit::mouseMoveEvent(event);
}

TextAreaWidget::TextAreaWidget(const Theme& theme, QWidget* parent, const TextAreaOptions& options)
    : ControlWidget(theme, parent), maxLength_(options.maxLength) {
  setReadOnly(options.readOnly);
  setFocusPolicy(Qt::StrongFocus);
  document()->setDocumentMargin(theme.padding);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    // Cut first, so that onChange finds the text already shortened.
    DropExcess();
    onChange();
  });
}

// The document's plain text would have its no-break spaces turned into ordinary ones.
Text TextAreaWidget::GetText() const {
  return FromQt(document()->toRawText().replace(QChar::ParagraphSeparator, u"\r\n"_qs));
}

void TextAreaWidget::SetText(TextView text) {
  const QSignalBlocker quiet(this);
  setPlainText(ToQt(text));
  // Signals are blocked, so a text set here is not cut. Instead it raises the limit: 120
  // characters under a limit of 100 make it 120 from then on. A limit of 0 means none.
  if (maxLength_ > 0) maxLength_ = std::max(maxLength_, Length());
}

void TextAreaWidget::ReplaceSelection(TextView text) { insertPlainText(ToQt(text)); }

// The document counts a line end as one character, and has one more after the last line.
int TextAreaWidget::Length() const { return document()->characterCount() + document()->blockCount() - 2; }

// What does not fit is the end of what was just put in, before the cursor.
void TextAreaWidget::DropExcess() {
  // For ab and cd on two lines the document has 6 characters and 2 blocks, so the length is 6 + 2
  // - 2 = 6: four letters and a line end of two.
  if (maxLength_ == 0 || Length() <= maxLength_) return;
  QTextCursor cursor = textCursor();
  int start = cursor.position();
  // Steps back from the cursor until the excess is covered. Under a limit of 10, four letters put
  // into eight make 12, and the last two go.
  for (int excess = Length() - maxLength_; excess > 0 && start > 0;) {
    excess -= document()->characterAt(--start) == QChar::ParagraphSeparator ? 2 : 1;
  }
  // A cut between the two halves of a surrogate pair would leave a broken character, so the first
  // half goes too.
  if (start > 0 && document()->characterAt(start).isLowSurrogate()) --start;

  // Without this the removal would emit textChanged and enter this method again.
  const QSignalBlocker quiet(this);
  // Joined to the edit that brought the excess, so a single undo takes back both.
  cursor.joinPreviousEditBlock();
  // The anchor stays at the old cursor position, so the selection is exactly the excess before it.
  cursor.setPosition(start, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  cursor.endEditBlock();
}

}  // namespace folivo
