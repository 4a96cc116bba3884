/*
 * Passes pages between two threads through one slot for the job and one for the result, both
 * guarded by the mutex, while the job itself runs unlocked.
 */
#include "view/autoscroll/page_worker.h"

#include <utility>

namespace folivo {

PageWorker::~PageWorker() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void PageWorker::Order(Job job) {
  {
    const std::lock_guard lock(mutex_);
    job_ = std::move(job);
  }
  wake_.notify_one();
}

std::optional<PreparedPage> PageWorker::Take() {
  const std::lock_guard lock(mutex_);
  return std::exchange(ready_, std::nullopt);
}

void PageWorker::AutoscrollWorker() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || job_; });
    // This test comes before the job is taken, so an order not yet begun is dropped.
    if (stopping_) return;
    const Job job = std::exchange(job_, nullptr);
    lock.unlock();
    PreparedPage page = job();
    lock.lock();
    ready_ = std::move(page);
  }
}

}  // namespace folivo
