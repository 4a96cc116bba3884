#pragma once

#include "platform/keys.h"

class QKeyEvent;

namespace folivo {

// Key::None for a key that the device does not have.
[[nodiscard]] KeyPress TranslateKey(const QKeyEvent& event);

}  // namespace folivo
