#pragma once

namespace folivo {

// Every message box has the buttons OK and Cancel; the kind chooses its caption and icon.
enum class MessageKind { Warning, Question };

}  // namespace folivo
