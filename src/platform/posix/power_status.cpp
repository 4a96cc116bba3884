/*
 * Sums up the power supplies, each a folder of small attribute files, as one PowerStatus. The
 * first battery that is not a peripheral's gives the charge and the low state, while any mains or
 * USB supply that is online counts as mains. Without a battery the result is a default
 * PowerStatus.
 */
#include "platform/power_status.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace folivo {
namespace {

namespace fs = std::filesystem;

// The first line of one of a supply's attribute files; empty when there is none.
std::string Attribute(const fs::path& supply, const char* name) {
  std::ifstream file(supply / name);
  std::string line;
  std::getline(file, line);
  return line;
}

bool IsOnline(const fs::path& supply) { return Attribute(supply, "online") == "1"; }

std::optional<int> Capacity(const fs::path& supply) {
  const std::string text = Attribute(supply, "capacity");
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // An empty or unreadable attribute gives no value, which the caller must tell from a charge of
  // 0.
  if (error != std::errc{} || end == text.data()) return std::nullopt;
  return std::clamp(value, 0, 100);
}

}  // namespace

PowerStatus ReadPowerStatus(const fs::path& supplies) {
  bool mains = false, battery = false, charging = false, low = false;
  int percent = 100;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty listing instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(supplies, error)) {
    const fs::path& supply = entry.path();
    const std::string type = Attribute(supply, "type");
    if (type == "Battery") {
      // A peripheral's battery (a mouse, say) says nothing of the machine's own.
      if (Attribute(supply, "scope") == "Device" || battery) continue;
      battery = true;
      const std::string status = Attribute(supply, "status");
      charging = status == "Charging" || status == "Full";
      const auto capacity = Capacity(supply);
      const std::string level = Attribute(supply, "capacity_level");
      percent = capacity.value_or(0);
      // A battery whose charge cannot be read is reported as 0 percent and low, not as full.
      low = !capacity || level == "Low" || level == "Critical" || status == "Unknown";
    } else if (type == "Mains" || type == "USB") {
      mains = mains || IsOnline(supply);
    }
  }
  if (!battery) return {};
  // A charging or full battery implies outside power even if no supply says it is online.
  return {.onMains = mains || charging, .percent = percent, .low = low};
}

}  // namespace folivo
