/*
 * Tests the autoscroll settings dialog through the real menu command: that each control writes its
 * setting, that a bad period blocks Ok, and that opening the dialog ends a running autoscroll.
 * Every check compares the app's settings or state after the dialog has been driven.
 */
#include <gtest/gtest.h>

#include "base/unicode.h"
#include "support/gui/dialog_driver.h"
#include "support/gui/settings_check.h"
#include "support/gui/test_app.h"

namespace folivo {
namespace {

using Command = MenuCommand;

TEST(AutoscrollDialog, EditsTheFiveSettings) {
  TestApp app;
  SettingsCheck check(app, Command::AutoscrollSettings);
  SettingsRecord& s = check.expected;
  check.Choice(u"Вид автопрокрутки", u"Листалка", Bind(s.autoscrollKind), 4);
  check.Choice(u"Вид автопрокрутки", u"Построчная волна", Bind(s.autoscrollKind), 3);
  check.Choice(u"Ширина линии автопрокрутки", u"20", Bind(s.autoscrollLineWidth), 20);
  check.Box(u"Держать подсветку", Bind(s.autoscrollBacklight));
  check.Box(u"В полный экран", Bind(s.autoscrollFullScreen));
  check.Edit([](DialogDriver& dialog) { dialog.Type(u"000150"); }, [&] { s.autoscrollPeriod = 150; });
}

TEST(AutoscrollDialog, RefusesAPeriodOutsideItsRangeAndWritesNothing) {
  const struct {
    // Periods from 1 to 300 are accepted. The field takes six characters, so "0000150" is cut to
    // "000015" and stored as 15. An empty optional marks input that must be refused.
    TextView typed;
    std::optional<int> stored;
  } cases[] = {{u"1", 1},           {u"300", 300},         {u"0000150", 15}, {u"0", std::nullopt},
               {u"", std::nullopt}, {u"301", std::nullopt}};
  for (const auto& c : cases) {
    TestApp app;
    const SettingsRecord before = app.Settings();
    Drive(app, Command::AutoscrollSettings, [&](DialogDriver& dialog) {
      // Changed along with the period, to show that a refused period holds back the other settings
      // as well.
      dialog.Choose(u"Вид автопрокрутки", u"Волна II");
      dialog.Type(c.typed);
      dialog.Ok();
      EXPECT_EQ(dialog.IsOpen(), !c.stored) << ToUtf8(c.typed);
      if (dialog.IsOpen()) {
        // After a refusal the whole entry is selected, so typing replaces it.
        EXPECT_EQ(dialog.SelectedText(), dialog.FieldText());
      }
    });
    EXPECT_EQ(app.GetWindow().TakeMessages(),
              c.stored ? std::vector<Text>{} : std::vector<Text>{u"Недопустимое значение!"});
    EXPECT_EQ(app.Settings().autoscrollPeriod, c.stored.value_or(before.autoscrollPeriod));
    EXPECT_EQ(app.Settings().autoscrollKind, c.stored ? AutoscrollKind::FadingWave : before.autoscrollKind);
  }
}

TEST(AutoscrollDialog, StopsAutoscrollForGood) {
  TestApp app;
  app.Open(u"a.txt", LongText());
  app.Command(Command::Autoscroll);
  ASSERT_TRUE(app.View().IsAutoscrolling());
  // Nothing is changed here: opening the dialog and accepting it is enough to stop the scrolling.
  Drive(app, Command::AutoscrollSettings, [](DialogDriver& dialog) { dialog.Ok(); });
  EXPECT_FALSE(app.View().IsAutoscrolling());
}

}  // namespace
}  // namespace folivo
