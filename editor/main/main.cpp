// The editor program: the application object, then Qt, then the start-up
// steps and the event loop. SIGINT and SIGTERM close the main window, as its
// close button would, so the settings and the log are written to the end.
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <vector>

#include "editor/app/CTireloApp.h"
#include "editor/frame/CMainFrame.h"
#include "hostqt/CloseSignals.h"
#include "hostqt/LocaleGuard.h"
#include "hostqt/LogViewQt.h"
#include "hostqt/MessageBoxQt.h"
#include "hostqt/Sjis.h"

namespace {

// A menu or modal box in the way is cancelled first, as Escape would; the
// main window closes once none is left.
void CloseMainWindow(CTireloApp& app) {
  QWidget* blocking = QApplication::activePopupWidget();
  if (!blocking) blocking = QApplication::activeModalWidget();
  if (blocking) {
    if (auto* dialog = qobject_cast<QDialog*>(blocking)) dialog->reject();
    else blocking->close();
    QTimer::singleShot(10, &app, [&app] { CloseMainWindow(app); });
    return;
  }
  if (app.started) app.mainFrame->close();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  // Files are read and written in the C locale, whatever Qt took from the environment.
  HostQt::RestoreNumericLocale();
  HostQt::InstallMessageBox();
  HostQt::InstallLogView();
  QApplication::setQuitOnLastWindowClosed(false);
  CTireloApp app;
  // A signal during start-up cancels its boxes and closes the window once it is up.
  bool signalled = false;
  HostQt::CloseSignals closeSignals([&](int) {
    signalled = true;
    CloseMainWindow(app);
  });
  std::vector<Frx::Pstring> files;
  const QStringList arguments = QCoreApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i)
    files.emplace_back(HostQt::ToSjis(arguments[i]).constData());
  if (!app.InitInstance(files)) return 0;
  if (signalled) QTimer::singleShot(0, &app, [&app] { CloseMainWindow(app); });
  return QApplication::exec();
}
