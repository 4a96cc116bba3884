#include "state/settings_store.h"

#include "state/record_file.h"
#include "state/settings_validation.h"

namespace folivo {
namespace {

constexpr std::string_view kMagic = "fovsave2";

}  // namespace

SettingsStore::SettingsStore(SettingsRecord& settings, TextView dataFolder, TextView exeName,
                             const DeviceDefaults& device)
    : settings_(settings), path_(Text(dataFolder) + u"conff25_" + Text(exeName) + u".ini") {
  settings_ = DefaultSettings(device);
}

void SettingsStore::Load() {
  auto file = ReadRecordFile<SettingsRecord>(path_, kMagic);
  saved_ = file.record;
  replaceable_ = file.replaceable;
  if (saved_) settings_ = *saved_;
  ValidateSettings(settings_);
}

void SettingsStore::Save() {
  if (replaceable_ && saved_ != settings_ && WriteRecordFile(path_, kMagic, settings_)) saved_ = settings_;
}

}  // namespace folivo
