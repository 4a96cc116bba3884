/*
 * Wraps the dynamic loader. Load does the work for the other two loaders, and a handle it gets is
 * owned by the object, whose Unloader closes it.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

#include "platform/path.h"

namespace folivo {

std::optional<SharedLibrary> SharedLibrary::Load(const char* name, int flags) {
  // RTLD_NOW makes a library with unresolved functions fail here instead of at a later call.
  void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL | flags);
  if (!library) return std::nullopt;
  return SharedLibrary(library);
}

std::optional<SharedLibrary> SharedLibrary::LoadInstalled(const char* name) {
  // RTLD_NODELETE keeps the library mapped after dlclose.
  return Load(name, RTLD_NODELETE);
}

std::optional<SharedLibrary> SharedLibrary::LoadFile(TextView path) {
  // The loader would look for a name without a folder along its search path.
  const std::string hostPath = HostPath(path);
  if (!hostPath.starts_with('/')) return std::nullopt;
  return Load(hostPath.c_str(), 0);
}

void* SharedLibrary::Address(const char* name) const { return dlsym(library_.get(), name); }

void SharedLibrary::Unloader::operator()(void* library) const { dlclose(library); }

}  // namespace folivo
