// Time from a real click on each of the four working buttons to the end of the window's
// repaint, over many whole estates of 100 values; prints the median and 99th percentile per
// handler.
#include <QApplication>
#include <QTest>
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

namespace {

double Percentile(std::vector<double> samples, double fraction) {
  std::ranges::sort(samples);
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
  return samples[index];
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const int estates = argc > 1 ? std::atoi(argv[1]) : 300;
  PrepareApplication();
  RandomIndices indices;
  TForm1 form(indices);
  ShowMainWindow(form);
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  QTest::keyClick(form.ValScB, Qt::Key_End);

  struct Handler {
    const char* name;
    BitmapButton* button;
    std::vector<double> milliseconds;
  };
  std::vector<Handler> handlers{{"ValueBtnClick", form.ValueBtn, {}},
                                {"SortBtnClick", form.SortBtn, {}},
                                {"CarryBtnClick", form.CarryBtn, {}},
                                {"RetryBtnClick", form.RetryBtn, {}}};
  for (int estate = 0; estate < estates; ++estate) {
    for (Handler& handler : handlers) {
      const auto start = std::chrono::steady_clock::now();
      QTest::mouseClick(handler.button, Qt::LeftButton);
      // The handler ran inside the click; the window repaints what it changed.
      QCoreApplication::processEvents();
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      handler.milliseconds.push_back(took.count());
    }
  }
  if (form.EstateRecord().SortCount != 100) {
    std::fprintf(stderr, "handler_latency: the estates were not of 100 values\n");
    return 1;
  }

  std::printf("%-14s %10s %10s   (%d estates of 100 values, click to repainted window)\n",
              "handler", "median ms", "p99 ms", estates);
  for (const Handler& handler : handlers) {
    std::printf("%-14s %10.3f %10.3f\n", handler.name, Percentile(handler.milliseconds, 0.5),
                Percentile(handler.milliseconds, 0.99));
  }
  return 0;
}
