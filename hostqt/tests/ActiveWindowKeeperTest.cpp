#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

#include "hostqt/ActiveWindowKeeper.h"

namespace {

// Runs the dialog's modal loop; once the dialog is up and active (the
// platform activates a window it shows), `up` runs and should close it. A
// dialog still up long after is closed, so a regression fails instead of
// hanging.
void RunModal(QDialog& dialog, const std::function<void()>& up) {
  QTimer::singleShot(0, &dialog, [&] {
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }, 2000))
        << "the dialog takes the activation";
    up();
  });
  QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); });
  EXPECT_NE(dialog.exec(), -1) << "the dialog closed when asked";
}

bool BecomesActive(QWidget& w) {
  return QTest::qWaitFor([&] { return w.isActiveWindow(); }, 2000);
}

TEST(HostQt, ActiveWindowKeeperActivatesTheWindowBackAfterDialogs) {
  const HostQt::ActiveWindowKeeper keeper;
  QWidget main;
  main.show();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  {
    // A box answered: the window that was active before it.
    QDialog box(&main);
    RunModal(box, [&] { box.accept(); });
    EXPECT_TRUE(BecomesActive(main));
  }
  {
    // A box with no parent straight after another dialog (an error after a
    // file dialog): when both have gone, the window before the first.
    QDialog first;
    QDialog second;
    RunModal(first, [&] { first.accept(); });
    RunModal(second, [&] { second.accept(); });
    EXPECT_TRUE(BecomesActive(main));
    EXPECT_EQ(keeper.LastWindow(), &main);
  }
  {
    // A dialog over a dialog: the one still up, not the window below both.
    QDialog outer(&main);
    RunModal(outer, [&] {
      QDialog inner(&outer);
      RunModal(inner, [&] { inner.accept(); });
      EXPECT_TRUE(BecomesActive(outer));
      outer.accept();
    });
    EXPECT_TRUE(BecomesActive(main));
  }
  {
    // A dialog that lost the activation to another program before it went
    // leaves it there.
    QDialog box(&main);
    RunModal(box, [&] {
      QApplication::setActiveWindow(nullptr);
      box.accept();
    });
    QTest::qWait(100);
    EXPECT_EQ(QApplication::activeWindow(), nullptr);
  }
}

}  // namespace
