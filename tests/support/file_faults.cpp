/*
 * Hooks into the file operations while a FileFaults lives: each call is noted, counted and then
 * let through or refused. One mutex guards the counts and notes, which the hook changes and the
 * test reads.
 */
#include "support/file_faults.h"

#include <algorithm>

namespace folivo {

FileFaults::FileFaults(std::optional<int> nth, Repeat repeat) : nth_(nth), repeat_(repeat) {
  SetFileHook([this](const FileCall& call) { return Allow(call); });
}

// The hook holds `this`, so it must be gone before the members are.
FileFaults::~FileFaults() { SetFileHook({}); }

int FileFaults::Count() const {
  const std::scoped_lock lock(mutex_);
  return count_;
}

bool FileFaults::Failed() const {
  const std::scoped_lock lock(mutex_);
  return failed_;
}

std::set<std::string> FileFaults::MeantFor(const std::string& hostPath) const {
  const std::scoped_lock lock(mutex_);
  const auto found = meant_.find(hostPath);
  return found == meant_.end() ? std::set<std::string>() : found->second;
}

bool FileFaults::Allow(const FileCall& call) {
  const std::scoped_lock lock(mutex_);
  // Noted before the call is judged, so a write that is made to fail still counts as meant.
  if (call.operation == FileOperation::Write) {
    std::string& file = written_[std::string(call.path)];
    const auto end = static_cast<size_t>(call.position) + call.bytes.size();
    if (file.size() < end) file.resize(end);
    std::ranges::copy(AsChars(call.bytes), file.begin() + call.position);
  }
  if (call.operation == FileOperation::Rename)
    meant_[std::string(call.target)].insert(written_[std::string(call.path)]);

  ++count_;
  // Calls count from 1: with nth 3, Once fails the third alone, Onward the third and those after
  // it.
  const bool fails = nth_ && (repeat_ == Onward ? count_ >= *nth_ : count_ == *nth_);
  failed_ = failed_ || fails;
  return !fails;
}

}  // namespace folivo
