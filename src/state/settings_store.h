#pragma once

#include <optional>

#include "base/text.h"
#include "state/settings_defaults.h"
#include "state/settings_record.h"

namespace folivo {

// Keeps the settings in their file. Failures are silent: the defaults stay, or the next save tries
// again.
class SettingsStore {
 public:
  // Writes the defaults into the record, which must outlive the store.
  SettingsStore(SettingsRecord& settings, TextView dataFolder, TextView exeName,
                const DeviceDefaults& device = {});

  // Reads the file when it fits exactly, then validates the record.
  void Load();

  // Touches no file unless the record differs from what was last read or written, nor one that was
  // there but could not be read.
  void Save();

 private:
  SettingsRecord& settings_;
  Text path_;
  std::optional<SettingsRecord> saved_;
  bool replaceable_ = true;
};

}  // namespace folivo
