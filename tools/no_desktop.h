#pragma once

#include "platform/desktop.h"

namespace folivo {

// For tools that read books without a desktop around them.
class NoDesktop final : public Desktop {
 public:
  void SetClipboardText(TextView /*text*/) override {}
  bool OpenFile(TextView /*path*/) override { return false; }
  bool OpenAddress(TextView /*address*/) override { return false; }
  bool StartProgram(TextView /*path*/, std::span<const Text> /*arguments*/) override { return false; }
  std::optional<ProgramWindow> FindProgramWindow(TextView /*windowClass*/) override { return std::nullopt; }
  bool IsLockHeld(TextView /*name*/) override { return false; }
  void BringToFront(ProgramWindow /*window*/) override {}
  void PostToWindow(ProgramWindow /*window*/, uint32_t /*message*/, uint32_t /*first*/,
                    uint32_t /*second*/) override {}
  void SendToWindow(ProgramWindow /*window*/, uint32_t /*kind*/, ByteView /*data*/) override {}
  void HoldScreenOn(bool /*held*/) override {}
  void ResetIdleTimer() override {}
};

}  // namespace folivo
