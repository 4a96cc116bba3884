/*
 * Drives real Qt dialogs from a test by script. An open dialog holds up the code that opened it in
 * an event loop, so a timer of zero interval is started first; it fires inside that loop, finds
 * the new pane on top of the window, runs the script on it through a DialogDriver and then ends
 * it, which lets the opening call return. The driver looks up controls among the pane's cells by
 * type and caption and sends them mouse and key events. A step that cannot be done throws
 * ScriptError, which the timer's handler turns into a test failure.
 */
#include "support/gui/dialog_driver.h"

#include <set>
#include <stdexcept>

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/qt/convert.h"
#include "platform/qt/dialog/captions.h"
#include "platform/qt/dialog/choices.h"
#include "platform/qt/dialog/edits.h"
#include "platform/qt/dialog/list_widget.h"
#include "platform/qt/dialog/pictures.h"
#include "platform/qt/dialog/qt_dialog_pane.h"
#include "platform/qt/key_translation.h"
#include "platform/qt/popup_menu.h"
#include "platform/qt/qt_window.h"

namespace folivo {
namespace {

// Ends the script; Drive reports it.
struct ScriptError : std::runtime_error {
  explicit ScriptError(const QString& what) : runtime_error(what.toStdString()) {}
};

QString NameOf(const QWidget& widget) {
  const auto* box = dynamic_cast<const CheckBoxWidget*>(&widget);
  return box && !box->text().trimmed().isEmpty() ? box->text() : widget.accessibleName();
}

template <typename Widget>
std::vector<Widget*> All(const QtDialogPane& pane) {
  std::vector<Widget*> widgets;
  for (CellWidget* cell : pane.Panel().Cells()) {
    if (auto* widget = dynamic_cast<Widget*>(cell)) widgets.push_back(widget);
  }
  return widgets;
}

template <typename Widget>
Widget& First(const QtDialogPane& pane) {
  const auto widgets = All<Widget>(pane);
  if (widgets.empty()) throw ScriptError("the dialog has no such control");
  return *widgets.front();
}

template <typename Widget>
Widget* Search(const QtDialogPane& pane, const Named& name) {
  int index = name.index;
  for (Widget* widget : All<Widget>(pane)) {
    // The index is counted down only at a control that takes the focus and bears the caption, so
    // index 1 passes the first such control and returns the second.
    if (widget->focusPolicy() != Qt::NoFocus && NameOf(*widget) == ToQt(name.caption) && index-- == 0)
      return widget;
  }
  return nullptr;
}

template <typename Widget>
Widget& Find(const QtDialogPane& pane, const Named& name) {
  if (auto* widget = Search<Widget>(pane, name)) return *widget;
  throw ScriptError(QString("no control \"%1\" number %2").arg(ToQt(name.caption)).arg(name.index));
}

template <typename Widget>
Widget& Focused(Widget& widget) {
  // Qt ignores mouse and key events for a disabled widget, so without this check the step would be
  // lost unnoticed.
  if (!widget.isEnabled()) throw ScriptError(NameOf(widget) + " is disabled");
  widget.setFocus(Qt::OtherFocusReason);
  return widget;
}

void Send(QWidget& widget, int key, const QString& text = {}) {
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&widget, &event);
}

// Inverts TranslateKey by trying toolkit codes until one gives the key. The range at Key_Escape
// comes first, so a key found in both ranges gets its code from there.
int ToolkitKeyOf(Key key) {
  constexpr int kSpecialKeys = 0x100;
  for (const int first : {int{Qt::Key_Escape}, int{Qt::Key_Space}}) {
    for (int code = first; code < first + kSpecialKeys; ++code) {
      if (TranslateKey(QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier)).key == key) return code;
    }
  }
  throw ScriptError("the keyboard has no such key");
}

// Qt writes a literal ampersand in a caption as two, which become one again here: "A && B" is read
// as "A & B".
Menu ContentOf(const QMenu& popup) {
  Menu menu;
  for (const QAction* action : popup.actions()) {
    menu.push_back({FromQt(action->text().replace("&&", "&")), action->data().toInt(), action->isEnabled(),
                    action->isChecked(), action->menu() ? ContentOf(*action->menu()) : Menu()});
  }
  return menu;
}

bool Pick(QMenu& popup, const QString& caption) {
  for (QAction* action : popup.actions()) {
    // A submenu is entered whatever its own caption, since only items without one can be picked. A
    // disabled submenu is skipped with all it holds.
    if (!action->isEnabled() || (!action->menu() && action->text().replace("&&", "&") != caption)) continue;
    popup.setActiveAction(action);
    if (!action->menu()) {
      Send(popup, Qt::Key_Return);
      return true;
    }
    if (Pick(*action->menu(), caption)) return true;
  }
  return false;
}

// Presses the right soft key, and hands its popup, if it has one, to `use`.
void WithPopup(DialogDriver& dialog, const std::function<void(QMenu&)>& use) {
  // When no popup opens, the end of this object cancels the pending timer, whose callback refers
  // to locals of this call.
  QObject lifetime;
  // Set before the press, because an open popup holds up Press until it closes. The callback runs
  // in the popup's event loop and closes whatever is still open.
  QTimer::singleShot(0, &lifetime, [&] {
    if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) use(*popup);
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  });
  dialog.Press(SoftKey::Right);
}

// Goes depth first. Each item is paired with the menu that holds it, as the key press has to go to
// that menu.
void EnabledLeaves(QMenu& popup, std::vector<std::pair<QMenu*, QAction*>>& leaves) {
  for (QAction* action : popup.actions()) {
    if (!action->isEnabled() || action->isSeparator()) continue;
    if (action->menu()) {
      EnabledLeaves(*action->menu(), leaves);
    } else {
      leaves.emplace_back(&popup, action);
    }
  }
}

void ChooseFrom(QMenu& popup, const MenuChoice& choose) {
  std::vector<std::pair<QMenu*, QAction*>> leaves;
  EnabledLeaves(popup, leaves);
  // Without a chooser or an enabled item there is no choice, and the popup is closed just as for a
  // number out of range.
  const std::optional<int> chosen = choose && !leaves.empty() ? choose(std::ssize(leaves)) : std::nullopt;
  if (!chosen || *chosen < 0 || *chosen >= std::ssize(leaves)) return ClosePopups();
  // As a user would: each submenu is opened from the one above it, and the item pressed in the last.
  auto [menu, action] = leaves[*chosen];
  // Built from the item's own menu outwards, then walked in reverse. For an item two submenus deep
  // the chain is {inner, outer}: the popup activates outer, then outer activates inner. This
  // counts on a submenu's parent being the menu it hangs from.
  std::vector<QMenu*> chain;
  for (QMenu* sub = menu; sub != &popup; sub = qobject_cast<QMenu*>(sub->parent())) chain.push_back(sub);
  QMenu* opener = &popup;
  for (auto sub = chain.rbegin(); sub != chain.rend(); opener = *sub++)
    opener->setActiveAction((*sub)->menuAction());
  menu->setActiveAction(action);
  Send(*menu, Qt::Key_Return);
  ClosePopups();
}

// A timer does not fire again while its own handler runs, so each dialog that is being driven has a
// watch of its own for what opens above it.
void WatchAbove(QtWindow& window, const QWidget* below, const std::function<void()>& run,
                const DialogScript& script, const MenuChoice& choose) {
  // Keeps a pane from being driven twice. It turns null when the pane is deleted, so a later pane
  // at the same address still counts as new.
  QPointer<QWidget> handled;
  QTimer watch;
  watch.callOnTimeout([&] {
    if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
      return ChooseFrom(*popup, choose);
    auto* pane = dynamic_cast<QtDialogPane*>(window.TopPane());
    if (!pane || pane == below || pane == handled || pane->HasEnded()) return;
    handled = pane;
    const auto drive = [&] {
      try {
        DialogDriver driver(*pane);
        script(driver);
      } catch (const ScriptError& error) {
        ADD_FAILURE() << pane->accessibleName().toStdString() << ": " << error.what();
      }
      pane->End();
    };
    // The script becomes the `run` of a deeper watch with this pane as its floor, so the dialogs
    // it opens are driven in the same way.
    WatchAbove(window, pane, drive, script, choose);
  });
  // `run` does not return while a dialog is open, so the watch must be going before it.
  watch.start(0);
  run();
}

void ClickRow(ListWidget& list, int row) {
  const QModelIndex index = list.model()->index(row, 0);
  if (!index.isValid()) throw ScriptError(QString("no row %1").arg(row));
  // A row out of view has no place in the viewport to click, so it is scrolled in before its
  // rectangle is read.
  list.scrollTo(index);
  QTest::mouseClick(list.viewport(), Qt::RightButton, {}, QPoint(8, list.visualRect(index).center().y()));
}

// The width asked of a control is capped at two thirds of the pane. In a pane 240 wide that is
// 160: a control that needs 200 passes with 160, but one that needs 100 must get 100.
void ExpectCellsFit(const QtDialogPane& pane) {
  QRegion taken;
  for (CellWidget* cell : pane.Panel().Cells()) {
    const QRect place = cell->Widget().geometry();
    SCOPED_TRACE(NameOf(cell->Widget()).toStdString());
    EXPECT_TRUE(pane.Panel().Sheet()->rect().contains(place)) << "outside the pane";
    EXPECT_FALSE(taken.intersects(place)) << "overlaps another control";
    EXPECT_GE(place.height(), cell->HeightFor(place.width()));
    // A text that is wider than the screen can only be broken or cut short.
    EXPECT_GE(place.width(), std::min(cell->CondensedWidth(), pane.width() * 2 / 3));
    taken += place;
  }
}

void ExpectTabReachesAll(QtDialogPane& pane) {
  std::set<QWidget*> unreached;
  for (QWidget* widget : All<QWidget>(pane)) {
    if (widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus) unreached.insert(widget);
  }
  // With as many presses as controls, the focus goes round once and returns to where it started,
  // so that control is reached too. One counts only if some of it is visible while it has the
  // focus, so the pane must scroll to it.
  for (size_t presses = unreached.size(); presses > 0; --presses) {
    Send(*pane.focusWidget(), Qt::Key_Tab);
    if (!pane.focusWidget()->visibleRegion().isEmpty()) unreached.erase(pane.focusWidget());
  }
  for (const QWidget* widget : unreached)
    ADD_FAILURE() << "Tab does not show " << NameOf(*widget).toStdString();
}

// The serial number runs through the whole process, so shots of one test do not overwrite each
// other. A slash in a parameterized test's name would point into another folder. The third shot,
// for "Fits/0" in a pane of 240 x 300, is "Fits-0-03-240x300.png".
std::string ShotPath(const QByteArray& folder, const QtDialogPane& pane) {
  static int serial = 0;
  QString test = testing::UnitTest::GetInstance()->current_test_info()->name();
  return QString("%1/%2-%3-%4x%5.png")
      .arg(folder, test.replace('/', '-'))
      .arg(++serial, 2, 10, QChar('0'))
      .arg(pane.width())
      .arg(pane.height())
      .toStdString();
}

// Handles each dialog that opens while it lives, also those that open from within another one.
class DialogWatch {
 public:
  DialogWatch(QtWindow& window, std::vector<Text>& titles, const DialogScript* script)
      : window_(window), titles_(titles), script_(script) {
    timer_.callOnTimeout([this] { Check(); });
    timer_.start(0);
  }

 private:
  void Check() {
    auto* pane = dynamic_cast<QtDialogPane*>(window_.TopPane());
    // A pane that has ended may still be on top for a while, and must not be listed twice.
    if (!pane || pane->HasEnded()) return;
    timer_.stop();
    // Listed before the script runs, so a dialog precedes those opened from it, and the size is 1
    // for the first dialog only.
    titles_.push_back(FromQt(pane->accessibleName()));
    if (script_ && titles_.size() == 1) {
      // A timer does not fire within its own call, so another watch serves what the script opens.
      const DialogWatch inner(window_, titles_, nullptr);
      try {
        DialogDriver driver(*pane);
        (*script_)(driver);
      } catch (const ScriptError& error) {
        ADD_FAILURE() << pane->accessibleName().toStdString() << ": " << error.what();
      }
    }
    pane->End();
    timer_.start(0);
  }

  QtWindow& window_;
  std::vector<Text>& titles_;
  const DialogScript* script_;
  QTimer timer_;
};

}  // namespace

bool DialogDriver::IsOpen() const { return !pane_.HasEnded(); }

Text DialogDriver::Title() const { return FromQt(pane_.accessibleName()); }

Text DialogDriver::SoftKeyCaption(SoftKey key) const { return FromQt(pane_.Bar().Caption(key)); }

std::vector<Text> DialogDriver::Labels() const {
  std::vector<Text> texts;
  for (const LabelWidget* label : All<LabelWidget>(pane_)) texts.push_back(FromQt(label->Caption()));
  return texts;
}

bool DialogDriver::Has(const Named& control) const { return Search<QWidget>(pane_, control) != nullptr; }

bool DialogDriver::IsEnabled(const Named& control) const { return Find<QWidget>(pane_, control).isEnabled(); }

void DialogDriver::Press(SoftKey key) {
  SoftKeyBar& bar = pane_.Bar();
  // The middle of the left or right half: x is 60 or 180 on a bar 240 wide.
  const QPoint point(bar.width() * (key == SoftKey::Left ? 1 : 3) / 4, bar.height() / 2);
  QTest::mouseClick(&bar, Qt::LeftButton, {}, point);
}

void DialogDriver::Cancel() {
  WithPopup(*this, [](QMenu& popup) { Pick(popup, popup.actions().back()->text()); });
}

void DialogDriver::Press(Key key) {
  // Text goes along only with a key in this range whose toolkit code is the same number. Another
  // key in the range is sent without text, so that it does not type a character.
  const bool types =
      key >= Key::Space && key <= CharacterKey('Z') && ToolkitKeyOf(key) == static_cast<int>(key);
  QWidget* target = pane_.focusWidget() ? pane_.focusWidget() : &pane_;
  QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(ToolkitKeyOf(key)),
                      types ? QString(QChar(static_cast<int>(key))) : QString(), Qt::NoModifier);
}

Menu DialogDriver::Actions() {
  Menu menu;
  WithPopup(*this, [&](QMenu& popup) { menu = ContentOf(popup); });
  return menu;
}

void DialogDriver::ChooseAction(TextView caption) {
  bool picked = false;
  WithPopup(*this, [&](QMenu& popup) { picked = Pick(popup, ToQt(caption)); });
  // Thrown only once the popup is closed, and not from within the timer callback.
  if (!picked) throw ScriptError("no enabled action " + ToQt(caption));
}

bool DialogDriver::IsChecked(const Named& box) const { return Find<CheckBoxWidget>(pane_, box).isChecked(); }

void DialogDriver::Toggle(const Named& box) {
  QTest::mouseClick(&Focused(Find<CheckBoxWidget>(pane_, box)), Qt::LeftButton);
}

std::vector<Text> DialogDriver::ItemsOf(const Named& choice) const {
  const auto& widget = Find<ChoiceWidget>(pane_, choice);
  std::vector<Text> items;
  for (int index = 0; index < widget.count(); ++index) items.push_back(FromQt(widget.itemText(index)));
  return items;
}

Text DialogDriver::Chosen(const Named& choice) const {
  return Find<ChoiceWidget>(pane_, choice).SelectedText();
}

// Through the open list, so that the items between are not selected on the way.
void DialogDriver::Choose(const Named& choice, TextView item) {
  auto& widget = Focused(Find<ChoiceWidget>(pane_, choice));
  const int index = widget.findText(ToQt(item));
  if (index < 0) throw ScriptError("no item " + ToQt(item));
  // Space opens the list and Return takes the row made current in it. The check at the end catches
  // a list that did not take it.
  Send(widget, Qt::Key_Space);
  widget.view()->setCurrentIndex(widget.model()->index(index, 0));
  QTest::keyClick(widget.view(), Qt::Key_Return);
  if (widget.currentIndex() != index) throw ScriptError("could not choose " + ToQt(item));
}

int DialogDriver::SliderValue(const Named& slider) const { return Find<SliderWidget>(pane_, slider).value(); }

void DialogDriver::Slide(const Named& slider, int value) {
  auto& widget = Focused(Find<SliderWidget>(pane_, slider));
  const int key = value < widget.value() ? Qt::Key_Left : Qt::Key_Right;
  // The count is fixed before the first key: from 5 to 2 is three times Left. The slider has to
  // move by 1 for each key to land on the value.
  for (int steps = std::abs(value - widget.value()); steps > 0; --steps) Send(widget, key);
}

Text DialogDriver::FieldText() const { return First<EditControl>(pane_).GetText(); }

Text DialogDriver::SelectedText() const {
  auto& field = First<EditControl>(pane_);
  // A field that is not a line edit must be a text area, or the cast throws. Qt's text cursor
  // gives a line break in the selection as U+2029, not as a newline.
  if (const auto* line = dynamic_cast<LineEditWidget*>(&field)) return FromQt(line->selectedText());
  return FromQt(dynamic_cast<TextAreaWidget&>(field).textCursor().selectedText());
}

void DialogDriver::Type(TextView text) {
  auto& field = First<EditControl>(pane_);
  QWidget& widget = Focused(dynamic_cast<QWidget&>(field));
  field.SelectAll();
  Send(widget, Qt::Key_Delete);
  // Goes by whole code points, so a surrogate pair arrives as one key event. The carriage return
  // is dropped, so a CR LF pair makes a single line break.
  for (const char32_t c : QStringView(text).toUcs4()) {
    if (c != U'\r') Send(widget, c == U'\n' ? Qt::Key_Return : Qt::Key_unknown, QString::fromUcs4(&c, 1));
  }
}

std::vector<Text> DialogDriver::Rows() const {
  const QAbstractItemModel& model = *First<ListWidget>(pane_).model();
  std::vector<Text> rows;
  for (int row = 0; row < model.rowCount(); ++row)
    rows.push_back(FromQt(model.index(row, 0).data().toString()));
  return rows;
}

int DialogDriver::IconOfRow(int row) const {
  return First<ListWidget>(pane_).model()->index(row, 0).data(ListWidget::kIconIndexRole).toInt();
}

int DialogDriver::SelectedRow() const { return First<ListWidget>(pane_).Selection(); }

// The right button selects without activating, whether that takes one tap or two.
void DialogDriver::SelectRow(int row) { ClickRow(Focused(First<ListWidget>(pane_)), row); }

void DialogDriver::ActivateRow(int row) {
  // Selecting also gives the list the focus, which is where Press sends Enter.
  SelectRow(row);
  Press(Key::Enter);
}

Image DialogDriver::PreviewImage() const {
  const QImage drawn = First<PreviewWidget>(pane_).Draw();
  Image image({drawn.width(), drawn.height()});
  // Copied as one run, which needs 32 bits a pixel and no gap between rows; Qt leaves none at that
  // depth.
  std::copy_n(reinterpret_cast<const uint32_t*>(drawn.constBits()), image.Pixels().size(),
              image.Pixels().data());
  return image;
}

void DialogDriver::Resize(int width, int height) {
  pane_.window()->resize(width, height);
  // Handles the pending resize and layout events, so that the next step finds the controls in
  // their new places.
  QApplication::processEvents();
}

bool DialogDriver::SideBySide(const Named& left, const Named& right) const {
  const QRect first = Find<QWidget>(pane_, left).geometry(), second = Find<QWidget>(pane_, right).geometry();
  // QRect's right and bottom are the last pixel inside, so columns 0 to 99 and 100 to 199 are side
  // by side. Rows 10 to 29 and 20 to 39 overlap, which counts as one line.
  return first.right() < second.left() && first.top() < second.bottom() && second.top() < first.bottom();
}

void DialogDriver::ExpectSoundLayout() {
  QWidget& window = *pane_.window();
  const QSize original = window.size();
  for (const QSize size : {QSize(240, 320), QSize(480, 640)}) {
    SCOPED_TRACE(testing::Message() << pane_.accessibleName().toStdString() << " at width " << size.width());
    window.resize(size);
    QApplication::processEvents();
    // Taken before the Tab test, which moves the focus and may scroll the pane.
    if (const QByteArray folder = qgetenv("FOLIVO2_SHOTS"); !folder.isEmpty()) {
      SaveScreenshot(ShotPath(folder, pane_));
    }
    ExpectCellsFit(pane_);
    ExpectTabReachesAll(pane_);
  }
  window.resize(original);
  QApplication::processEvents();
}

void DialogDriver::SaveScreenshot(const std::string& path) const {
  EXPECT_TRUE(pane_.grab().save(QString::fromStdString(path))) << path;
}

void DriveEach(Window& window, const std::function<void()>& run, const DialogScript& script,
               const MenuChoice& choose) {
  auto& toolkitWindow = dynamic_cast<QtWindow&>(window);
  WatchAbove(toolkitWindow, toolkitWindow.TopPane(), run, script, choose);
}

void Drive(Window& window, const std::function<void()>& open, const DialogScript& script) {
  DriveInTurn(window, open, {script});
}

void DriveInTurn(Window& window, const std::function<void()>& open,
                 const std::vector<DialogScript>& scripts) {
  auto& toolkitWindow = dynamic_cast<QtWindow&>(window);
  // The pane on top before `open` runs must not be taken for the new dialog.
  const QWidget* below = toolkitWindow.TopPane();
  size_t opened = 0;
  QTimer watch;
  watch.callOnTimeout([&] {
    auto* pane = dynamic_cast<QtDialogPane*>(toolkitWindow.TopPane());
    if (!pane || pane == below) return;
    watch.stop();
    try {
      DialogDriver driver(*pane);
      // The count goes up before the script runs, so a script that throws still counts as opened
      // and the next dialog gets the next one.
      scripts[opened++](driver);
    } catch (const ScriptError& error) {
      ADD_FAILURE() << pane->accessibleName().toStdString() << ": " << error.what();
    }
    pane->End();
    // After the last script the watch stays off, as there is none left to index.
    if (opened < scripts.size()) watch.start(0);
  });
  watch.start(0);
  open();
  EXPECT_EQ(opened, scripts.size()) << "a dialog was not opened";
}

std::vector<Text> DriveEvery(Window& window, const std::function<void()>& open, const DialogScript& first) {
  std::vector<Text> titles;
  // Has to live until `open` returns, since it ends the dialogs that would otherwise hold that
  // call up.
  const DialogWatch watch(dynamic_cast<QtWindow&>(window), titles, &first);
  open();
  return titles;
}

}  // namespace folivo
