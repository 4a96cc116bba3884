#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "view/painting/page_renderer.h"

namespace folivo {

struct PreparedPage {
  LaidOutPage page;
  PageImage image;
  bool isLast = false;
};

// The thread that lays out and draws the next page while the interface thread reveals one. It does
// one job at a time; the destructor waits for the job in hand.
class PageWorker {
 public:
  using Job = std::function<PreparedPage()>;

  PageWorker() = default;
  ~PageWorker();

  void Order(Job job);
  // Never waits: nothing, until the page is ready.
  [[nodiscard]] std::optional<PreparedPage> Take();

 private:
  void AutoscrollWorker();

  std::mutex mutex_;
  std::condition_variable wake_;
  Job job_;
  std::optional<PreparedPage> ready_;
  bool stopping_ = false;
  std::thread thread_{[this] { AutoscrollWorker(); }};
};

}  // namespace folivo
