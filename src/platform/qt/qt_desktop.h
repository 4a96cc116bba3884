#pragma once

#include "platform/desktop.h"

namespace folivo {

class QtDesktop final : public Desktop {
 public:
  void SetClipboardText(TextView text) override;
  bool OpenFile(TextView path) override;
  bool OpenAddress(TextView address) override;
};

}  // namespace folivo
