#pragma once

#include "base/text.h"

namespace folivo {

// What the reader asks of the desktop around it.
class Desktop {
 public:
  virtual ~Desktop() = default;

  virtual void SetClipboardText(TextView text) = 0;

  // Hand a file, or an address such as https://..., to the desktop's opener. No shell is involved.
  virtual bool OpenFile(TextView path) = 0;
  virtual bool OpenAddress(TextView address) = 0;
};

}  // namespace folivo
