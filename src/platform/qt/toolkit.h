#pragma once

#include <functional>
#include <memory>

#include "platform/device.h"
#include "platform/file.h"

namespace folivo {

// The real window, timers and desktop, for a program that includes no toolkit header itself.
class Toolkit {
 public:
  // Without a display the process ends here, with one line on stderr and status 1.
  Toolkit(const DeviceModel& model, Registry& registry);
  ~Toolkit();

  [[nodiscard]] Window& GetWindow();
  [[nodiscard]] Desktop& GetDesktop();

  // Calls the handler from the event loop whenever there is something to read.
  void Watch(const Descriptor& descriptor, std::function<void()> handler);
  // Handles events until the window is closed.
  void Run();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace folivo
