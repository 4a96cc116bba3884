#pragma once

#include <functional>
#include <utility>

namespace folivo {

template <typename Signature>
class Slot;

// A call to a higher layer. Calling an empty slot does nothing and yields an empty result.
template <typename Result, typename... Arguments>
class Slot<Result(Arguments...)> {
 public:
  Slot& operator=(std::function<Result(Arguments...)> handler) {
    handler_ = std::move(handler);
    return *this;
  }

  Result operator()(Arguments... arguments) const {
    return handler_ ? handler_(std::forward<Arguments>(arguments)...) : Result();
  }
  explicit operator bool() const { return static_cast<bool>(handler_); }

 private:
  std::function<Result(Arguments...)> handler_;
};

}  // namespace folivo
