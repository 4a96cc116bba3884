#pragma once

#include "platform/desktop.h"

namespace folivo {

// For tools that read books without a desktop around them.
class NoDesktop final : public Desktop {
 public:
  void SetClipboardText(TextView /*text*/) override {}
  bool OpenFile(TextView /*path*/) override { return false; }
  bool OpenAddress(TextView /*address*/) override { return false; }
};

}  // namespace folivo
