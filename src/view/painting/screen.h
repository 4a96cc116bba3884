#pragma once

#include <memory>

#include "platform/frame.h"
#include "platform/window.h"

namespace folivo {

// Puts frames on the window: at once, or dissolving from the one before.
class Screen {
 public:
  explicit Screen(Window& window);

  // Has the next frame dissolve in. Call it before the frame now shown is drawn over.
  void PrepareDissolve();
  void BlitWithEffect(std::shared_ptr<const Frame> frame, std::optional<Rect> changed = {});

 private:
  void DissolveFurther();

  Window& window_;
  std::shared_ptr<const Frame> frame_;
  std::shared_ptr<Frame> mixture_;  // what a dissolve shows
  int pass_ = 0;
  Timer passTimer_;
};

}  // namespace folivo
