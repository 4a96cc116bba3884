/*
 * Checks the behaviour that dialogs share, using a small sample dialog whose controls are bound to
 * real settings. Each test passes a script to the fixture's Run, which shows a fresh dialog, lets
 * the script operate it and returns whether it was accepted. The settings live in the fixture's
 * app, so they carry over from one Run to the next within a test.
 */
#include "ui/dialog.h"

#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/gui/dialog_driver.h"
#include "support/gui/test_app.h"
#include "support/printers.h"

namespace folivo {
namespace {

using testing::ElementsAre;
using testing::Field;

class SampleDialog : public Dialog {
 public:
  explicit SampleDialog(Shell& shell) : Dialog(shell, u"Sample") {}

  DialogActions actions;

 private:
  void Layout() override {
    Row(CheckBox(u"justify", Bind(settings.displayFlags, DisplayFlags::justify)));
    Row(Label(u"top"), NumberChoice(-2, 50, Bind(settings.Profile().margins, Margins::top.value)));
    // Among translates the chosen place into a stored value: "thick" is the third item and is
    // stored as 6.
    Row(Label(u"line"),
        Choice({u"thin", u"medium", u"thick"},
               Bind(settings.displayFlags, DisplayFlags::progressThickness).Among({2, 4, 6})));
    Row(Label(u"kind"), Choice({}, Bind(settings.autoscrollKind)));
    Row(Label(u"text"), LineEdit({}, Bind(settings.findText)));
  }
  DialogActions Actions() override { return actions; }
};

class DialogFrame : public testing::Test {
 protected:
  // Builds a new dialog on each call, so a script may call Run again to nest a second one over the
  // first.
  bool Run(const std::function<void(DialogDriver&)>& script, const DialogActions& actions = {}) {
    SampleDialog dialog(app.GetShell());
    dialog.actions = actions;
    bool accepted = false;
    Drive(
        app.GetWindow(), [&] { accepted = dialog.Run(); }, script);
    SettleEvents();
    return accepted;
  }

  // Leaves "kind" alone, so that the comparison of whole records also covers a control nobody
  // touched.
  static void ChangeAll(DialogDriver& dialog) {
    dialog.Toggle(u"justify");
    dialog.Choose(u"top", u"-1");
    dialog.Choose(u"line", u"thick");
    dialog.Type(u"word");
  }

  TestApp app;
};

TEST_F(DialogFrame, OnlyOkWritesAndOnlyWhatWasChanged) {
  // The first three runs must leave this copy valid: Ok without a change, then Cancel and Escape
  // after changes. Only the fourth, ended by Enter, may write, and just the four fields set below.
  SettingsRecord expected = app.Settings();
  EXPECT_TRUE(Run([](DialogDriver& dialog) { dialog.Ok(); }));
  EXPECT_FALSE(Run([](DialogDriver& dialog) {
    ChangeAll(dialog);
    dialog.Cancel();
  }));
  EXPECT_FALSE(Run([](DialogDriver& dialog) {
    ChangeAll(dialog);
    dialog.Press(Key::Escape);
    EXPECT_FALSE(dialog.IsOpen());
  }));
  EXPECT_TRUE(app.Settings() == expected);

  Run([](DialogDriver& dialog) {
    ChangeAll(dialog);
    dialog.Press(Key::Enter);
  });
  expected.displayFlags.Toggle(DisplayFlags::justify);
  expected.Profile().margins.Set(Margins::top.value, -1);
  expected.displayFlags.Set(DisplayFlags::progressThickness, 6);
  expected.findText.Assign(u"word");
  EXPECT_TRUE(app.Settings() == expected);
}

TEST_F(DialogFrame, ActionsOpenFromTheRightSoftKeyAndEndWithCancel) {
  int chosen = 0;
  const DialogActions actions{
      {.caption = u"sort", .children = {{u"a", [&] { chosen = 1; }}, {u"b", [&] { chosen = 2; }}}},
      {u"c", [&] { chosen = 3; }}};
  Run(
      [&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.SoftKeyCaption(SoftKey::Right), u"Действие");
        // Two actions went in and three come out, as the dialog adds its own cancel entry at the
        // end. "b" lies inside "sort", and running it must not close the dialog.
        EXPECT_THAT(dialog.Actions(),
                    ElementsAre(Field(&MenuItem::caption, u"sort"), Field(&MenuItem::caption, u"c"),
                                Field(&MenuItem::caption, u"Отмена")));
        dialog.ChooseAction(u"b");
        EXPECT_EQ(chosen, 2);
        EXPECT_TRUE(dialog.IsOpen());
        dialog.Cancel();
        EXPECT_FALSE(dialog.IsOpen());
      },
      actions);
}

TEST_F(DialogFrame, FullScreenIsLeftUntilTheOutermostDialogEnds) {
  const auto isFullScreen = [&] { return app.Settings().displayFlags.Get<bool>(DisplayFlags::fullScreen); };
  app.View().SetFullScreen(true);
  Run([&](DialogDriver& dialog) {
    EXPECT_FALSE(isFullScreen());
    // The inner dialog ends while the outer one is open, and that must not bring full screen back
    // yet.
    Run([](DialogDriver& inner) { inner.Cancel(); });
    EXPECT_FALSE(isFullScreen());
    dialog.Ok();
  });
  EXPECT_TRUE(isFullScreen());
}

TEST_F(DialogFrame, ClosingTheWindowCancelsEveryDialog) {
  const SettingsRecord before = app.Settings();
  EXPECT_FALSE(Run([&](DialogDriver& dialog) {
    ChangeAll(dialog);
    // The timer fires only once an event loop runs, which is inside the first inner dialog.
    // Closing the window then ends that dialog, makes the next one return at once and cancels the
    // outer one, whose changes are dropped.
    QTimer::singleShot(0, [&] { app.GetWindow().close(); });
    EXPECT_FALSE(SampleDialog(app.GetShell()).Run());
    EXPECT_FALSE(SampleDialog(app.GetShell()).Run()) << "nor does a later one wait";
  }));
  EXPECT_TRUE(app.Settings() == before);
}

}  // namespace
}  // namespace folivo
