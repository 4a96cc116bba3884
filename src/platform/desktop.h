#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "base/bytes.h"
#include "base/text.h"

namespace folivo {

// A window of another program, as the desktop names it.
using ProgramWindow = uint64_t;

// What the reader asks of the desktop around it.
class Desktop {
 public:
  virtual ~Desktop() = default;

  virtual void SetClipboardText(TextView text) = 0;

  // Hand a file, or an address such as https://..., to the desktop's opener. No shell is involved.
  virtual bool OpenFile(TextView path) = 0;
  virtual bool OpenAddress(TextView address) = 0;
  // Starts the program with exactly these arguments, for no shell sees them, and does not wait for it.
  virtual bool StartProgram(TextView path, std::span<const Text> arguments) = 0;

  // Other programs' windows, by their class, and the locks that they hold by name. A desktop that
  // has none finds none.
  [[nodiscard]] virtual std::optional<ProgramWindow> FindProgramWindow(TextView windowClass) = 0;
  [[nodiscard]] virtual bool IsLockHeld(TextView name) = 0;
  virtual void BringToFront(ProgramWindow window) = 0;
  // A message that the program is not answered by, and a record of data that it reads before the
  // call returns.
  virtual void PostToWindow(ProgramWindow window, uint32_t message, uint32_t first, uint32_t second) = 0;
  virtual void SendToWindow(ProgramWindow window, uint32_t kind, ByteView data) = 0;

  // While held, the screen stays on and no screen saver starts. Nothing waits for an answer, and
  // without a session bus nothing happens.
  virtual void HoldScreenOn(bool held) = 0;
  // As if the user had just done something.
  virtual void ResetIdleTimer() = 0;
};

}  // namespace folivo
