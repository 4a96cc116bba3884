/*
 * Stands in for the real desktop in tests, so that nothing is opened, started or sent. Calls that
 * would act on the system are noted in public fields, whose lists keep the order of the calls, and
 * a test compares these afterwards. Questions are answered from other fields, so the windows,
 * locks and result of starting a program must be set before the code under test asks.
 */
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/desktop.h"

namespace folivo {

// Records what the reader asked of the desktop, and has whatever windows and locks a test gives it.
class FakeDesktop final : public Desktop {
 public:
  struct Started {
    Text path;
    std::vector<Text> arguments;
    bool operator==(const Started&) const = default;
  };
  // What reached another program's window, in a line: "front", "post 1424 0 0" or "send 1 76".
  struct Delivery {
    ProgramWindow window;
    std::string what;
    bool operator==(const Delivery&) const = default;
  };

  void SetClipboardText(TextView text) override {
    clipboard = text;
    ++clipboardWrites;
  }
  bool OpenFile(TextView path) override { return Record(path); }
  bool OpenAddress(TextView address) override { return Record(address); }
  // The attempt is noted whatever the result, so a start that fails through startSucceeds still
  // appears in `started`.
  bool StartProgram(TextView path, std::span<const Text> arguments) override {
    started.push_back({Text(path), {arguments.begin(), arguments.end()}});
    return startSucceeds;
  }

  std::optional<ProgramWindow> FindProgramWindow(TextView windowClass) override {
    const auto window = windows.find(Text(windowClass));
    return window == windows.end() ? std::nullopt : std::optional(window->second);
  }
  bool IsLockHeld(TextView name) override { return std::ranges::count(locks, name) != 0; }
  void BringToFront(ProgramWindow window) override { deliveries.push_back({window, "front"}); }
  void PostToWindow(ProgramWindow window, uint32_t message, uint32_t first, uint32_t second) override {
    deliveries.push_back({window, "post " + std::to_string(message) + " " + std::to_string(first) + " " +
                                      std::to_string(second)});
  }
  // The delivery notes only the size of the data. The bytes go to sentData, where each send
  // replaces those of the one before.
  void SendToWindow(ProgramWindow window, uint32_t kind, ByteView data) override {
    deliveries.push_back({window, "send " + std::to_string(kind) + " " + std::to_string(data.size())});
    sentData.assign(data.begin(), data.end());
  }

  void HoldScreenOn(bool held) override { screenHolds.push_back(held); }
  void ResetIdleTimer() override { ++idleResets; }

  Text clipboard;
  int clipboardWrites = 0;
  std::vector<Text> opened;
  std::vector<Started> started;
  bool startSucceeds = true;
  std::map<Text, ProgramWindow> windows;  // by class
  std::vector<Text> locks;
  std::vector<Delivery> deliveries;
  Bytes sentData;
  std::vector<bool> screenHolds;
  int idleResets = 0;

 private:
  // Files and addresses share one list, and opening succeeds whatever the target.
  bool Record(TextView target) {
    opened.emplace_back(target);
    return true;
  }
};

}  // namespace folivo
