// Nachlasswaage: reads the command line, starts the application and runs its window until the
// window closes.
#include <QApplication>

#include "app/command_line.h"
#include "ui/application.h"
#include "ui/screen_fit.h"

int main(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  CommandLine commandLine;
  if (const auto status = commandLine.AnswerBeforeStart(arguments)) return *status;

  DoNotStartASessionBus();
  KeepGtkOffTheAccessibilityBus();
  const DesktopScale desktopScale = DesktopScale::UseWholeDevicePixels();
  QApplication application(argc, argv);
  if (const auto status = commandLine.CheckAfterStart(QCoreApplication::arguments())) {
    return *status;
  }
  return RunMainWindow(desktopScale, commandLine.Seed());
}
