// The program's start-up, through the program's own code, ending once its window is painted.
#include <QApplication>

#include "core/random_indices.h"
#include "exit_after_first_paint.h"
#include "ui/application.h"
#include "ui/screen_fit.h"

int main(int argc, char* argv[]) {
  DoNotStartASessionBus();
  KeepGtkOffTheAccessibilityBus();
  const DesktopScale desktopScale = DesktopScale::UseWholeDevicePixels();
  QApplication application(argc, argv);
  ExitAfterFirstPaint exitAfterFirstPaint;
  application.installEventFilter(&exitAfterFirstPaint);
  RandomIndices fromTheClock;
  return RunMainWindow(desktopScale, fromTheClock);
}
