/*
 * Lays out a card with icon, caption, text and two buttons, and paints a veil around it. A click
 * or a key leads to Answer, which stores the choice and then quits the caller's loop, so Confirmed
 * is to be read once the loop has returned. If the loop ends in another way, the answer stays
 * false.
 */
#include "platform/qt/message_pane.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/qt/convert.h"

namespace folivo {
namespace {

constexpr int kFontPixels = 14;
constexpr int kIconSize = 30;
constexpr int kSpacing = 12;
constexpr int kMaxCardWidth = 400;
constexpr int kCornerRadius = 6;
constexpr QColor kVeil(0, 0, 0, 110);

// A white sign on a disc.
QLabel* MakeIcon(MessageKind kind) {
  const bool asks = kind == MessageKind::Question;
  auto* label = new QLabel(asks ? "?" : "!");
  label->setFixedSize(kIconSize, kIconSize);
  label->setAlignment(Qt::AlignCenter);
  // Half the icon's size serves as radius and font size alike: 15 for a square of 30, which rounds
  // it into a disc.
  label->setStyleSheet(
      QString("color: white; background: %1; border-radius: %2px; font-size: %2px; font-weight: bold")
          .arg(asks ? "#308CC6" : "#E08A1E")
          .arg(kIconSize / 2));
  return label;
}

// A zero-width space lets a long path break. Line ends come as CR LF, and in some texts as LF CR.
QString LinesOf(TextView text) {
  // The lone CR must come last, or a CR LF pair would turn into two line ends.
  return ToQt(ReplaceAll(text, u"\\", u"\\\u200B"))
      .replace("\r\n", "\n")
      .replace("\n\r", "\n")
      .replace('\r', '\n');
}

QLabel* MakeLabel(TextView text) {
  auto* label = new QLabel(LinesOf(text));
  // Left to itself, the label would guess the format and might take the text for markup.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  // Lets the layout make the label narrower than its longest word asks for.
  label->setMinimumWidth(1);
  return label;
}

}  // namespace

MessagePane::MessagePane(const MessageBoxContent& content, QEventLoop& loop)
    : loop_(loop),
      card_(new QWidget),
      ok_(MakeButton(content.okText, true)),
      cancel_(MakeButton(content.cancelText, false)) {
  QFont text = font();
  text.setPixelSize(kFontPixels);
  setFont(text);
  QLabel* caption = MakeLabel(content.caption);
  // Bold is set after the pane has taken its copy of the font, so only the caption gets it.
  text.setBold(true);
  caption->setFont(text);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);

  auto* grid = new QGridLayout(card_);
  grid->setContentsMargins(kSpacing, kSpacing, kSpacing, kSpacing);
  grid->setSpacing(kSpacing);
  grid->addWidget(MakeIcon(content.kind), 0, 0);
  grid->addWidget(caption, 0, 1);
  grid->addWidget(MakeLabel(content.text), 1, 0, 1, 2);
  grid->addLayout(buttons, 2, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  card_->setMaximumWidth(kMaxCardWidth);

  auto* centred = new QGridLayout(this);
  // The card has no parent until this layout adopts it; from then on it is deleted with the pane.
  // The equal stretch above and below keeps it in the middle.
  centred->addWidget(card_, 1, 0);
  centred->setRowStretch(0, 1);
  centred->setRowStretch(2, 1);
  // Focus given to the pane lands on the confirming button, and keys that the button ignores come
  // back to keyPressEvent.
  setFocusProxy(ok_);
}

QPushButton* MessagePane::MakeButton(TextView caption, bool confirms) {
  auto* button = new QPushButton(ToQt(caption));
  button->setAutoDefault(true);  // so that Enter presses it
  connect(button, &QPushButton::clicked, this, [this, confirms] { Answer(confirms); });
  return button;
}

void MessagePane::Answer(bool confirmed) {
  confirmed_ = confirmed;
  loop_.quit();
}

void MessagePane::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kVeil);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette().window());
  // The card is a plain widget that paints no background, so its box is drawn here, beneath its
  // contents.
  painter.drawRoundedRect(card_->geometry(), kCornerRadius, kCornerRadius);
}

void MessagePane::keyPressEvent(QKeyEvent* event) {
  // A key still held down from before the box appeared must not answer it.
  if (event->isAutoRepeat()) return;
  if (event->key() == Qt::Key_F1) Answer(true);
  if (event->key() == Qt::Key_F2 || event->key() == Qt::Key_Escape) Answer(false);
}

}  // namespace folivo
