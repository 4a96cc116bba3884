/*
 * Sends keys, wheel moves and time to a reader with a book open, and checks the page, settings and
 * window state that result. The fixture keeps a reference to the app's settings, so a test can
 * change a binding or an option and try it with the next key. TurnsThePage moves the clock and
 * hands the key straight to the window, which lets a test place two presses an exact number of
 * milliseconds apart.
 */
#include <gtest/gtest.h>

#include "app/action_dispatch.h"
#include "platform/fonts.h"
#include "support/gui/test_app.h"

namespace folivo {
namespace {

class Input : public testing::Test {
 protected:
  Input() { app.Open(u"book.txt", LongText()); }

  // True only for a move forward: a key that was dropped and one that turned back both give false.
  bool TurnsThePage(int millisecondsLater, KeyPress press) {
    const int before = app.View().PageStart();
    app.clock.Advance(millisecondsLater);
    app.GetWindow().onKey(press);
    return app.View().PageStart() > before;
  }
  void Bind(size_t entry, Key key, ActionCode action) {
    settings.keyBindings[entry] = {.code = static_cast<uint16_t>(key), .action = action};
  }
  FontSlot& MainFont() { return settings.Profile().Font(FontRole::Main); }
  int FontSize() { return MainFont().metrics.Get(FontMetricsWord::size); }

  TestApp app;
  // Declared after app because members are initialised in the order of declaration and this one is
  // taken from it.
  SettingsRecord& settings = app.Settings();
};

TEST_F(Input, OnlyATakenKeyStartsTheDebounce) {
  EXPECT_TRUE(TurnsThePage(0, {Key::Down}));
  // Refused 80 ms after the first press, while the next one passes at 80 + 1 = 81 ms. The refused
  // press therefore does not restart the period. Held keys have a shorter one: refused at 70 ms,
  // taken at 71.
  EXPECT_FALSE(TurnsThePage(80, {Key::Down}));
  EXPECT_TRUE(TurnsThePage(1, {Key::Down}));
  EXPECT_FALSE(TurnsThePage(70, {.key = Key::Down, .repeat = true}));
  EXPECT_TRUE(TurnsThePage(1, {.key = Key::Down, .repeat = true}));

  // Nothing takes this key. Had it started the debounce all the same, the Down that follows 0 ms
  // later would be dropped.
  EXPECT_FALSE(app.Press(CharacterKey('Z')));
  EXPECT_TRUE(TurnsThePage(0, {Key::Down}));

  // A held application button arrives as hot keys, each of them a new press.
  Bind(21, Key::FirstApplicationButton, ActionCode::NextPage);
  EXPECT_TRUE(TurnsThePage(100, {Key::FirstApplicationButton}));
  // 75 ms would be enough for a held key but not for a new press; 75 + 6 = 81 is enough for both.
  // This shows that the repeat flag does not shorten the period here.
  EXPECT_FALSE(TurnsThePage(75, {.key = Key::FirstApplicationButton, .repeat = true}));
  EXPECT_TRUE(TurnsThePage(6, {.key = Key::FirstApplicationButton, .repeat = true}));
}

TEST_F(Input, TheDPadTurnsWithThePageWhenAskedTo) {
  const std::pair<Rotation, Key> forward[] = {{Rotation::None, Key::Down},
                                              {Rotation::By90, Key::Right},
                                              {Rotation::By180, Key::Up},
                                              {Rotation::By270, Key::Left}};
  // Leaves Right without an action of its own, so at By90 the page can turn only because the pad
  // turned with it. The waits of 100 ms below keep the debounce out of the way.
  Bind(14, Key::Right, ActionCode::NoAction);
  for (const auto& [rotation, key] : forward) {
    settings.rotation = rotation;
    settings.rotateDPad = 1;
    EXPECT_TRUE(TurnsThePage(100, {key}));
    settings.rotateDPad = 0;
    EXPECT_TRUE(TurnsThePage(100, {Key::Down}));
  }
}

TEST_F(Input, TheFirstBindingWinsAndOnlyMovesRepeat) {
  const int size = FontSize();
  Bind(40, Key::Space, ActionCode::FontLarger);
  Bind(41, Key::Space, ActionCode::FontSmaller);
  // The first press adds 1 through entry 40; entry 41 would have taken 1 away. The held press is
  // taken too but changes nothing, so the size ends at size + 1 and not size + 2.
  app.Press(Key::Space);
  EXPECT_TRUE(app.Press({.key = Key::Space, .repeat = true}));
  EXPECT_EQ(FontSize(), size + 1);

  Bind(40, Key::Space, static_cast<ActionCode>(200));
  // A binding with the action number 200 still takes its key, unlike the button below, for which
  // this test binds nothing.
  EXPECT_TRUE(app.Press(Key::Space));
  EXPECT_FALSE(app.Press(Key::FirstApplicationButton));
  EXPECT_FALSE(DispatchAction(app.GetShell(), static_cast<TapCode>(99)));
}

TEST_F(Input, InAModeTheArrowsAndEscapeBelongToTheMode) {
  const int size = FontSize();
  // Down now has a binding that would change the font, so an unchanged size proves that the
  // selection mode saw the key first.
  Bind(15, Key::Down, ActionCode::FontLarger);
  app.Command(MenuCommand::SelectText);
  const int start = app.View().GetSelectionRange().start;
  app.Press(Key::Down);
  EXPECT_GT(app.View().GetSelectionRange().start, start);
  EXPECT_EQ(FontSize(), size);

  // The first Escape only leaves the mode, and the reader stays active; it takes a second one to
  // minimise the window.
  app.Press(Key::Escape);
  EXPECT_EQ(app.View().Mode(), ViewMode::Normal);
  EXPECT_TRUE(app.View().IsActive());
  app.Press(Key::Escape);
  EXPECT_TRUE(app.GetWindow().isMinimized());
  EXPECT_FALSE(app.View().IsActive());
}

TEST_F(Input, MinusGoesRoundTheColourModesWithoutDebounce) {
  const DisplayFlags flags = settings.displayFlags;
  for (const int mode : {1, 2, 3, 0}) {
    // The clock stands still between the four presses, so a debounced key would fall behind the
    // expected 1, 2, 3, 0. Comparing all the flags also shows that the others keep their values.
    app.GetWindow().onKey({Key::Minus});
    EXPECT_EQ(app.View().DisplayCopy().displayFlags, With(flags, DisplayFlags::colourMode, mode));
  }
}

TEST_F(Input, CtrlQAndOptionallyEscapeQuit) {
  app.Press(CharacterKey('Q'));
  EXPECT_FALSE(app.GetWindow().IsClosed());
  app.Press({.key = CharacterKey('Q'), .control = true});
  EXPECT_TRUE(app.GetWindow().IsClosed());

  app.Restart();
  // Asks the app for its settings again, so that nothing here depends on the reference which the
  // fixture took before the restart.
  app.Settings().keyFlags.Set(KeyFlags::escapeQuits, true);
  app.Press(Key::Escape);
  EXPECT_TRUE(app.GetWindow().IsClosed());
}

TEST_F(Input, TheHookPassesOneVolumeKeyAPeriod) {
  app.Press(Key::F7);
  const int secondPage = app.View().PageStart();
  app.Command(MenuCommand::GoToBegin);

  settings.keyboardHook = 1;
  // With the hook on, neither press turns the page at once. After the wait below the reader stands
  // on the second page, not the third: two presses 90 ms apart have counted as one.
  EXPECT_FALSE(TurnsThePage(1000, {Key::F7}));
  EXPECT_FALSE(TurnsThePage(90, {Key::F7}));
  app.Wait(1000);
  EXPECT_EQ(app.View().PageStart(), secondPage);

  // Turned off, it lets the keys through at once.
  settings.keyboardHook = 0;
  app.Wait(1000);
  EXPECT_TRUE(TurnsThePage(1000, {Key::F7}));
}

TEST_F(Input, TheWheelTurnsAPageOrSoManyLinesEvenOutOfFocus) {
  app.Command(MenuCommand::NextLine);
  app.Command(MenuCommand::NextLine);
  const int thirdLine = app.View().PageStart();
  app.Command(MenuCommand::GoToBegin);
  // The end of the first page is where the second begins, so the expected places come from the
  // layout itself and hold for any font or screen.
  const int secondPage = app.View().PageEnd();

  app.GetWindow().onActivate(false);
  const int presented = app.GetWindow().presentCount;
  // The same turn of -2 means one page here but two lines once wheelByLines is set. The present
  // count shows that the window is redrawn even when inactive.
  app.GetWindow().onWheel(-2);
  EXPECT_EQ(app.View().PageStart(), secondPage);
  EXPECT_GT(app.GetWindow().presentCount, presented);

  app.Command(MenuCommand::GoToBegin);
  settings.inputFlags.Set(InputFlags::wheelByLines, true);
  app.GetWindow().onWheel(-2);
  EXPECT_EQ(app.View().PageStart(), thirdLine);
}

TEST_F(Input, TwentyIdleMinutesGiveWayToTheDesktop) {
  constexpr int kMinute = 60'000;
  settings.powerFlags.Set(PowerFlags::keepBacklight, 1);
  settings.powerFlags.Set(PowerFlags::desktopWhenIdle, true);
  app.GetWindow().onActivate(false);
  app.GetWindow().onActivate(true);
  app.Wait(19 * kMinute);
  // The hover starts the idle time afresh: 19 + 19 minutes pass without effect, and only 19 + 2 =
  // 21 minutes after the hover is the limit of twenty exceeded.
  app.GetWindow().onHover();
  app.Wait(19 * kMinute);
  EXPECT_FALSE(app.GetWindow().isMinimized());
  app.Wait(2 * kMinute);
  EXPECT_TRUE(app.GetWindow().isMinimized());
}

TEST_F(Input, FontFacesGoRoundAndAnUnknownOneStays) {
  const std::vector<Text> families = app.GetShell().fonts.Families();
  // Starting at the last family makes the next step wrap to the first, and the step back wraps the
  // other way.
  MainFont().face.Assign(families.back());
  app.Action(ActionCode::NextFont);
  EXPECT_EQ(MainFont().face.View(), families.front());
  app.Action(ActionCode::PreviousFont);
  EXPECT_EQ(MainFont().face.View(), families.back());

  MainFont().face.Assign(u"No Such Face");
  app.Action(ActionCode::NextFont);
  EXPECT_EQ(MainFont().face.View(), u"No Such Face");
}

}  // namespace
}  // namespace folivo
