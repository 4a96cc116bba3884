#include "platform/end_signals.h"

#include <sys/eventfd.h>

#include <cerrno>
#include <csignal>

namespace folivo {
namespace {

// Never closed: a signal may come until the process is gone.
const Descriptor& SignalEvent() {
  static const Descriptor& event = *new Descriptor(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
  return event;
}

void NoteSignal(int) {
  const int interrupted = errno;
  eventfd_write(SignalEvent().Number(), 1);
  errno = interrupted;
}

}  // namespace

const Descriptor& CatchEndSignals() {
  if (SignalEvent()) {
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) sigaction(number, &action, nullptr);
  }
  return SignalEvent();
}

}  // namespace folivo
