// Renders the program's window after a draw, a sort and a credit into a PNG file, for the
// README. The draws come from a fixed seed, so that the picture changes only when the window
// does.
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "seeded_indices.h"
#include "ui/application.h"
#include "ui/controls/bitmap_button.h"
#include "ui/controls/scroll_bar.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  QApplication application(argc, argv);
  PrepareApplication();
  SeededIndices indices(1958);
  TForm1 window(indices);
  ShowMainWindow(window);
  window.ValScB->setValue(24);
  window.ValueBtn->click();
  window.SortBtn->click();
  window.CarryBtn->click();
  if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "screenshot: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
