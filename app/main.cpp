// Nachlasswaage: reads the command line, chooses where the draws come from, starts the
// application and runs its window until the window closes.
#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/command_line.h"
#include "core/random_indices.h"
#include "core/seeded_indices.h"
#include "ui/application.h"
#include "ui/screen_fit.h"
#ifdef Q_OS_WASM
#include "ui/web_page.h"
#endif

// A Unix desktop's start: Qt counts a web page's WebAssembly as Unix too.
#if defined(Q_OS_UNIX) && !defined(Q_OS_WASM)
#define UNIX_DESKTOP
#include <unistd.h>
#endif

namespace {

QtMessageHandler qtMessages = nullptr;

// Where a display is named but cannot be opened, Qt ends its start with a fatal message that
// tells the user to reinstall, and an abort that leaves a core dump. After Qt's own warnings,
// which name the display, the program says so in one line and ends with status 1 instead.
void EndAStartThatFails(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    if (qtMessages != nullptr) qtMessages(type, context, text);
    return;
  }
  std::fputs("nachlasswaage: die Anzeige ließ sich nicht öffnen\n", stderr);
  std::_Exit(1);
}

// A scale factor the desktop gives that the program leaves out, in one line.
void Refuse(const QString& factor, const QLocale& german) {
  const QString line =
      QStringLiteral("nachlasswaage: %1 bleibt unbeachtet: kein Maßstab von %2 bis %3\n")
          .arg(factor, german.toString(DesktopScale::kSmallestFactor),
               german.toString(DesktopScale::kLargestFactor));
  std::fputs(line.toUtf8().constData(), stderr);
}

#ifdef UNIX_DESKTOP
constexpr char kFontDpi[] = "QT_FONT_DPI";
constexpr char kOwnFontDpi[] = "96";
#endif

}  // namespace

int main(int argc, char* argv[]) {
  CommandLine commandLine;
  if (const auto reply = commandLine.Answer({argv, static_cast<std::size_t>(argc)})) {
    const int status = Say(*reply);
#ifdef Q_OS_WASM
    TellThePageTheProgramEnded(status);
#endif
    return status;
  }
  // What only a Unix desktop needs: a display named in the environment, and D-Bus and GTK kept
  // in check; and below, a text resolution from X resources that may be nonsense. Windows and a
  // web page have none of them.
#ifdef UNIX_DESKTOP
  if (const auto status = RefuseWithoutDisplay(commandLine)) return *status;
  DoNotStartASessionBus();
  KeepGtkOffTheAccessibilityBus();
#endif
  const DesktopScale desktopScale = DesktopScale::UseWholeDevicePixels();
  const QLocale german(QLocale::German);
  for (const QString& refused : desktopScale.Refused()) Refuse(refused, german);
  // Qt's options for Qt; QApplication keeps them, and takes out what it has read.
  std::vector<char*> qtArguments = commandLine.ForQt();
  int qtArgumentCount = static_cast<int>(qtArguments.size());
  qtArguments.push_back(nullptr);
  qtMessages = qInstallMessageHandler(EndAStartThatFails);
  QApplication application(qtArgumentCount, qtArguments.data());
  qInstallMessageHandler(qtMessages);
#ifdef UNIX_DESKTOP
  // The resolution a desktop gives is read by Qt alone, once, as it starts: the program starts
  // anew with one that Qt takes instead, unless it has already.
  if (const auto dpi = desktopScale.UnmeantDpi(); dpi && qgetenv(kFontDpi) != kOwnFontDpi) {
    const QString shown = QString::number(*dpi, 'f', 0);
    Refuse(qEnvironmentVariableIsSet(kFontDpi)
               ? QStringLiteral("%1=%2").arg(QString::fromLatin1(kFontDpi),
                                             qEnvironmentVariable(kFontDpi))
           : QGuiApplication::platformName() == u"xcb"
               ? QStringLiteral("Xft.dpi=%1").arg(shown)
               : QStringLiteral("die Schriftauflösung %1 dpi").arg(shown),
           german);
    qputenv(kFontDpi, kOwnFontDpi);
    execv(QCoreApplication::applicationFilePath().toLocal8Bit().constData(), argv);
    // Only where the program could not start anew: going on would show the window at the
    // resolution Qt has already taken.
    std::fputs("nachlasswaage: das Programm ließ sich nicht neu starten\n", stderr);
    return 1;
  }
#endif
  // The draws start from the clock, or from the seed the command line gives.
  RandomIndices fromTheClock;
  SeededIndices fromTheSeed(commandLine.Seed().value_or(0));
  IndexSource& indices = commandLine.Seed() ? static_cast<IndexSource&>(fromTheSeed) : fromTheClock;
  return RunMainWindow(desktopScale, indices);
}
