/*
 * Runs dialog panes on an offscreen toolkit and checks their layout, keys, focus and reported
 * changes. A test sets the look, calls Begin for a new pane, adds rows of controls and then calls
 * Run with a script, which works the dialog through a DialogDriver while the pane is open. The
 * pane's confirm, soft key and back callbacks append to one shared list, so tests can compare the
 * order of events as well as their number. Tests that need more than the control interfaces offer
 * cast a control to its Qt widget.
 */
#include "platform/dialog_pane.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/format.h"
#include "platform/canvas.h"
#include "platform/qt/convert.h"
#include "platform/qt/dialog/choices.h"
#include "platform/qt/dialog/pictures.h"
#include "platform/registry.h"
#include "support/fake_timers.h"
#include "support/gui/dialog_driver.h"
#include "support/gui/test_window.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace folivo {
namespace {

using testing::ElementsAre;

class Pane : public testing::Test {
 protected:
  // The toolkit comes first because Qt allows no widget before the application object exists. That
  // is why the window is built here and not in its member initializer.
  Pane() {
    StartOffscreenToolkit();
    window = std::make_unique<TestWindow>(DeviceModel{}, registry, timers);
    look.font.size = 17;
  }

  // The look is handed over when the pane is created, so a test must change it before this call. A
  // second call replaces the pane, and controls from the earlier one must not be used after it.
  // The events list is not cleared.
  DialogPane& Begin() {
    pane = window->CreateDialogPane(look);
    pane->SetTitle(u"Профиль - Дополнительно");
    pane->SetSoftKey(SoftKey::Left, u"Применить");
    pane->SetSoftKey(SoftKey::Right, u"Отмена");
    // The left soft key has no callback of its own: pressing it is reported as a confirmation.
    pane->onConfirm = [this] { events.push_back("confirm"); };
    pane->onRightSoftKey = [this] { events.push_back("right"); };
    pane->onBack = [this] { events.push_back("back"); };
    return *pane;
  }

  void Run(const std::function<void(DialogDriver&)>& script) {
    Drive(
        *window, [&] { pane->Run(); }, script);
  }

  LabelControl& Label(TextView text) {
    return pane->MakeLabel(text, LabelKind::Caption, TextAlignment::Left);
  }
  // Asks the window and not the application, so it also answers while the window isn't the active
  // one.
  QWidget* Focus() { return window->focusWidget(); }

  // The order matters: the registry needs the folder, the timers need the clock, and the window
  // needs both registry and timers. Members are destroyed in reverse, so the pane goes before the
  // window and the window before what it uses.
  TempFolder folder;
  Registry registry{folder.Path(u"registry")};
  FakeClock clock;
  FakeTimers timers{clock};
  std::unique_ptr<TestWindow> window;
  DialogLook look;
  std::unique_ptr<DialogPane> pane;
  std::vector<std::string> events;
};

TEST_F(Pane, LongCaptionsAndCrowdedRowsFitEveryScreen) {
  // Both kinds of choice go through the same rows, since each takes its own room beside the
  // captions.
  for (const ChoiceKind kind : {ChoiceKind::DropDown, ChoiceKind::Spinner}) {
    look.choiceKind = kind;
    if (kind == ChoiceKind::Spinner)
      look.colours = {Colour::FromRgb(220, 200, 160), Colour::FromRgb(30, 30, 36)};
    DialogPane& rows = Begin();
    const std::vector<Text> weights{u"0", u"900"}, places{u"В строке состояния", u"Внизу"};
    CheckBoxControl& ticked = rows.MakeCheckBox(u"Использовать один тап в списках");
    ticked.SetChecked(true);
    rows.AddRow({ticked});
    // A cell without a control leaves a blank square, which indents the check box after it.
    rows.AddRow({Cell(Cell::kSquare), rows.MakeCheckBox(u"Коррекция сглаживания")});
    rows.AddRow({rows.MakeCheckBox(u"Выравнивание"), rows.MakeCheckBox(u"Переносы")});
    rows.AddGap(GapSize::Large);
    rows.AddRow(
        {Label(u"Норм."), rows.MakeChoice(weights, {}), Label(u"Жирный"), rows.MakeChoice(weights, {})});
    rows.AddRow({Label(u"Показывать"), rows.MakeChoice(places, {})});
    rows.AddRow({Label(u"Сверху"), rows.MakeChoice(weights, {}), {rows.MakeCheckBox(u" "), Cell::kSquare}});
    rows.AddRow({{rows.MakeCheckBox(u" "), Cell::kSquare}, rows.MakeChoice(places, {})});
    rows.AddRow({Label(u"R"), {rows.MakeSlider(255), 3}});
    rows.AddRow({{Label(u"Страница"), 2}, rows.MakeLineEdit({.countsUpTo = 9})});
    rows.AddRow({rows.MakeTextArea({})});
    rows.AddRow({rows.MakePreview(40, [](Frame& frame) { Canvas(frame).Fill(frame.Bounds(), kWhite); })});
    rows.AddRow({rows.MakeLabel(u"1/1, 75.00%, 05/03/08 14:07", LabelKind::Note, TextAlignment::Centre)});
    Run([](DialogDriver& dialog) { dialog.ExpectSoundLayout(); });
  }
}

// The first row is a few pixels too wide beside a scroll bar; the second would need too much condensing.
TEST_F(Pane, ARowCondensesItsWidestCaptionBeforeItBreaks) {
  DialogPane& rows = Begin();
  constexpr int kRows = 8;
  rows.AddRow({{rows.MakeCheckBox(u"Автопрокрутка"), 3}, rows.MakeCheckBox(u"Да")});
  rows.AddRow({{rows.MakeCheckBox(u"Автопрокрутка"), 3}, rows.MakeCheckBox(u"Достопримечательность")});
  // These rows make the content taller than 320 pixels, so that the scroll bar appears and takes
  // width from the two rows above.
  for (int i = 0; i < kRows; ++i) rows.AddRow({rows.MakeCheckBox(Format(u"%d", i))});
  Run([](DialogDriver& dialog) {
    dialog.Resize(240, 320);
    EXPECT_TRUE(dialog.SideBySide(u"Автопрокрутка", u"Да"));
    // Both rows start with the same caption, so the index 1 picks its second occurrence.
    EXPECT_FALSE(dialog.SideBySide({u"Автопрокрутка", 1}, u"Достопримечательность"));
    dialog.ExpectSoundLayout();
  });
}

TEST_F(Pane, KeysMoveRoundTheEnabledControlsAndPressTheSoftKeys) {
  DialogPane& rows = Begin();
  for (const TextView caption : {u"a", u"b", u"c"}) {
    CheckBoxControl& box = rows.MakeCheckBox(caption);
    // With b disabled, only a and c can be reached, so each move below goes from one to the other,
    // also round the ends.
    box.SetEnabled(caption != u"b");
    rows.AddRow({box});
  }
  Run([&](DialogDriver& dialog) {
    // From a, Down skips b and Space ticks c; Tab goes round to a and Space ticks it; Up goes
    // round to c and Space clears it again. So a ends ticked and c doesn't.
    for (const Key key : {Key::Down, Key::Space, Key::Tab, Key::Space, Key::Up, Key::Space})
      dialog.Press(key);
    EXPECT_TRUE(dialog.IsChecked(u"a"));
    EXPECT_FALSE(dialog.IsChecked(u"c"));

    // The last argument marks the event as an auto-repeat. A Return that is merely held down must
    // not confirm, so the list below has one entry for each of the four real presses and none for
    // this one.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, {}, {}, true);
    QApplication::sendEvent(Focus(), &held);
    for (const Key key : {Key::Enter, Key::Escape, Key::F1, Key::F2}) dialog.Press(key);
    EXPECT_THAT(events, ElementsAre("confirm", "back", "confirm", "right"));

    std::vector<Key> captured;
    // Sees each key before the controls do, and returning true uses the key up. Focus is still on
    // c, so the Space taken here must leave c unticked.
    rows.onKey = [&](KeyPress press) {
      captured.push_back(press.key);
      return press.key == Key::Space;
    };
    for (const Key key : {Key::Space, Key::F9}) dialog.Press(key);
    EXPECT_THAT(captured, ElementsAre(Key::Space, Key::F9));
    EXPECT_FALSE(dialog.IsChecked(u"c"));
  });
}

TEST_F(Pane, TheLastControlComesIntoViewWithTheRowsBelowIt) {
  window->Show();
  window->resize(240, 320);
  window->activateWindow();
  // The test is about what is visible and focused, so it waits until the window is really in
  // front.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  DialogPane& rows = Begin();
  constexpr int kBoxes = 8;
  for (int i = 0; i < kBoxes; ++i) rows.AddRow({rows.MakeCheckBox(Format(u"%d", i))});
  PreviewControl& preview =
      rows.MakePreview(160, [](Frame& frame) { Canvas(frame).Fill(frame.Bounds(), kWhite); });
  rows.AddRow({preview});
  // The controls are Qt widgets behind their interfaces. A cast to a reference throws if that
  // stops being so, which fails the test instead of passing a null pointer on.
  const QWidget& shown = dynamic_cast<QWidget&>(preview);
  Run([&](DialogDriver& dialog) {
    EXPECT_TRUE(shown.visibleRegion().isEmpty());
    // Seven moves lead from box 0 to box 7, the last control that takes the focus. The preview
    // below can't be reached by keys, so arriving at box 7 must scroll it fully into view while
    // the box itself stays visible.
    for (int i = 1; i < kBoxes; ++i) dialog.Press(Key::Tab);
    EXPECT_EQ(shown.visibleRegion(), QRegion(shown.rect()));
    EXPECT_FALSE(Focus()->visibleRegion().isEmpty());
  });
}

TEST_F(Pane, TheArrowsOfTheBarScrollAPageAtATime) {
  window->resize(240, 320);
  DialogPane& rows = Begin();
  for (int i = 0; i < 20; ++i) rows.AddRow({rows.MakeCheckBox(Format(u"%d", i))});
  Run([&](DialogDriver&) {
    QScrollBar* bar = nullptr;
    // The window may hold other bars that are hidden; only the visible one belongs to the pane's
    // rows.
    for (QScrollBar* each : window->findChildren<QScrollBar*>()) {
      if (each->isVisible()) bar = each;
    }
    ASSERT_TRUE(bar);
    // The range must exceed one page, or the first step would be cut off at the end and its
    // expected value would be wrong.
    ASSERT_GT(bar->maximum(), bar->pageStep());
    const auto step = [bar](QAbstractSlider::SliderAction action, int expected) {
      bar->triggerAction(action);
      EXPECT_EQ(bar->value(), expected);
    };
    step(QAbstractSlider::SliderSingleStepAdd, bar->pageStep());
    // Twenty steps run past the end, where the value must stop at the maximum. One step back must
    // then land exactly a page above it.
    for (int i = 0; i < 20; ++i) bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar->value(), bar->maximum());
    step(QAbstractSlider::SliderSingleStepSub, bar->maximum() - bar->pageStep());
  });
}

TEST_F(Pane, TheKeyboardGoesBackToWhatWasCovered) {
  window->Show();
  // The focus from before the pane opens, which must be back once Run has returned.
  QWidget* page = Focus();
  DialogPane& rows = Begin();
  rows.AddRow({rows.MakeCheckBox(u"a"), rows.MakeCheckBox(u"b")});
  Run([&](DialogDriver& dialog) {
    dialog.Press(Key::Tab);
    QWidget* box = Focus();
    const auto inner = window->CreateDialogPane(look);
    inner->AddRow({inner->MakeCheckBox(u"c")});
    // The inner pane runs inside the outer one's script, so two panes are open at once. When the
    // inner one ends, focus must return to box b, not to the first control.
    Drive(
        *window, [&] { inner->Run(); }, [&](DialogDriver&) { EXPECT_NE(Focus(), box); });
    EXPECT_EQ(Focus(), box);
  });
  EXPECT_EQ(Focus(), page);
}

TEST_F(Pane, ASpinnerGoesRoundAndOnlyTheUserIsReported) {
  look.choiceKind = ChoiceKind::Spinner;
  ChoiceControl& choice = Begin().MakeChoice({u"a", u"b", u"c"}, {});
  std::vector<int> reported;
  choice.onChange = [&] { reported.push_back(choice.Value()); };
  choice.SetValue(1);
  // 7 is outside the three items. The value isn't left at 1, as Left would then report 0 and not
  // 2.
  choice.SetValue(7);
  pane->AddRow({choice});
  // Left goes round to 2, Down moves the focus and reports nothing, the click at the right edge
  // goes round to 0, and choosing c reports 2. The two SetValue calls above are not reported.
  Run([&](DialogDriver& dialog) {
    dialog.Press(Key::Left);
    dialog.Press(Key::Down);
    QTest::mouseClick(Focus(), Qt::LeftButton, {}, QPoint(Focus()->width() - 4, 10));
    dialog.Choose({}, u"c");
  });
  EXPECT_THAT(reported, ElementsAre(2, 0, 2));
  EXPECT_THAT(events, ElementsAre());
}

TEST_F(Pane, AnOpenListShowsAsManyRowsAsItsChoiceAsks) {
  std::vector<Text> items;
  // Twelve items are more than either list shows, so the counts come from the settings: 3 where it
  // is asked for, 8 where nothing is.
  for (int i = 0; i < 12; ++i) items.push_back(Format(u"%d", i));
  DialogPane& rows = Begin();
  ChoiceControl& usual = rows.MakeChoice(items, {});
  ChoiceControl& short_ = rows.MakeChoice(items, {.dropDownRows = 3});
  rows.AddRow({usual});
  rows.AddRow({short_});
  Run([&](DialogDriver&) {
    for (const auto& [choice, shown] : {std::pair{&usual, 8}, std::pair{&short_, 3}}) {
      auto& box = dynamic_cast<QComboBox&>(*choice);
      box.showPopup();
      const QAbstractItemView& list = *box.view();
      // The height of the open list divided by that of its first row gives the number of whole
      // rows in sight.
      EXPECT_EQ(list.viewport()->height() / list.visualRect(list.model()->index(0, 0)).height(), shown);
      box.hidePopup();
    }
  });
}

// At 240 px the first text is a little too wide for a spinner, and the second far too wide.
TEST_F(Pane, AChoiceCondensesATextALittleTooWideAndCutsALongerOneShort) {
  for (const ChoiceKind kind : {ChoiceKind::DropDown, ChoiceKind::Spinner}) {
    look.choiceKind = kind;
    const QString fits = u"Шрифт основного текста"_qs, cut = u"Шрифт основного текста и колонтитула"_qs;
    ChoiceControl& choice = Begin().MakeChoice({FromQt(fits), FromQt(cut)}, {});
    pane->AddRow({choice});
    Run([&](DialogDriver& dialog) {
      dialog.Resize(240, 320);
      const auto& widget = dynamic_cast<ChoiceWidget&>(choice);
      // ShownText gives the text as it is displayed, so a condensed text comes back whole and a
      // cut one ends in an ellipsis.
      EXPECT_EQ(FromQt(widget.ShownText()), FromQt(fits));
      choice.SetValue(1);
      EXPECT_TRUE(widget.ShownText().endsWith(u'…')) << widget.ShownText().toStdString();
    });
  }
}

TEST_F(Pane, ANumberFieldTakesDigitsAndCounts) {
  look.backDeletes = true;
  DialogPane& rows = Begin();
  rows.AddRow(
      {rows.MakeLineEdit({.maxLength = 3, .digitsOnly = true, .countsUpTo = 100, .countWraps = true})});
  Run([&](DialogDriver& dialog) {
    // The minus and the a are no digits and are dropped. 1, 0, 0 fill the three places, so the 5
    // is refused and 100 remains.
    dialog.Type(u"-1a005");
    EXPECT_EQ(dialog.FieldText(), u"100");
    // Counting up from the limit of 100 goes round to 0.
    dialog.Press(Key::Up);
    EXPECT_EQ(dialog.FieldText(), u"0");
    // With backDeletes, Escape removes a character while there is one. Only in the empty field
    // does it count as going back.
    dialog.Press(Key::Escape);
    EXPECT_EQ(dialog.FieldText(), u"");
    EXPECT_THAT(events, ElementsAre());
    dialog.Press(Key::Escape);
    EXPECT_THAT(events, ElementsAre("back"));
  });
}

TEST_F(Pane, ANumberCountsSidewaysWithItsButtonsSideBySide) {
  DialogPane& rows = Begin();
  rows.AddRow({rows.MakeLineEdit({.digitsOnly = true, .countsUpTo = 9, .countsSideways = true})});
  Run([&](DialogDriver& dialog) {
    dialog.Type(u"5");
    // Right and Left count up and down instead of moving the caret, and Up still counts: 5, 6, 5,
    // 6.
    for (const auto& [key, shown] : {std::pair(Key::Right, u"6"), {Key::Left, u"5"}, {Key::Up, u"6"}}) {
      dialog.Press(key);
      EXPECT_EQ(dialog.FieldText(), shown);
    }
  });
}

TEST_F(Pane, ATextAreaKeepsItsCharactersAndItsLimit) {
  TextAreaControl& area = Begin().MakeTextArea({.maxLength = 8});
  int changes = 0;
  area.onChange = [&] { ++changes; };
  // Six characters, as the line end counts as two. A no-break space and a tab must come back
  // unchanged.
  area.SetText(u"a\u00A0\t\r\nb");
  pane->AddRow({area});
  Run([&](DialogDriver& dialog) {
    QApplication::clipboard()->setText("12345");
    area.Paste();
    // The limit of 8 leaves room for two more, so only 12 of the pasted 12345 goes in, at the
    // start. Only the paste counts as a change; SetText doesn't.
    EXPECT_EQ(area.GetText(), u"12a\u00A0\t\r\nb");
    EXPECT_EQ(changes, 1);
    area.Undo();
    EXPECT_EQ(area.GetText(), u"a\u00A0\t\r\nb");

    dialog.Type(u"1\n2345678");
    // The typed text replaces the old one. The line break is stored as \r\n, so 1, the break and
    // 23456 make up the 8 characters.
    EXPECT_EQ(area.GetText(), u"1\r\n23456");
    // Return alone starts a new line in a text area, so confirming takes Ctrl as well.
    QTest::keyClick(Focus(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_THAT(events, ElementsAre("confirm"));
  });
}

TEST_F(Pane, AListAsksOnlyForTheRowsInSight) {
  constexpr int kRows = 10000;
  ListControl& list = Begin().MakeList({.striped = true});
  std::set<int> asked;
  // Records each row whose content is asked for, which shows how much of the list is really built.
  const auto rowAt = [&](int row) {
    asked.insert(row);
    return ListRow{Format(u"Книга %d", row)};
  };
  std::vector<int> selected;
  list.onSelect = [&](int row) { selected.push_back(row); };
  list.SetRows(kRows, rowAt, 5000);
  pane->AddRow({list});
  Run([&](DialogDriver& dialog) {
    dialog.ExpectSoundLayout();
    SettleEvents();
    EXPECT_TRUE(asked.contains(5001));
    for (const Key key : {Key::Down, Key::Left, Key::Right}) dialog.Press(key);
    // The old selection, row 9999, doesn't exist among three rows, so the last one, 2, is selected
    // instead.
    list.SetRows(3, rowAt, list.Selection());
  });
  // 5000 is the starting row, Down leads to 5001, and Left and Right jump to the first and last
  // row. Unlike a choice, a list also reports a selection that SetRows makes.
  EXPECT_THAT(selected, ElementsAre(5000, 5001, 0, kRows - 1, 2));
  EXPECT_LT(asked.size(), 200U);
}

TEST_F(Pane, AListScrollsSidewaysToTheEndOfItsWidestRow) {
  ListControl& list = Begin().MakeList({.scrollsSideways = true});
  const Text longText(80, u'Ш');
  // The only wide row is the last of 100 and out of sight at first, yet the scroll range must
  // allow for it.
  list.SetRows(
      100, [&](int row) { return ListRow{row == 99 ? longText : u"x"}; }, 1);
  pane->AddRow({list});
  Run([&](DialogDriver& dialog) {
    const auto& view = dynamic_cast<QListView&>(list);
    // In such a list Right scrolls instead of jumping to the last row, so the selection stays at
    // 1. One press moves by less than half the width, so no text is skipped.
    dialog.Press(Key::Right);
    EXPECT_EQ(list.Selection(), 1);
    const QScrollBar& bar = *view.horizontalScrollBar();
    EXPECT_GT(bar.value(), 0);
    EXPECT_LT(bar.value(), view.width() / 2);
    // At the far end, the right edge of the view lies at maximum plus viewport width, which must
    // be beyond the end of the text.
    EXPECT_GT(bar.maximum() + view.viewport()->width(),
              view.fontMetrics().horizontalAdvance(QString::fromStdU16String(longText)));
  });
}

TEST_F(Pane, ARowIsActivatedByTwoTapsOrByOne) {
  for (const bool oneTap : {false, true}) {
    ListControl& list = Begin().MakeList({.oneTapActivates = oneTap});
    std::vector<int> activated;
    list.onActivate = [&](int row) { activated.push_back(row); };
    list.SetRows(
        3, [](int) { return ListRow{u"x"}; }, 2);
    pane->AddRow({list});
    Run([&](DialogDriver&) {
      QWidget* rows = dynamic_cast<QListView&>(list).viewport();
      // Five pixels from the top is row 0, while row 2 is selected. One tap activates it only if
      // oneTap is set.
      QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(200, 5));
      EXPECT_EQ(activated.size(), oneTap ? 1U : 0U);
      QTest::mouseDClick(rows, Qt::LeftButton, {}, QPoint(200, 5));
      QTest::mouseRelease(rows, Qt::LeftButton, {}, QPoint(200, 5));
    });
    // One activation in both modes: the double tap supplies it in the first, and adds no second
    // one in the other.
    EXPECT_THAT(activated, ElementsAre(0)) << oneTap;
  }
}

}  // namespace
}  // namespace folivo
