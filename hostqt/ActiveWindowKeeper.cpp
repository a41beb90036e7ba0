#include "hostqt/ActiveWindowKeeper.h"

#include <QApplication>
#include <QEvent>

namespace HostQt {

namespace {

bool IsDialog(const QWidget* w) { return w->isModal() || w->windowType() == Qt::Dialog; }

}  // namespace

ActiveWindowKeeper::ActiveWindowKeeper() { qApp->installEventFilter(this); }

ActiveWindowKeeper::~ActiveWindowKeeper() {
  if (qApp) qApp->removeEventFilter(this);
}

bool ActiveWindowKeeper::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type != QEvent::WindowActivate && type != QEvent::WindowDeactivate) || !watched->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(watched);
  if (!w->isWindow()) return false;
  if (type == QEvent::WindowActivate) {
    if (w->windowType() == Qt::Window) last_ = w;
  } else if (IsDialog(w) && w->isHidden() && !queued_) {
    // Qt takes the activation from a window it hides, before the window
    // hears of its hiding; one that loses it to another program stays up.
    // Looked at once the dialog's modal loop has ended and whatever comes
    // next (another box, say) is up.
    queued_ = true;
    QMetaObject::invokeMethod(this, &ActiveWindowKeeper::GiveBack, Qt::QueuedConnection);
  }
  return false;
}

void ActiveWindowKeeper::GiveBack() {
  queued_ = false;
  const QWidget* active = QApplication::activeWindow();
  if ((active && active->isVisible()) || QApplication::activePopupWidget()) return;
  QWidget* window = QApplication::activeModalWidget();
  if (!window) window = last_;
  if (window && window->isVisible() && !window->isMinimized()) window->activateWindow();
}

}  // namespace HostQt
