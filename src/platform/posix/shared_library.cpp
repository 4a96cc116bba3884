#include "platform/shared_library.h"

#include <dlfcn.h>

#include "platform/path.h"

namespace folivo {

std::optional<SharedLibrary> SharedLibrary::LoadInstalled(const char* name) {
  void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
  if (!library) return std::nullopt;
  return SharedLibrary(library);
}

std::optional<SharedLibrary> SharedLibrary::LoadFile(TextView path) {
  // The loader would look for a name without a folder along its search path.
  const std::string hostPath = HostPath(path);
  if (!hostPath.starts_with('/')) return std::nullopt;
  return LoadInstalled(hostPath.c_str());
}

void* SharedLibrary::Address(const char* name) const { return dlsym(library_.get(), name); }

void SharedLibrary::Unloader::operator()(void* library) const { dlclose(library); }

}  // namespace folivo
