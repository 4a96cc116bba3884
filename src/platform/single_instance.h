#pragma once

#include <optional>
#include <string>

#include "base/text.h"
#include "platform/file.h"

namespace folivo {

// What a new start asks of the running instance.
enum class InstanceRequest : char { ComeToFront = 'F', QuitForNewInstance = 'Q' };

// Being the one instance of a name. A lock file says who that is, and goes with its process however
// that ends; a socket beside it takes the requests of later starts.
class SingleInstance {
 public:
  // Where the folder cannot be used, every start is an instance of its own.
  SingleInstance(TextView folder, TextView name);
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;
  ~SingleInstance();

  // Makes this the running instance, first asking any other what the request says. False when the
  // other stays and comes to the front. One that is to quit is waited for until it has stored its
  // state and is gone, or until the patience runs out.
  [[nodiscard]] bool Claim(InstanceRequest request, int patienceMilliseconds);

  // Readable when a request is waiting.
  [[nodiscard]] const Descriptor& Requests() const { return listener_; }
  [[nodiscard]] std::optional<InstanceRequest> TakeRequest();

 private:
  [[nodiscard]] bool Ask(InstanceRequest request, int patienceMilliseconds) const;
  void Listen();

  Descriptor folder_;
  Descriptor lock_;
  Descriptor listener_;
  std::string socketPath_;
};

}  // namespace folivo
