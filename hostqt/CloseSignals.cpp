#include "hostqt/CloseSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Never closed: a handler running late must not write into a file that took
// the number of a closed pipe.
int wake[2] = {-1, -1};

void OnSignal(int signal) {
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  // A full pipe drops the byte: one is already waiting.
  [[maybe_unused]] const ssize_t written = write(wake[1], &number, 1);
  errno = saved;
}

bool Ignored(int signal) {
  struct sigaction current {};
  return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

namespace HostQt {

CloseSignals::CloseSignals(std::function<void(int)> close, QObject* parent) : QObject(parent), close_(std::move(close)) {
  if (wake[0] < 0 && pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(wake[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // Interrupted reads and writes go on.
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGINT, SIGTERM})
    if (!Ignored(signal)) sigaction(signal, &action, nullptr);
}

void CloseSignals::Read() {
  unsigned char numbers[64];
  int first = 0;
  ssize_t got;
  while ((got = read(wake[0], numbers, sizeof numbers)) > 0)
    if (!first) first = numbers[0];
  if (!first || closing_) return;
  closing_ = true;
  close_(first);
}

}  // namespace HostQt
