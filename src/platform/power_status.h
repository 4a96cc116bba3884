#pragma once

#include <filesystem>

namespace folivo {

// The machine's supply, as the status line shows it.
struct PowerStatus {
  bool onMains = true;
  int percent = 100;
  bool low = false;  // low, critical or of unknown charge
};

// From the kernel's power supply class. A machine without a battery is on mains and full.
[[nodiscard]] PowerStatus ReadPowerStatus(const std::filesystem::path& supplies = "/sys/class/power_supply");

}  // namespace folivo
