/*
 * Checks the main window in real use on an offscreen toolkit: key translation, size, picture,
 * clicks, menus, messages and nested panes. Menus, messages and panes don't return until they are
 * answered, so tests queue their input with a zero timer first and then make the call, whose event
 * loop delivers it. RealWindow keeps one registry for the whole test, so a reopened window finds
 * what the earlier one stored.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/qt/key_translation.h"
#include "platform/qt/soft_key_bar.h"
#include "platform/qt/window_manager.h"
#include "platform/registry.h"
#include "support/fake_timers.h"
#include "support/gui/test_window.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace folivo {
namespace {

using testing::ElementsAre;

TEST(KeyTranslation, CharactersGoByTheirPlaceAndOtherKeysByTheirName) {
  // Й and Q with scan code 24 both give Q, because the place of the key decides and not the
  // layout. Without a scan code (0) the character itself must do. Keys such as Down and F12 go by
  // their Qt name, and the keypad modifier tells KeypadMinus from Minus.
  const struct {
    int key;
    unsigned scanCode;
    Key expected;
    Qt::KeyboardModifiers held = {};
  } cases[] = {
      {Qt::Key_Q, 24, CharacterKey('Q')},
      {u'Й', 24, CharacterKey('Q')},
      {u'Й', 0, CharacterKey('Q')},
      {Qt::Key_Ampersand, 10, CharacterKey('1')},
      {Qt::Key_ssharp, 20, Key::Minus},
      {u'Ю', 60, Key::Period},
      {Qt::Key_Down, 116, Key::Down},
      {Qt::Key_Down, 88, Key::Down, Qt::KeypadModifier},
      {Qt::Key_Minus, 82, Key::KeypadMinus, Qt::KeypadModifier},
      {Qt::Key_Enter, 104, Key::Enter, Qt::KeypadModifier},
      {Qt::Key_PageDown, 117, Key::PageDown},
      {Qt::Key_F12, 96, Key::F12},
      {Qt::Key_F13, 191, Key::FirstApplicationButton},
      {Qt::Key_F27, 0, Key::LastApplicationButton},
      {Qt::Key_LaunchF, 0, Key::LastApplicationButton},
      {Qt::Key_F28, 0, Key::None},
  };
  // A key event comes from the toolkit's keyboard, which without the toolkit nobody would own.
  StartOffscreenToolkit();
  for (const auto& c : cases) {
    // The long constructor is needed to set the native scan code; the two zeros after it are the
    // native key and modifiers, which play no part here.
    const QKeyEvent event(QEvent::KeyPress, c.key, c.held, c.scanCode, 0, 0);
    EXPECT_EQ(TranslateKey(event).key, c.expected) << std::hex << c.key;
  }
}

TEST(WindowSize, AWindowThatWouldNotFitOpensSmallerInItsOwnShape) {
  const struct {
    QSize room, expected;
  } cases[] = {
      {{1280, 1024}, {480, 640}},
      {{640, 512}, {348, 464}},  // the same screen at twice the scale
      {{1024, 600}, {414, 552}},
  };
  // In both cases that shrink, the height ends 48 below that of the room, and the width keeps the
  // 3:4 shape: 600 gives 552, and 552 * 3 / 4 is 414. The largest room leaves 480 by 640 as it is.
  for (const auto& c : cases) EXPECT_EQ(FittingSize({480, 640}, c.room), c.expected) << c.room.height();
}

class RealWindow : public testing::Test {
 protected:
  RealWindow() {
    StartOffscreenToolkit();
    Reopen();
  }

  void Reopen() {
    // The old window closes before the new one is built from the same registry, so two are never
    // open together and the new one can read the stored size.
    if (window) window->Close();
    window = std::make_unique<QtWindow>(DeviceModel(), registry, timers);
    window->Show();
    SettleEvents();
  }

  // For the menu or message that the test opens next.
  static void TypeSoon(const std::vector<Qt::Key>& keys) {
    // The keys are copied into the timer's function, as it runs only after this one has returned.
    QTimer::singleShot(0, [keys] {
      for (const Qt::Key key : keys) {
        // Looked up again for each key, because a key may open or close a submenu. A message box
        // is no popup, so there the focused widget gets the key.
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyPress(popup ? popup : QApplication::focusWidget(), key);
      }
    });
  }

  QWidget& Page() { return *window->childAt(0, 0); }

  TempFolder folder;
  Registry registry{folder.Path(u"registry")};
  FakeClock clock;
  FakeTimers timers{clock};
  std::unique_ptr<QtWindow> window;
};

TEST_F(RealWindow, ShowsAFrameOfEveryDepthAndKeepsItThroughAResize) {
  for (const auto format :
       {PixelFormat::Grey8, PixelFormat::Rgb555, PixelFormat::Rgb565, PixelFormat::Rgb888}) {
    // The odd width gives rows of 101, 202 or 303 bytes, none a multiple of four, so a wrong row
    // length would slant the picture. Only the very last pixel is white, where such a shift shows
    // most.
    auto frame = std::make_shared<Frame>(Size{101, 50}, format);
    Canvas(*frame).Fill(frame->Bounds(), kBlack);
    Canvas(*frame).Fill({100, 49, 101, 50}, kWhite);
    window->Present(std::move(frame), {});
    // The frame was handed over before this, so the window must paint it again from what it kept.
    window->resize(window->size() + QSize(1, 1));

    const QImage shot = window->grab().toImage();
    EXPECT_EQ(shot.pixelColor(100, 49), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(99, 49), QColor(Qt::black));
  }
}

TEST_F(RealWindow, RemembersItsOwnSizeAndNotThatOfTheFullScreen) {
  EXPECT_EQ(window->ScreenSize(), (Size{480, 640}));
  std::vector<Size> reported;
  window->onResize = [&] { reported.push_back(window->PageAreaSize()); };
  window->resize(301, 403);
  window->SetMenuBarShown(false);
  // The menu bar takes 30 of the 403 pixels. Hiding it gives them to the page and is reported like
  // a resize.
  EXPECT_THAT(reported, ElementsAre(Size{301, 373}, Size{301, 403}));

  window->SetFullScreen(true);
  SettleEvents();
  EXPECT_GT(window->ScreenSize().width, 301);
  Reopen();
  // The full screen was wider, but the size from before it is what returns.
  EXPECT_EQ(window->ScreenSize(), (Size{301, 403}));
}

TEST_F(RealWindow, SmallWheelStepsAddUpWhileTheyGoOneWay) {
  std::vector<int> notches;
  window->onWheel = [&](int count) { notches.push_back(count); };
  // A notch is 120. 50 + 50 + 50 gives one and leaves 30, which the turn to -100 drops; the 0 is
  // no turn, so -20 completes -120. Had the 30 been kept, the sum would be only -90 and no notch
  // would come. 240 gives two at once.
  for (const int delta : {50, 50, 50, -100, 0, -20, 240}) {
    QWheelEvent event({}, {}, {}, {0, delta}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Page(), &event);
  }
  EXPECT_THAT(notches, ElementsAre(1, -1, 2));
}

TEST_F(RealWindow, ClicksReachThePenTheSoftKeysAndTheToolbar) {
  std::vector<int> calls;
  window->onPenUp = [&](Point point) { calls.push_back(point.x); };
  window->onSoftKey = [&](SoftKey key) { calls.push_back(static_cast<int>(key)); };
  window->onToolbarButton = [&](int command) { calls.push_back(command); };
  const auto click = [&](int x, int y) {
    // Clicks go to the native window and not to a chosen widget, so finding the right widget is
    // tested too.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, {x, y});
  };

  click(17, 30);
  click(10, 630);
  click(470, 630);
  const Image picture({24, 24});
  window->SetMenuBar({{u"l", picture}, {u"r", picture}, {{u"tool", picture, 99}}});
  click(90, 630);
  click(470, 630);
  // 17 is the pen's x, 0 and 1 are the left and right soft keys, and 99 is the tool's command.
  // Five clicks give four calls, as one of the last two hits nothing.
  EXPECT_THAT(calls, ElementsAre(17, 0, 1, 99));
}

TEST(SoftKeys, ANarrowBarShrinksTheCaptionsBeforeItCutsThem) {
  StartOffscreenToolkit();
  SoftKeyBar bar(nullptr);
  bar.SetContent({{u"Меню"}, {u"Действия"}});
  bar.show();
  for (const int width : {480, 140, 100}) {
    bar.resize(width, 30);
    EXPECT_EQ(bar.ShownCaption(SoftKey::Left), u"Меню"_qs) << width;
    EXPECT_EQ(bar.ShownCaption(SoftKey::Right), u"Действия"_qs) << width;
  }
  // Down to 100 pixels both captions stay whole; at 40 the right one must lose some of its text.
  bar.resize(40, 30);
  EXPECT_NE(bar.ShownCaption(SoftKey::Right), u"Действия"_qs);
}

TEST_F(RealWindow, MenusWorkByTheKeyboard) {
  // The first item is disabled and the empty one separates, so neither can be chosen by the keys.
  const Menu menu = {
      {u"off", 1, false}, {u"first", 2}, {}, {.caption = u"more", .children = {{u"inner", 3}}}};
  const struct {
    std::vector<Qt::Key> keys;
    std::optional<int> chosen;
  } cases[] = {
      {{Qt::Key_Return}, 2},
      {{Qt::Key_Down, Qt::Key_Right, Qt::Key_Return}, 3},
      {{Qt::Key_Escape}, std::nullopt},
      {{Qt::Key_Down, Qt::Key_Right, Qt::Key_F2}, std::nullopt},
  };
  // Return takes "first", the first enabled item. Down passes over the separator to "more", Right
  // opens its submenu, and Return there gives 3. Escape, or F2 even from within the submenu,
  // closes everything without a choice.
  for (const auto& c : cases) {
    TypeSoon(c.keys);
    EXPECT_EQ(window->ShowSoftKeyMenu(SoftKey::Left, menu), c.chosen);
  }
}

// The window is the device's screen, so a submenu that has no room on the right opens on the left.
TEST_F(RealWindow, SubmenusStayWithinTheWindow) {
  const Menu menu = {{.caption = u"more", .children = {{u"a long inner item", 1}, {u"another", 2}}}};
  QRect submenu;
  QTimer::singleShot(0, [&] {
    QTest::keyPress(QApplication::activePopupWidget(), Qt::Key_Right);
    // The second timer lets the event loop open and place the submenu before its position is read.
    // F2 then closes both menus, without which the call below would not return.
    QTimer::singleShot(0, [&] {
      submenu = QApplication::activePopupWidget()->geometry();
      QTest::keyPress(QApplication::activePopupWidget(), Qt::Key_F2);
    });
  });
  EXPECT_EQ(window->ShowSoftKeyMenu(SoftKey::Right, menu), std::nullopt);
  // A popup's geometry is in screen coordinates, so the window's corner is translated to match.
  const QRect screen(window->mapToGlobal(QPoint(0, 0)), window->size());
  EXPECT_TRUE(screen.contains(submenu)) << submenu.x() << "," << submenu.y();
}

TEST_F(RealWindow, AMessageTakesTheKeyboardAndGivesItBack) {
  const struct {
    std::vector<Qt::Key> keys;
    bool confirmed;
  } cases[] = {
      {{Qt::Key_Return}, true},
      {{Qt::Key_F1}, true},
      {{Qt::Key_Escape}, false},
      {{Qt::Key_Tab, Qt::Key_Return}, false},
      {{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, true},
  };
  for (const auto& c : cases) {
    std::vector<bool> inFront;
    // Goes false when the message takes the front and true when the window has it again. The
    // second may arrive late, hence the SettleEvents before the check.
    window->onActivate = [&](bool on) { inFront.push_back(on); };
    TypeSoon(c.keys);
    // Return and F1 mean yes and Escape means no. One Tab moves to the no button, and a second
    // goes round to yes.
    EXPECT_EQ(window->ShowMessageBox({MessageKind::Question, u"?", u"text", u"yes", u"no"}), c.confirmed);
    SettleEvents();
    EXPECT_THAT(inFront, ElementsAre(false, true));
    EXPECT_EQ(QApplication::focusWidget(), &Page());
    // The function refers to inFront, which ends with this pass of the loop.
    window->onActivate = nullptr;
  }
}

TEST_F(RealWindow, AMessageBreaksItsLinesWhereverTheyEnd) {
  QString shown;
  QTimer::singleShot(0, [&] {
    // The message's text is taken to be the label that wraps its words.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      if (label->wordWrap()) shown = label->text();
    }
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Escape);
  });
  EXPECT_FALSE(window->ShowMessageBox(
      {MessageKind::Question, u"?", u"one \n\r\"two\"\r\nthree\rfour", u"yes", u"no"}));
  // \n\r, \r\n and a lone \r each become a single line break, and the space before a break stays.
  EXPECT_EQ(shown, "one \n\"two\"\nthree\nfour");
}

TEST_F(RealWindow, TheKeyboardReturnsThroughNestedPanes) {
  QWidget pane(window.get());
  // The fields are declared after their parent, so they are destroyed first and the pane doesn't
  // try to delete them.
  QLineEdit first(&pane), second(&pane);
  second.setFocus();
  QEventLoop loop;
  // Runs inside the loop that RunPane starts. The message box opens on top of the pane, so focus
  // must go back to the second field first, and to the page only when the pane ends.
  QTimer::singleShot(0, [&] {
    EXPECT_EQ(QApplication::focusWidget(), &second);
    TypeSoon({Qt::Key_Escape});
    EXPECT_FALSE(window->ShowMessageBox({}));
    EXPECT_EQ(QApplication::focusWidget(), &second);
    loop.quit();
  });
  window->RunPane(pane, loop);
  EXPECT_EQ(QApplication::focusWidget(), &Page());
}

TEST_F(RealWindow, ClosingCancelsWhatIsOpenAndWhatComesLater) {
  QTimer::singleShot(0, [&] {
    // Fires in the loop of the first message box, which closing the window must cancel. The second
    // box and the menu open after that and get no input, so unless they return at once the test
    // hangs.
    QTimer::singleShot(0, [&] { window->close(); });
    EXPECT_FALSE(window->ShowMessageBox({}));
    EXPECT_FALSE(window->ShowMessageBox({}));
    EXPECT_EQ(window->ShowContextMenu({{u"item", 1}}), std::nullopt);
  });
  window->Run();
  EXPECT_TRUE(window->IsClosed());
}

}  // namespace
}  // namespace folivo
