#include "platform/posix/file_faults.h"

#include <cerrno>
#include <mutex>
#include <optional>

namespace folivo {
namespace {

struct FileFault {
  std::mutex mutex;
  std::optional<FileStep> step;
  int successes = 0;
  bool fired = false;
};

FileFault& Fault() {
  static FileFault fault;
  return fault;
}

}  // namespace

bool Faulty(FileStep step) {
  FileFault& fault = Fault();
  const std::lock_guard lock(fault.mutex);
  if (fault.step != step) return false;
  if (fault.successes > 0) {
    --fault.successes;
    return false;
  }
  fault.fired = true;
  errno = step == FileStep::Create ? EACCES : EIO;
  return true;
}

void SetFileFault(FileStep step, int successes) {
  FileFault& fault = Fault();
  const std::lock_guard lock(fault.mutex);
  fault.step = step;
  fault.successes = successes;
  fault.fired = false;
}

void ClearFileFault() {
  FileFault& fault = Fault();
  const std::lock_guard lock(fault.mutex);
  fault.step.reset();
}

bool FileFaultFired() {
  FileFault& fault = Fault();
  const std::lock_guard lock(fault.mutex);
  return fault.fired;
}

}  // namespace folivo
