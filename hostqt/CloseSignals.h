// CloseSignals: SIGINT and SIGTERM as a request to close, delivered in the Qt
// loop. The handlers only write the signal's number to a pipe that stays open
// for the life of the process; the first number read calls `close`, later ones
// are dropped, so a second Ctrl-C during the close interrupts nothing. A
// signal the process started with ignored (a non-interactive shell runs its
// background jobs with SIGINT ignored) stays ignored.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace HostQt {

class CloseSignals : public QObject {
 public:
  // Installs the handlers. Without a pipe the signals keep their actions.
  explicit CloseSignals(std::function<void(int signal)> close, QObject* parent = nullptr);

 private:
  void Read();

  std::function<void(int)> close_;
  QSocketNotifier* notifier_ = nullptr;
  bool closing_ = false;
};

}  // namespace HostQt
