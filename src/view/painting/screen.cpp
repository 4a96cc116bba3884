/*
 * Shows frames in a window, at once or by a dissolve that copies the new frame bit by bit into a
 * copy of the old one. PrepareDissolve makes that copy, the next BlitWithEffect starts the passes
 * if size and format still match, and a timer drives the rest.
 */
#include "view/painting/screen.h"

#include <algorithm>
#include <array>

namespace folivo {
namespace {

constexpr int kPassMilliseconds = 50;

// Which of eight pixels a pass takes. Between them the three take each pixel once.
constexpr std::array<uint8_t, 3> kDissolveMask{0x86, 0x38, 0x41};
constexpr int kPassCount = kDissolveMask.size();

void CopyMasked(Frame& target, const Frame& source, int pass) {
  const int pixelSize = BytesPerPixel(source.Format());
  for (int y = 0; y < source.Height(); ++y) {
    for (int x = 0; x < source.Width(); ++x) {
      // The mask changes with the row, the group of eight pixels and the pass. 0x86 takes pixels
      // 0, 5 and 6 of its group.
      if (kDissolveMask[(y + pass + x / 8) % kPassCount] & (0x80 >> x % 8))
        std::copy_n(source.Address({x, y}), pixelSize, target.Address({x, y}));
    }
  }
}

}  // namespace

Screen::Screen(Window& window)
    : window_(window), passTimer_(window.Timers(), [this] { DissolveFurther(); }) {}

void Screen::PrepareDissolve() {
  // A mixture still there is kept, so a dissolve that is cut short goes on from what it had
  // reached.
  if (frame_ && !mixture_) mixture_ = std::make_shared<Frame>(*frame_);
  pass_ = 0;
}

void Screen::BlitWithEffect(std::shared_ptr<const Frame> frame, std::optional<Rect> changed) {
  frame_ = std::move(frame);
  if (mixture_ && pass_ == 0 && mixture_->GetSize() == frame_->GetSize() &&
      mixture_->Format() == frame_->Format()) {
    DissolveFurther();
    return;
  }
  passTimer_.Stop();
  mixture_.reset();
  window_.Present(frame_, changed);
}

void Screen::DissolveFurther() {
  // The last third needs no mask. After two masked passes the frame itself is shown, and as pass_
  // is no longer 0, BlitWithEffect drops the mixture.
  if (pass_ == kPassCount - 1) {
    BlitWithEffect(frame_);
    return;
  }
  CopyMasked(*mixture_, *frame_, pass_++);
  window_.Present(mixture_);
  passTimer_.StartOnce(kPassMilliseconds);
}

}  // namespace folivo
