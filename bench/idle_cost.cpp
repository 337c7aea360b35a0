// The program's window, shown, after one draw, left alone: prints the processor time it uses
// over the idle span and how often its event loop woke.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "core/random_indices.h"
#include "ui/application.h"
#include "ui/controls/bitmap_button.h"
#include "ui/main_window.h"

namespace {

// Processor time of the whole process so far, in milliseconds: every thread's, also of the
// threads that have ended.
double CpuMilliseconds() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  PrepareApplication();
  RandomIndices indices;
  TForm1 form(indices);
  ShowMainWindow(form);
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  QTest::mouseClick(form.ValueBtn, Qt::LeftButton);
  QTest::qWait(500);  // lets the draw's repaint settle

  int wakeups = 0;
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                   [&] { ++wakeups; });
  const double before = CpuMilliseconds();
  double used = 0;
  QTimer::singleShot(seconds * 1000, &application, [&] {
    used = CpuMilliseconds() - before;
    QCoreApplication::quit();
  });
  QApplication::exec();
  // One wake-up is the timer that ends the span; the time is read as soon as it fires.
  std::printf("idle %d s after a draw: %.2f ms of processor time, %d event-loop wake-ups\n",
              seconds, used, wakeups);
  return 0;
}
