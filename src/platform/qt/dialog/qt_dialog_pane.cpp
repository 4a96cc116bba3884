#include "platform/qt/dialog/qt_dialog_pane.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include "platform/qt/convert.h"
#include "platform/qt/dialog/captions.h"
#include "platform/qt/dialog/choices.h"
#include "platform/qt/dialog/edits.h"
#include "platform/qt/dialog/list_widget.h"
#include "platform/qt/dialog/pictures.h"
#include "platform/qt/key_translation.h"
#include "platform/qt/qt_window.h"

namespace folivo {
namespace {

bool TakesFocus(const QWidget& widget) { return widget.isEnabled() && widget.focusPolicy() != Qt::NoFocus; }

}  // namespace

QtDialogPane::QtDialogPane(QtWindow& window, const DialogLook& look)
    : QWidget(&window),
      window_(window),
      look_(look),
      theme_(look, window.Scale()),
      panel_(theme_, this),
      bar_(this) {
  hide();
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (look.colours) bar_.setPalette(theme_.Palette());
  bar_.onSoftKey = [this](SoftKey key) { Press(key); };
  installEventFilter(this);
}

void QtDialogPane::SetTitle(TextView title) { setAccessibleName(ToQt(title)); }

void QtDialogPane::SetSoftKey(SoftKey key, TextView caption) {
  (key == SoftKey::Left ? softKeys_.left : softKeys_.right).caption = caption;
  bar_.SetContent(softKeys_);
}

int QtDialogPane::RowHeight() const {
  const QFontMetrics metrics(theme_.font);
  const int leading = metrics.lineSpacing() - theme_.font.pixelSize();
  return qRound((metrics.height() + std::max(0, leading)) * theme_.scale) + 2;
}

template <typename Widget, typename... Arguments>
Widget& QtDialogPane::Make(Arguments&&... arguments) {
  auto* widget = new Widget(theme_, panel_.Sheet(), std::forward<Arguments>(arguments)...);
  widget->installEventFilter(this);
  return *widget;
}

LabelControl& QtDialogPane::MakeLabel(TextView text, LabelKind kind, TextAlignment alignment) {
  auto& label = Make<LabelWidget>(kind, alignment);
  label.SetText(text);
  return label;
}

CheckBoxControl& QtDialogPane::MakeCheckBox(TextView text) {
  auto& box = Make<CheckBoxWidget>();
  box.SetText(text);
  return box;
}

ChoiceControl& QtDialogPane::MakeChoice(const std::vector<Text>& items, const ChoiceOptions& options) {
  auto& choice = Make<ChoiceWidget>(look_.choiceKind, options);
  choice.SetItems(items);
  return choice;
}

ValueControl& QtDialogPane::MakeSlider(int maximum) { return Make<SliderWidget>(maximum); }

EditControl& QtDialogPane::MakeLineEdit(const LineEditOptions& options) {
  return Make<LineEditWidget>(options);
}

TextAreaControl& QtDialogPane::MakeTextArea(const TextAreaOptions& options) {
  return Make<TextAreaWidget>(options);
}

ListControl& QtDialogPane::MakeList(const ListOptions& options) {
  auto& list = Make<ListWidget>(options);
  list.onConfirm = [this] { Press(SoftKey::Left); };
  return list;
}

PreviewControl& QtDialogPane::MakePreview(int height, PreviewControl::Painter painter) {
  return Make<PreviewWidget>(height, std::move(painter));
}

Control& QtDialogPane::MakePicture(const Image& picture) { return Make<PictureWidget>(picture); }

// A screen reader knows a control that has no text of its own by the caption before it.
void QtDialogPane::AddRow(const std::vector<Cell>& cells) {
  std::vector<RowPanel::Place> places;
  for (const Cell& cell : cells) {
    auto* widget = dynamic_cast<CellWidget*>(cell.control);
    places.push_back({widget, cell.share});
    if (const auto* label = dynamic_cast<LabelWidget*>(widget)) {
      if (label->Kind() == LabelKind::Caption) lastCaption_ = label->Caption();
    } else if (const auto* box = dynamic_cast<CheckBoxWidget*>(widget);
               widget && (!box || box->text().trimmed().isEmpty())) {
      widget->Widget().setAccessibleName(lastCaption_);
    }
  }
  panel_.AddRow(std::move(places));
}

void QtDialogPane::Run() {
  if (ended_) return;
  if (!focusWidget()) MoveFocus(nullptr, 1);
  window_.RunPane(*this, loop_);
  ended_ = true;
}

void QtDialogPane::End() {
  ended_ = true;
  loop_.quit();
}

void QtDialogPane::Press(SoftKey key) {
  if (ended_) return;
  key == SoftKey::Left ? onConfirm() : onRightSoftKey();
}

void QtDialogPane::Back(CellWidget* focused) {
  if (!look_.backDeletes || !focused || !focused->HasTextToDelete()) return onBack();
  QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(&focused->Widget(), &backspace);
}

void QtDialogPane::MoveFocus(const CellWidget* from, int step) {
  std::vector<CellWidget*> cells = panel_.Cells();
  if (step < 0) std::ranges::reverse(cells);
  if (const auto at = std::ranges::find(cells, from); at != cells.end()) std::ranges::rotate(cells, at + 1);
  const auto next = std::ranges::find_if(cells, [](CellWidget* cell) { return TakesFocus(cell->Widget()); });
  if (next != cells.end()) (*next)->Widget().setFocus(Qt::TabFocusReason);
}

bool QtDialogPane::HandleKey(const QKeyEvent& event, CellWidget* focused) {
  const KeyPress press = TranslateKey(event);
  if (ended_ || (press.key != Key::None && onKey(press))) return true;

  const bool taken = focused && focused->Takes(press.key);
  // A held key that has opened this dialog, or closed one above it, must not go on to close this one.
  const bool fresh = !press.repeat;
  switch (press.key) {
    case Key::F1:
    case Key::F2:
      if (fresh) Press(press.key == Key::F1 ? SoftKey::Left : SoftKey::Right);
      return true;
    case Key::Escape:
      if (fresh) Back(focused);
      return true;
    case Key::Enter:
      if (taken && !press.control) return false;
      if (fresh) Press(SoftKey::Left);
      return true;
    case Key::Tab:
      MoveFocus(focused,
                event.key() == Qt::Key_Backtab || event.modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1);
      return true;
    case Key::Up:
    case Key::Down:
      if (!taken) MoveFocus(focused, press.key == Key::Up ? -1 : 1);
      return !taken;
    default:
      return false;
  }
}

bool QtDialogPane::eventFilter(QObject* watched, QEvent* event) {
  auto* cell = dynamic_cast<CellWidget*>(watched);
  if (event->type() == QEvent::FocusIn && cell) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::OtherFocusReason) panel_.Reveal(cell->Widget());
  }
  // A key that the focused control has ignored comes up to the pane, and has been seen already.
  if (event->type() != QEvent::KeyPress || (!cell && focusWidget() && focusWidget() != this)) return false;
  return HandleKey(*static_cast<QKeyEvent*>(event), cell);
}

// Nothing goes on to the page under the pane.
void QtDialogPane::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_PageUp) panel_.ScrollPages(-1);
  if (event->key() == Qt::Key_PageDown) panel_.ScrollPages(1);
}

void QtDialogPane::wheelEvent(QWheelEvent* /*event*/) {}

bool QtDialogPane::event(QEvent* event) {
  if (event->type() == QEvent::WindowDeactivate && !ended_) onDeactivate();
  return QWidget::event(event);
}

QRect QtDialogPane::TitleRect() const {
  return {0, 0, width(), theme_.lineHeight + 2 * std::clamp(height() / 64, 3, 10)};
}

void QtDialogPane::resizeEvent(QResizeEvent* /*event*/) {
  const int top = TitleRect().height();
  const int barHeight = bar_.sizeHint().height();
  panel_.setGeometry(0, top, width(), height() - top - barHeight);
  bar_.setGeometry(0, height() - barHeight, width(), barHeight);
}

void QtDialogPane::paintEvent(QPaintEvent* /*event*/) {
  constexpr int kSmallestTitle = 11;
  QPainter painter(this);
  const QRect strip = TitleRect();
  painter.fillRect(rect(), theme_.background);
  painter.fillRect(strip, theme_.strip);
  painter.fillRect(0, strip.bottom(), width(), 1, theme_.border);

  const int margin = panel_.SideMargin(width());
  const QRect room = strip.adjusted(margin, 0, -margin, -1);
  QFont font = theme_.font;
  font.setWeight(QFont::DemiBold);
  while (font.pixelSize() > kSmallestTitle &&
         QFontMetrics(font).horizontalAdvance(accessibleName()) > room.width()) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  painter.setFont(font);
  painter.setPen(theme_.text);
  painter.drawText(room, Qt::AlignVCenter, accessibleName());
}

}  // namespace folivo
