#pragma once

#include <vector>

#include "platform/desktop.h"

namespace folivo {

// Records what the reader asked of the desktop.
class FakeDesktop final : public Desktop {
 public:
  void SetClipboardText(TextView text) override { clipboard = text; }
  bool OpenFile(TextView path) override { return Record(path); }
  bool OpenAddress(TextView address) override { return Record(address); }

  Text clipboard;
  std::vector<Text> opened;

 private:
  bool Record(TextView target) {
    opened.emplace_back(target);
    return true;
  }
};

}  // namespace folivo
