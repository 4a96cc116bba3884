/*
 * Makes one kind of file step fail after a given number of successes, through a file hook that
 * counts the matching operations down and notes when it has refused one.
 */
#include <atomic>
#include <memory>

#include "platform/file.h"

namespace folivo {
namespace {

constexpr FileOperation OperationOf(FileStep step) {
  switch (step) {
    case FileStep::Read:
      return FileOperation::Read;
    case FileStep::Create:
      return FileOperation::CreateTemporary;
    case FileStep::Write:
      return FileOperation::Write;
    case FileStep::Flush:
      return FileOperation::Flush;
    case FileStep::Rename:
      return FileOperation::Rename;
  }
  return FileOperation::Read;
}

std::atomic<bool> fired = false;

}  // namespace

void SetFileFault(FileStep step, int successes) {
  fired = false;
  auto left = std::make_shared<std::atomic<int>>(successes);
  SetFileHook([operation = OperationOf(step), left](const FileCall& call) {
    // With 2 successes the counter yields 2 and 1, then 0: the third call fails, and so do those
    // after it.
    if (call.operation != operation || left->fetch_sub(1) > 0) return true;
    fired = true;
    return false;
  });
}

void ClearFileFault() { SetFileHook({}); }

bool FileFaultFired() { return fired; }

}  // namespace folivo
