/*
 * Keeps one running instance for a folder and name by means of a file lock, and passes requests to
 * its holder through a socket beside the lock file. Claim tries the lock and, while another
 * process has it, sends a one-byte request with Ask; the holder answers from TakeRequest by
 * sending the byte back. The lock alone decides who holds the claim, so a failure to listen does
 * not undo it.
 */
#include "platform/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>

#include "platform/clock.h"
#include "platform/path.h"

namespace folivo {
namespace {

constexpr size_t kMaxNameBytes = 64;
constexpr int kRetryMilliseconds = 5;
constexpr int kRequestMilliseconds = 200;

struct SocketAddress : sockaddr_un {
  explicit SocketAddress(const std::string& path) : sockaddr_un{AF_UNIX, {}} {
    // The base is zeroed and the copy stops a byte short of the end, so the path stays terminated.
    path.copy(sun_path, sizeof sun_path - 1);
  }
  [[nodiscard]] const sockaddr* Generic() const { return reinterpret_cast<const sockaddr*>(this); }
};

// Non-blocking, so that connecting to a busy holder, or accepting when nobody waits, returns at
// once.
Descriptor NewSocket() { return Descriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)); }

// MSG_NOSIGNAL turns a peer that has gone into a failed send; otherwise SIGPIPE could end the
// process.
bool SendByte(const Descriptor& peer, char byte) { return send(peer.Number(), &byte, 1, MSG_NOSIGNAL) == 1; }

std::optional<char> ReceiveByte(const Descriptor& peer, int milliseconds) {
  pollfd readable{peer.Number(), POLLIN, 0};
  char byte = 0;
  // The poll bounds the wait. A peer that closes also wakes it, but then recv returns 0 and there
  // is no byte.
  if (poll(&readable, 1, milliseconds) != 1 || recv(peer.Number(), &byte, 1, 0) != 1) return std::nullopt;
  return byte;
}

bool IsSameUser(const Descriptor& peer) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  return getsockopt(peer.Number(), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
         credentials.uid == geteuid();
}

}  // namespace

SingleInstance::SingleInstance(TextView folder, TextView name)
    : folder_(open(HostPath(folder).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {
  if (!folder_) return;
  // A socket's address is short, and the folder's own path may not fit in it.
  const std::string stem =
      "/proc/self/fd/" + std::to_string(folder_.Number()) + "/" + HostPath(name).substr(0, kMaxNameBytes);
  // The path leads through the folder's descriptor, so it works only while folder_ is open in this
  // process.
  socketPath_ = stem + ".socket";
  lock_ = Descriptor(
      open((stem + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR));
}

SingleInstance::~SingleInstance() {
  // A start that was turned away has no listener and must leave the holder's socket alone. This
  // runs before the members are destroyed, so folder_ still backs the path.
  if (listener_) unlink(socketPath_.c_str());
}

bool SingleInstance::Claim(InstanceRequest request, int patienceMilliseconds) {
  if (!lock_) return true;
  Clock& clock = SystemClock();
  const Tick start = clock.Now();

  // The holder may be starting or ending, and another start may get in first: so ask again each time.
  while (flock(lock_.Number(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) return true;
    const int patience = patienceMilliseconds - static_cast<int>(clock.Now() - start);
    // Once patience runs out, a start that asked the holder to quit goes ahead without the lock,
    // and one that asked it to come forward gives way.
    if (patience <= 0) return request == InstanceRequest::QuitForNewInstance;
    // An answer to ComeToFront ends this start. After an answer to the other request the loop goes
    // on, since the holder still has to release the lock.
    if (Ask(request, patience) && request == InstanceRequest::ComeToFront) return false;
    clock.Sleep(kRetryMilliseconds);
  }
  Listen();
  return true;
}

bool SingleInstance::Ask(InstanceRequest request, int patienceMilliseconds) const {
  const Descriptor peer = NewSocket();
  const SocketAddress address(socketPath_);
  return connect(peer.Number(), address.Generic(), sizeof address) == 0 &&
         SendByte(peer, static_cast<char>(request)) && ReceiveByte(peer, patienceMilliseconds);
}

void SingleInstance::Listen() {
  unlink(socketPath_.c_str());  // left by a crash
  Descriptor listener = NewSocket();
  const SocketAddress address(socketPath_);
  if (bind(listener.Number(), address.Generic(), sizeof address) == 0 &&
      chmod(socketPath_.c_str(), S_IRUSR | S_IWUSR) == 0 && listen(listener.Number(), SOMAXCONN) == 0) {
    // Kept only once every step has succeeded, because the destructor takes a set listener as
    // leave to remove the socket.
    listener_ = std::move(listener);
  }
}

std::optional<InstanceRequest> SingleInstance::TakeRequest() {
  const Descriptor peer(accept4(listener_.Number(), nullptr, nullptr, SOCK_CLOEXEC));
  if (!peer || !IsSameUser(peer)) return std::nullopt;

  const auto request = static_cast<InstanceRequest>(ReceiveByte(peer, kRequestMilliseconds).value_or(0));
  if (request != InstanceRequest::ComeToFront && request != InstanceRequest::QuitForNewInstance) {
    return std::nullopt;
  }
  // The answer goes out before the caller acts on the request, so it means received, not done.
  SendByte(peer, static_cast<char>(request));
  return request;
}

}  // namespace folivo
