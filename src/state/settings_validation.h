#pragma once

#include "state/settings_record.h"

namespace folivo {

// Each gives every field that is outside its range a safe value. Colours, text styles, bindings and
// most flag words have no range and are left as they are.
void ValidateSettings(SettingsRecord& settings);
void ValidateProfile(ProfileRecord& profile);

}  // namespace folivo
