// Time from a real click on each of the four working buttons to the end of the window's
// repaint, over many whole estates of 100 values, two ways: until the window has repainted what
// the handler changed, as after any click, and until a forced repaint of the whole window has
// ended. Prints the median and the 99th percentile per handler and way.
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
    std::vector<double> changedRepainted;  // the window repaints what the handler changed
    std::vector<double> wholeRepainted;    // the whole window repainted at once
  };
  std::vector<Handler> handlers{{"ValueBtnClick", form.ValueBtn, {}, {}},
                                {"SortBtnClick", form.SortBtn, {}, {}},
                                {"CarryBtnClick", form.CarryBtn, {}, {}},
                                {"RetryBtnClick", form.RetryBtn, {}, {}}};
  for (int estate = 0; estate < 2 * estates; ++estate) {
    const bool whole = estate % 2 == 1;
    for (Handler& handler : handlers) {
      const auto start = std::chrono::steady_clock::now();
      // The handler runs inside the click.
      QTest::mouseClick(handler.button, Qt::LeftButton);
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

  std::printf("%d estates of 100 values each way; milliseconds from the click until\n", estates);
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
