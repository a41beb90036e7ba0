// ActiveWindowKeeper: gives the program's window the activation back once a
// modal dialog or box that had it has gone and no window of the program is
// active. A window manager does this on a desktop; on a bare X server (Xvfb
// served over VNC) the focus would stay on the root window, and the editor
// draws frames only while its main window is active.
//
// One object, made after the QApplication, watches every window of the
// process through an application-wide event filter, so dialogs of plug-ins
// and of Qt (file dialogs, the about box) are kept alike. It remembers the
// last plain top-level window that was active; when a dialog that was active
// hides, it activates (queued, once the dialog is gone) the modal dialog
// still up, or else that window. A window that took the activation meanwhile
// keeps it, and a dialog that hides while another program has the focus
// changes nothing.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace HostQt {

class ActiveWindowKeeper : public QObject {
 public:
  ActiveWindowKeeper();
  ~ActiveWindowKeeper() override;
  ActiveWindowKeeper(const ActiveWindowKeeper&) = delete;
  ActiveWindowKeeper& operator=(const ActiveWindowKeeper&) = delete;

  // The window that gets the activation back when no modal dialog is left.
  QWidget* LastWindow() const { return last_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void GiveBack();

  QPointer<QWidget> last_;
  bool queued_ = false;
};

}  // namespace HostQt
