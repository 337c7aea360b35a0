// The floor for start-up: a bare Qt window of the program's client size with one push button,
// ending once it is painted.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "exit_after_first_paint.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  ExitAfterFirstPaint exitAfterFirstPaint;
  application.installEventFilter(&exitAfterFirstPaint);
  QWidget window;
  window.resize(1417, 487);
  QPushButton button(QStringLiteral("OK"), &window);
  button.move(16, 16);
  window.show();
  return QApplication::exec();
}
