#pragma once

namespace folivo {

// While this lives, C libraries called on this thread take multi-byte text to be UTF-8, whatever
// the user's locale is.
class ScopedUtf8Locale {
 public:
  ScopedUtf8Locale();
  ScopedUtf8Locale(const ScopedUtf8Locale&) = delete;
  ScopedUtf8Locale& operator=(const ScopedUtf8Locale&) = delete;
  ~ScopedUtf8Locale();

 private:
  void* previous_;
};

}  // namespace folivo
