#pragma once

#include <deque>
#include <optional>

namespace folivo {

// The page starts that jumps have left, newest first. The entry that was last stepped to follows
// the page as it is turned.
class History {
 public:
  static constexpr size_t kCapacity = 64;

  void Follow(int pageStart) { positions_[index_] = pageStart; }

  void Push(int from, int to) {
    positions_.front() = from;
    positions_.push_front(to);
    if (positions_.size() > kCapacity) positions_.pop_back();
    index_ = 0;
  }

  [[nodiscard]] std::optional<int> Back() {
    if (index_ + 1 == positions_.size()) return std::nullopt;
    return positions_[++index_];
  }
  [[nodiscard]] std::optional<int> Forward() {
    if (index_ == 0) return std::nullopt;
    return positions_[--index_];
  }

 private:
  std::deque<int> positions_{0};
  size_t index_ = 0;
};

}  // namespace folivo
