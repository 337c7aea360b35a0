// Time from the key a user presses for each of the four working buttons to the end of the
// window's repaint, over many whole estates of 100 values, two ways: until the window has
// repainted what the handler changed, as after any key, and until a forced repaint of the whole
// window has ended. The keys: Enter draws, Space on "Sortieren" sorts, Enter credits, Alt+W
// retries. The program starts as the real one does, with the desktop's scale factors taken the
// same way, on whatever platform QT_QPA_PLATFORM names. Prints the median and the 99th percentile
// per handler and way.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/random_indices.h"
#include "ui/application.h"
#include "ui/controls/bitmap_button.h"
#include "ui/controls/scroll_bar.h"
#include "ui/main_window.h"
#include "ui/screen_fit.h"

namespace {

double Percentile(std::vector<double> samples, double fraction) {
  std::sort(samples.begin(), samples.end());
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
  return samples[index];
}

// The measurement on the window the program made; returns the status to end with.
int Measure(TForm1& form, int estates) {
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  QTest::keyClick(form.ValScB, Qt::Key_End);
  struct Handler {
    const char* name;
    QWidget* pressedOn;  // null: the window's focused control
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<double> changedRepainted;  // the window repaints what the handler changed
    std::vector<double> wholeRepainted;    // the whole window repainted at once
  };
  std::vector<Handler> handlers{
      {"ValueBtnClick", nullptr, Qt::Key_Return, Qt::NoModifier, {}, {}},
      {"SortBtnClick", form.SortBtn, Qt::Key_Space, Qt::NoModifier, {}, {}},
      {"CarryBtnClick", nullptr, Qt::Key_Return, Qt::NoModifier, {}, {}},
      {"RetryBtnClick", nullptr, Qt::Key_W, Qt::AltModifier, {}, {}}};
  for (int estate = 0; estate < 2 * estates; ++estate) {
    const bool whole = estate % 2 == 1;
    for (Handler& handler : handlers) {
      const auto start = std::chrono::steady_clock::now();
      // The handler runs inside the key press.
      QWidget* target = handler.pressedOn != nullptr ? handler.pressedOn : form.focusWidget();
      QTest::keyClick(target, handler.key, handler.modifiers);
      if (whole) {
        form.repaint();
      } else {
        QCoreApplication::processEvents();
      }
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      (whole ? handler.wholeRepainted : handler.changedRepainted).push_back(took.count());
      if (whole) QCoreApplication::processEvents();
    }
  }
  if (form.EstateRecord().SortCount != 100) {
    std::fprintf(stderr, "handler_latency: the estates were not of 100 values\n");
    return 1;
  }

  std::printf(
      "%d estates of 100 values each way, at %.0f device pixels a pixel; milliseconds\n"
      "from the key until\n",
      estates, form.devicePixelRatioF());
  std::printf("%-14s %22s %22s\n", "", "what changed repainted", "whole window repainted");
  std::printf("%-14s %10s %11s %10s %11s\n", "handler", "median", "p99", "median", "p99");
  for (const Handler& handler : handlers) {
    std::printf("%-14s %10.3f %11.3f %10.3f %11.3f\n", handler.name,
                Percentile(handler.changedRepainted, 0.5),
                Percentile(handler.changedRepainted, 0.99), Percentile(handler.wholeRepainted, 0.5),
                Percentile(handler.wholeRepainted, 0.99));
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The program's own start: the desktop's scale factors taken the same way, the window made,
  // fitted and shown by the program's own code; the measurement runs in its event loop.
  const DesktopScale desktopScale = DesktopScale::UseWholeDevicePixels();
  QApplication application(argc, argv);
  const int estates = argc > 1 ? std::atoi(argv[1]) : 300;
  RandomIndices indices;
  int status = 1;
  QTimer::singleShot(0, [&] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* form = qobject_cast<TForm1*>(window)) status = Measure(*form, estates);
    }
    QApplication::exit(0);
  });
  const int ran = RunMainWindow(desktopScale, indices);
  return status != 0 ? status : ran;
}
