#pragma once

#include <optional>

#include <QObject>

#include "platform/desktop.h"

namespace folivo {

class QtDesktop final : public Desktop {
 public:
  ~QtDesktop() override;

  void SetClipboardText(TextView text) override;
  bool OpenFile(TextView path) override;
  bool OpenAddress(TextView address) override;
  bool StartProgram(TextView path, std::span<const Text> arguments) override;

  // No other program's windows or locks can be reached here.
  std::optional<ProgramWindow> FindProgramWindow(TextView) override { return std::nullopt; }
  bool IsLockHeld(TextView) override { return false; }
  void BringToFront(ProgramWindow) override {}
  void PostToWindow(ProgramWindow, uint32_t, uint32_t, uint32_t) override {}
  void SendToWindow(ProgramWindow, uint32_t, ByteView) override {}

  // By way of the session's screen saver service.
  void HoldScreenOn(bool held) override;
  void ResetIdleTimer() override;

 private:
  QObject answers_;  // ends the wait for an answer that comes too late
  bool held_ = false;
  std::optional<uint32_t> cookie_;  // of the inhibition that the service granted
};

}  // namespace folivo
