#include "ui/application.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <filesystem>

#include "core/random_indices.h"
#include "core/seeded_indices.h"
#include "ui/classic_style.h"
#include "ui/controls/accessibility.h"
#include "ui/controls/button_keys.h"
#include "ui/controls/png_icon.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/screen_fit.h"

namespace {

// The window's face and its shades, the same on every desktop: the light grey that Qt gives where
// a desktop gives no colours. A desktop's colours would recolour the face and the bevels around
// the window's fixed colours, and a dark scheme would hide the black title "Eingabe-Operationen".
QPalette ClassicPalette() {
  const QColor face(0xef, 0xef, 0xef);
  QPalette palette(/*windowText=*/Qt::black, /*button=*/face, /*light=*/Qt::white,
                   /*dark=*/QColor(0x9f, 0x9f, 0x9f), /*mid=*/QColor(0xb8, 0xb8, 0xb8),
                   /*text=*/Qt::black, /*brightText=*/Qt::white, /*base=*/Qt::white,
                   /*window=*/face);
  palette.setColor(QPalette::Midlight, QColor(0xca, 0xca, 0xca));
  palette.setColor(QPalette::Shadow, QColor(0x76, 0x76, 0x76));
  palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
  palette.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7));
  const QColor greyed(0xbe, 0xbe, 0xbe);
  for (const auto role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark}) {
    palette.setColor(QPalette::Disabled, role, greyed);
  }
  palette.setColor(QPalette::Disabled, QPalette::Base, face);
  palette.setColor(QPalette::Disabled, QPalette::Shadow, QColor(0xb1, 0xb1, 0xb1));
  palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
  return palette;
}

}  // namespace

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
  QApplication::setStyle(new ClassicStyle);
  QApplication::setPalette(ClassicPalette());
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
}

void ShowMainWindow(TForm1& window) {
  window.show();
  window.activateWindow();
}

int RunMainWindow(const DesktopScale& desktopScale, std::optional<std::uint32_t> seed) {
  PrepareApplication();
  RandomIndices fromTheClock;
  SeededIndices fromTheSeed(seed.value_or(0));
  IndexSource& indices = seed ? static_cast<IndexSource&>(fromTheSeed) : fromTheClock;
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
