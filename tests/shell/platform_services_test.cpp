/*
 * Holds the backlight on and runs shortcut files on events, against a registry in a temporary
 * folder and a fake desktop that records what it is asked. Holding overwrites the user's timeouts
 * and puts the old ones aside under numbers, and giving back writes them into place and clears
 * what was put aside. The shortcut test drives a whole app and reads the order of its launches.
 */
#include "shell/platform_services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/registry.h"
#include "support/fake_desktop.h"
#include "support/gui/test_app.h"
#include "support/temp_folder.h"

namespace folivo {
namespace {

using testing::ElementsAre;

constexpr TextView kBacklightKey = u"ControlPanel\\Backlight";

struct Backlights : testing::Test {
  // The order of the members matters: the registry is built on a path in the folder, and kept is
  // built on the registry.
  TempFolder folder;
  Registry registry{folder.Path(u"registry")};
  FakeDesktop desktop;
  ProgramValues kept{registry};
};

TEST_F(Backlights, HoldingKeepsTheUsersValuesUntilTheyAreGivenBack) {
  registry.WriteNumber(kBacklightKey, u"BatteryTimeout", 60);
  registry.WriteNumber(u"ControlPanel\\ScreenSaver", u"Mode", 0);
  Backlight backlight(registry, desktop);
  backlight.KeepOn(false);
  // The second hold must not put the held 36,000,000 aside as if it were the user's, so 8192 still
  // reads 60 below.
  backlight.KeepOn(false);
  EXPECT_EQ(registry.ReadNumber(kBacklightKey, u"BatteryTimeout"), 36'000'000);
  EXPECT_EQ(registry.ReadNumber(kBacklightKey, u"ACTimeout"), 36'000'000);
  EXPECT_EQ(registry.ReadNumber(u"ControlPanel\\Power", u"Display"), -1);
  EXPECT_EQ(registry.ReadNumber(u"ControlPanel\\ScreenSaver", u"Mode"), 1);
  EXPECT_EQ(kept.ReadNumber(8192), 60);
  EXPECT_EQ(kept.ReadNumber(8194), 0);
  EXPECT_EQ(kept.ReadNumber(8193), std::nullopt);

  backlight.Restore(false);
  registry.WriteNumber(kBacklightKey, u"BatteryTimeout", 5);
  // Nothing is put aside any more, so the user's new 5 survives a second giving back.
  backlight.Restore(false);
  EXPECT_EQ(registry.ReadNumber(kBacklightKey, u"BatteryTimeout"), 5);
  EXPECT_EQ(registry.ReadNumber(u"ControlPanel\\ScreenSaver", u"Mode"), 0);
  // It had no value before, so it keeps the held one.
  EXPECT_EQ(registry.ReadNumber(kBacklightKey, u"ACTimeout"), 36'000'000);
  EXPECT_EQ(kept.ReadNumber(8192), std::nullopt);
  EXPECT_THAT(desktop.screenHolds, ElementsAre(true, false));
}

TEST_F(Backlights, ALaterSystemIsHeldOnlyWhenForced) {
  // With 5 as the system, an unforced call does not reach the desktop. That goes for Restore too,
  // so the forced hold stays the last entry.
  Backlight backlight(registry, desktop, 5);
  backlight.KeepOn(false);
  EXPECT_TRUE(desktop.screenHolds.empty());
  backlight.KeepOn(true);
  backlight.Restore(false);
  EXPECT_THAT(desktop.screenHolds, ElementsAre(true));
}

TEST(EventShortcuts, EachEventRunsItsFileWhenItIsThere) {
  // The numbers in the names count from one: code 2 gives profile 3, and 44 gives custom 7 because
  // 38 is custom 1. Codes in the gaps and outside the range give an empty name.
  const std::pair<int, TextView> names[] = {
      {0, u"FovProfile1WM.lnk"},
      {2, u"FovProfile3WM.lnk"},
      {7, u"FovProfile8WM.lnk"},
      {35, u"FovStartWM.lnk"},
      {36, u"FovStopWM.lnk"},
      {37, u"FovDictionaryWM.lnk"},
      {38, u"FovCustom1WM.lnk"},
      {44, u"FovCustom7WM.lnk"},
      {8, u""},
      {34, u""},
      {45, u""},
      {-1, u""},
  };
  for (const auto& [code, name] : names) EXPECT_EQ(EventShortcutName(code), name) << code;

  TestApp app;
  const auto shortcut = [&](TextView name, const std::string& program) {
    // The file holds the length of the command, a hash and the command, such as 10#/bin/start.
    app.documents.Write(Text(u"Folivo2\\") + Text(name), std::to_string(program.size()) + "#" + program);
  };
  shortcut(u"FovStartWM.lnk", "/bin/start");
  shortcut(u"FovStopWM.lnk", "/bin/stop");
  shortcut(u"FovProfile1WM.lnk", "/bin/first");
  shortcut(u"FovProfile2WM.lnk", "/bin/second");
  shortcut(u"FovCustom3WM.lnk", "/bin/custom");
  // The running app shuts down first, which accounts for the stop that heads the expected list.
  app.Restart();
  app.Open(u"a.txt", LongText());
  app.Command(MenuCommand::NextProfile);
  app.Action(ActionCode::CustomLink3);
  // This link has no file, so it adds nothing to the list.
  app.Action(ActionCode::CustomLink4);
  app.ShutDown();
  std::vector<Text> started;
  for (const auto& program : app.desktop.started) started.push_back(program.path);
  EXPECT_THAT(started, ElementsAre(u"\\bin\\stop", u"\\bin\\start", u"\\bin\\first", u"\\bin\\second",
                                   u"\\bin\\custom", u"\\bin\\stop"));
}

}  // namespace
}  // namespace folivo
