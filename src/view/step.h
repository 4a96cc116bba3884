#pragma once

namespace folivo {

// Which way a command moves.
enum class Step { Back = -1, On = 1 };

}  // namespace folivo
