#include "ui/application.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QTranslator>
#include <filesystem>

#include "ui/classic_style.h"
#include "ui/controls/accessibility.h"
#include "ui/controls/button_keys.h"
#include "ui/controls/png_icon.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/screen_fit.h"

void DoNotStartASessionBus() {
  if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return;
  // A session without an address keeps its bus here, where D-Bus looks on its own.
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  const auto sessionBus = std::filesystem::path(runtime.toStdString()) / "bus";
  std::error_code unreadable;
  if (!runtime.isEmpty() && std::filesystem::is_socket(sessionBus, unreadable)) return;
  // An address where no bus can ever answer.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null");
}

void KeepGtkOffTheAccessibilityBus() { qputenv("NO_AT_BRIDGE", "1"); }

void PrepareApplication() {
  // The window places every control by the pixel, so it keeps one style on every desktop: the
  // classic Windows look it was drawn for, which also paints with lines and plain fills only.
  // Its colours stay the desktop's: the window takes them, and follows when they change.
  QApplication::setStyle(new ClassicStyle);
  // The layout is fixed by the pixel and German reads left to right: Qt's -reverse, or a
  // right-to-left language, would mirror the grids' columns under their unmirrored headings.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  InstallControlAccessibility();
  InstallButtonKeys();
  // The window's font is the program's: an edit lays out its text with the application's font
  // before it takes its own, which would load one more font for nothing.
  QApplication::setFont(FontOf(kWindowFont));
  // The installed icon for the title bar and task bar, where 48 pixels serve; a dock that shows it
  // larger takes the installed one through the desktop entry, which the window is matched to.
  QApplication::setWindowIcon(PngIcon(QStringLiteral(":/icons/nachlasswaage-48.png")));
  QGuiApplication::setDesktopFileName(QStringLiteral("nachlasswaage"));
  // Whatever Qt itself shows or tells a screen reader is German, as every text of the window is,
  // whatever the user's language; Qt keeps its translations where it says, where the desktop
  // has installed them.
  auto* german = new QTranslator(qApp);
  if (german->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(german);
  } else {
    delete german;
  }
}

void ShowMainWindow(TForm1& window) {
  window.show();
  window.activateWindow();
}

int RunMainWindow(const DesktopScale& desktopScale, IndexSource& indices) {
  PrepareApplication();
  const QScreen& screen = *QGuiApplication::primaryScreen();
  const QRect available = screen.availableGeometry();
  TForm1 Form1(indices,
               FittingLayoutScale(TForm1::kClientSize, kWindowFont.pixelHeight, available.size(),
                                  screen.devicePixelRatio(), desktopScale.On(screen)));
  const QRect place =
      PlaceOnScreen(TForm1::kPosition, Form1.size(), available,
                    Form1.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &Form1));
  Form1.move(place.topLeft());
  Form1.resize(place.size());
  ShowMainWindow(Form1);
  return QApplication::exec();
}
