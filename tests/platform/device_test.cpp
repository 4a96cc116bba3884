/*
 * Checks what the program learns from the system around it: the environment, the folders of the
 * desktop, its own stored registry, another running instance, end signals and the battery. The
 * tests replace these sources with environment variables and temporary folders, so the results do
 * not depend on the machine. Signals are raised in a child process, and the two instances of the
 * program are two objects, one served by a thread.
 */
#include "platform/device.h"

#include <poll.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "base/unicode.h"
#include "platform/end_signals.h"
#include "platform/power_status.h"
#include "platform/registry.h"
#include "platform/single_instance.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace folivo {
namespace {

// Sets an environment variable for as long as it lives.
class Variable {
 public:
  Variable(const char* name, const std::string& value) : name_(name) {
    // The value is copied before setenv, which may invalidate the pointer from getenv.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  // A variable that did not exist before is removed, not left empty.
  ~Variable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the object, as a literal does.
  const char* name_;
  std::optional<std::string> old_;
};

bool IsReadable(const Descriptor& descriptor, int milliseconds) {
  pollfd readable{descriptor.Number(), POLLIN, 0};
  // A timeout gives 0 and an error -1, so both count as not readable. With 0 milliseconds it only
  // looks and does not wait.
  return poll(&readable, 1, milliseconds) == 1;
}

TEST(Device, TheEnvironmentChoosesTheModelAndNonsenseIsIgnored) {
  const struct {
    const char *edition, *depth, *screen;
    // The empty models in the table are the defaults, expected when a value is unknown, incomplete
    // or out of range.
    DeviceModel model;
  } cases[] = {
      {"Smartphone", "16", "240x320", {PlatformKind::Smartphone, 16, Size{240, 320}}},
      {"pocketpc", "8", "", {PlatformKind::PocketPc, 8}},
      {"tablet", "24", "240", {}},
      {"", "", "-5x99999999999", {}},
  };
  for (const auto& c : cases) {
    const Variable edition("FOLIVO2_EDITION", c.edition), depth("FOLIVO2_DEPTH", c.depth),
        screen("FOLIVO2_SCREEN", c.screen);
    const DeviceModel model = DetectPlatform();
    EXPECT_EQ(model.kind, c.model.kind) << c.edition;
    EXPECT_EQ(model.colourDepth, c.model.colourDepth) << c.depth;
    EXPECT_EQ(model.screen, c.model.screen) << c.screen;
  }
}

TEST(Device, DocumentsAreWhereTheDesktopSaysOrElseAtHome) {
  const TempFolder home;
  // Empty values keep the desktop settings of the machine that runs the test out of the result.
  const Variable homeFolder("HOME", home.Host()), config("XDG_CONFIG_HOME", ""),
      named("XDG_DOCUMENTS_DIR", "");
  EXPECT_EQ(DocumentsFolder(), home.Path());

  home.Write(u"Documents\\a", "");
  EXPECT_EQ(DocumentsFolder(), home.Path(u"Documents\\"));

  home.Write(u".config\\user-dirs.dirs", "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Мои \\\"книги\\\"\"\n");
  // The named folder does not exist yet, and the answer is then the home folder, although
  // Documents is there.
  EXPECT_EQ(DocumentsFolder(), home.Path());
  home.Write(u"Мои \"книги\"\\a", "");
  EXPECT_EQ(DocumentsFolder(), home.Path(u"Мои \"книги\"\\"));
}

TEST(Registry, ValuesOutliveTheProgram) {
  const TempFolder folder;
  // None of these folders exists, so the registry has to create them.
  const Text path = folder.Path(u"not\\yet\\registry");
  {
    Registry registry(path);
    registry.WriteNumber(u"A", u"n", -7);
    // The text holds an equals sign, a line break and a literal %0A, which must not come back as a
    // second line break.
    registry.WriteText(u"A\\B", u"n", u"две=строки\n%0A");
    registry.WriteNumber(u"A", u"gone", 1);
    registry.Delete(u"A", u"gone");
  }
  // The first object is gone by now, so the values can only come from the file.
  const Registry registry(path);
  EXPECT_EQ(registry.ReadNumber(u"A", u"n"), -7);
  EXPECT_EQ(registry.ReadText(u"A\\B", u"n"), u"две=строки\n%0A");
  EXPECT_EQ(registry.ReadNumber(u"A", u"gone"), std::nullopt);
}

// In milliseconds. It is an upper limit: the waits end as soon as the other side acts.
constexpr int kLongPatience = 60'000;

TEST(SingleInstance, ASecondStartBringsTheFirstToTheFrontOrWaitsForItsEnd) {
  const TempFolder folder;
  for (const InstanceRequest request : {InstanceRequest::ComeToFront, InstanceRequest::QuitForNewInstance}) {
    const bool quits = request == InstanceRequest::QuitForNewInstance;
    auto first = std::make_unique<SingleInstance>(folder.Path(), u"reader");
    ASSERT_TRUE(first->Claim(request, 0));

    std::atomic<bool> stored = false;
    // Plays the running program. It takes one request, and if asked to quit, it waits until it is
    // asked again before it ends.
    std::jthread running([&] {
      ASSERT_TRUE(IsReadable(first->Requests(), kLongPatience));
      EXPECT_EQ(first->TakeRequest(), request);
      if (!quits) return;
      // The new instance has had its answer, and is still asking.
      EXPECT_TRUE(IsReadable(first->Requests(), kLongPatience));
      // Set before the instance is released, so once the second claim succeeds the flag must
      // already be true.
      stored = true;
      first.reset();
    });
    SingleInstance second(folder.Path(), u"reader");
    EXPECT_EQ(second.Claim(request, kLongPatience), quits);
    EXPECT_EQ(stored, quits);
  }
}

TEST(SingleInstance, LeftoversOtherNamesAndAHungInstanceDoNotStopAStart) {
  const TempFolder folder;
  // Empty files under the names of the lock and the socket, as an earlier run might leave them.
  folder.Write(u"reader.lock", "");
  folder.Write(u"reader.socket", "");
  SingleInstance hung(folder.Path(), u"reader");
  EXPECT_TRUE(hung.Claim(InstanceRequest::ComeToFront, 0));
  EXPECT_TRUE(hung.Requests());

  EXPECT_TRUE(SingleInstance(folder.Path(), u"other").Claim(InstanceRequest::ComeToFront, 0));
  EXPECT_TRUE(SingleInstance(folder.Path(u"missing\\"), u"reader").Claim(InstanceRequest::ComeToFront, 0));
  // The first instance never takes its requests, so with no patience at all the new one has to
  // start beside it.
  EXPECT_TRUE(SingleInstance(folder.Path(), u"reader").Claim(InstanceRequest::QuitForNewInstance, 0));
}

TEST(EndSignals, AreNotedInsteadOfEndingTheProcess) {
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    const auto raiseAndLook = [number] {
      const Descriptor& noted = CatchEndSignals();
      const bool quietBefore = !IsReadable(noted, 0);
      std::raise(number);
      // Leaves at once with 0 only if the descriptor was quiet before the signal and readable
      // after it. A process ended by the signal itself would not exit with this code.
      std::_Exit(quietBefore && IsReadable(noted, 0) ? 0 : 1);
    };
    // The statement runs in a child process, which keeps the signal and the exit away from the
    // other tests.
    EXPECT_EXIT(raiseAndLook(), testing::ExitedWithCode(0), "");
  }
}

TEST(PowerStatus, ComesFromTheMachinesOwnBatteryAndItsMains) {
  struct Supply {
    const char* name;
    std::vector<std::pair<const char*, const char*>> attributes;
  };
  const Supply mains{"AC", {{"type", "Mains"}, {"online", "1"}}};
  const Supply unplugged{"AC", {{"type", "Mains"}, {"online", "0"}}};
  const Supply discharging{
      "BAT0",
      {{"type", "Battery"}, {"status", "Discharging"}, {"capacity", "57"}, {"capacity_level", "Normal"}}};
  const Supply nearlyEmpty{
      "BAT0",
      {{"type", "Battery"}, {"status", "Discharging"}, {"capacity", "4"}, {"capacity_level", "Critical"}}};
  const Supply charging{"BAT0", {{"type", "Battery"}, {"status", "Charging"}, {"capacity", "80"}}};
  const Supply noCapacity{"BAT0", {{"type", "Battery"}, {"status", "Discharging"}}};
  const Supply mouse{"hid-mouse", {{"type", "Battery"}, {"scope", "Device"}, {"capacity", "3"}}};
  // Without a battery of its own the machine counts as on mains with 100 percent, and the 3
  // percent of the mouse must not matter. A charging battery implies mains even if no mains supply
  // is listed, and one that discharges without a known capacity counts as empty and low.
  const struct {
    std::vector<Supply> supplies;
    PowerStatus expected;
  } cases[] = {
      {{}, {true, 100, false}},
      {{mains}, {true, 100, false}},
      {{mouse}, {true, 100, false}},
      {{unplugged, discharging}, {false, 57, false}},
      {{mains, discharging}, {true, 57, false}},
      {{unplugged, nearlyEmpty, mouse}, {false, 4, true}},
      {{charging}, {true, 80, false}},
      {{noCapacity}, {false, 0, true}},
  };
  for (const auto& c : cases) {
    const TempFolder folder;
    for (const Supply& supply : c.supplies) {
      for (const auto& [name, value] : supply.attributes)
        folder.Write(FromUtf8(std::string(supply.name) + "\\" + name), std::string(value) + "\n");
    }
    const PowerStatus status = ReadPowerStatus(folder.Host());
    EXPECT_EQ(status.onMains, c.expected.onMains) << c.supplies.size();
    EXPECT_EQ(status.percent, c.expected.percent) << c.supplies.size();
    EXPECT_EQ(status.low, c.expected.low) << c.supplies.size();
  }
  // A missing folder gives the same answer as a machine without a battery.
  const PowerStatus missing = ReadPowerStatus("/nonexistent");
  EXPECT_TRUE(missing.onMains && missing.percent == 100 && !missing.low);
}

}  // namespace
}  // namespace folivo
