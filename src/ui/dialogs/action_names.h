#pragma once

#include <vector>

#include "state/key_binding.h"
#include "ui/dialog.h"

namespace folivo {

// The actions that a key, a tap or a stroke can be bound to, in the order in which the binding dialogs
// offer them.
struct ActionChoice {
  Items names;
  std::vector<ActionCode> codes;

  // The item of the action; 0 when it is not offered.
  [[nodiscard]] int ItemOf(ActionCode action) const;
};
[[nodiscard]] const ActionChoice& ActionNames();

}  // namespace folivo
