#pragma once

#include <memory>
#include <optional>

#include "base/text.h"

namespace folivo {

// A library loaded at run time. Its functions may be called for as long as this object lives.
class SharedLibrary {
 public:
  // A library of the system, by its versioned name: "libarchive.so.13". It stays in memory until the
  // program ends, so only the first load takes time.
  [[nodiscard]] static std::optional<SharedLibrary> LoadInstalled(const char* name);

  // The library in exactly this file; no other folder is searched.
  [[nodiscard]] static std::optional<SharedLibrary> LoadFile(TextView path);

  // Null when the library has no such function.
  template <typename Function>
  [[nodiscard]] Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(Address(name));
  }

 private:
  struct Unloader {
    void operator()(void* library) const;
  };

  explicit SharedLibrary(void* library) : library_(library) {}

  [[nodiscard]] static std::optional<SharedLibrary> Load(const char* name, int flags);
  [[nodiscard]] void* Address(const char* name) const;

  std::unique_ptr<void, Unloader> library_;
};

}  // namespace folivo
