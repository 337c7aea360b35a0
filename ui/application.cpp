#include "ui/application.h"

#include <QApplication>
#include <QFont>
#include <filesystem>

#include "core/random_indices.h"
#include "core/seeded_indices.h"
#include "ui/classic_style.h"
#include "ui/controls/accessibility.h"
#include "ui/controls/png_icon.h"
#include "ui/fonts.h"
#include "ui/main_window.h"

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

void PrepareApplication() {
  // The window places every control by the pixel, so it keeps one style on every desktop: the
  // classic Windows look it was drawn for, which also paints with lines and plain fills only.
  QApplication::setStyle(new ClassicStyle);
  // The layout is fixed by the pixel and German reads left to right: Qt's -reverse, or a
  // right-to-left language, would mirror the grids' columns under their unmirrored headings.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  InstallControlAccessibility();
  // The window's font is the program's: an edit lays out its text with the application's font
  // before it takes its own, which would load one more font for nothing.
  QApplication::setFont(FontOf(kWindowFont));
  // The installed icon for the title bar and task bar, where 48 pixels serve; a dock that shows it
  // larger takes the installed one through the desktop entry, which the window is matched to.
  QApplication::setWindowIcon(PngIcon(QStringLiteral(":/icons/nachlasswaage-48.png")));
  QGuiApplication::setDesktopFileName(QStringLiteral("nachlasswaage"));
}

void ShowMainWindow(TForm1& window) {
  window.show();
  window.activateWindow();
}

int RunMainWindow(std::optional<std::uint32_t> seed) {
  PrepareApplication();
  RandomIndices fromTheClock;
  SeededIndices fromTheSeed(seed.value_or(0));
  IndexSource& indices = seed ? static_cast<IndexSource&>(fromTheSeed) : fromTheClock;
  TForm1 Form1(indices);
  ShowMainWindow(Form1);
  return QApplication::exec();
}
