// Nachlasswaage: starts the application and runs its window until the window closes.
#include <QApplication>

#include "ui/application.h"

int main(int argc, char* argv[]) {
  DoNotStartASessionBus();
  QApplication application(argc, argv);
  return RunMainWindow();
}
