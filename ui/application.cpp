#include "ui/application.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QTranslator>
#include <QWindow>
#include <filesystem>

#include "ui/classic_style.h"
#include "ui/controls/accessibility.h"
#include "ui/controls/button_keys.h"
#include "ui/controls/png_icon.h"
#include "ui/fonts.h"
#include "ui/layout_scale.h"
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
#ifdef Q_OS_WIN
  LoadFontsBesideTheProgram();
#endif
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

namespace {

// The layout's scale for the window on the screen.
double FittingScale(const QScreen& screen, const DesktopScale& desktopScale) {
  return FittingLayoutScale(TForm1::kClientSize, kWindowFont.pixelHeight,
                            screen.availableGeometry().size(), screen.devicePixelRatio(),
                            desktopScale.On(screen));
}

// The window laid out for the screen it is on and placed on its available area: the top left of
// its frame at position where the window fits, and with scroll bars where it does not.
void FitToScreen(TForm1& window, const QScreen& screen, const DesktopScale& desktopScale,
                 QPoint position) {
  const QRect available = screen.availableGeometry();
  window.ShowAtLayoutScaleWithWholeTexts(FittingScale(screen, desktopScale));
  const QRect place = PlaceOnScreen(
      position, LayoutScale(window.LayoutScaleFactor()).Size(TForm1::kClientSize), available,
      window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window));
  window.move(place.topLeft());
  window.resize(place.size());
}

// Fits the window again whenever its screen changes its size, its available area or its text
// resolution, or the window moves to another screen.
void FollowScreens(TForm1& window, const DesktopScale& desktopScale) {
  auto* follower = new QObject(&window);
  const auto fit = [&window, &desktopScale] {
    FitToScreen(window, *window.screen(), desktopScale, window.pos());
  };
  const auto follow = [follower, fit](QScreen* screen) {
    QObject::connect(screen, &QScreen::geometryChanged, follower, fit);
    QObject::connect(screen, &QScreen::availableGeometryChanged, follower, fit);
    QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, follower, fit);
  };
  follow(window.screen());
  QObject::connect(window.windowHandle(), &QWindow::screenChanged, follower,
                   [follower, follow, fit](QScreen* screen) {
                     for (QScreen* other : QGuiApplication::screens()) {
                       QObject::disconnect(other, nullptr, follower, nullptr);
                     }
                     if (screen == nullptr) return;
                     follow(screen);
                     fit();
                   });
}

}  // namespace

int RunMainWindow(const DesktopScale& desktopScale, IndexSource& indices) {
  PrepareApplication();
  const QScreen& screen = *QGuiApplication::primaryScreen();
  // Made at the scale it is then fitted at, so that it is laid out once.
  TForm1 Form1(indices, FittingScale(screen, desktopScale));
  FitToScreen(Form1, screen, desktopScale, TForm1::kPosition);
  ShowMainWindow(Form1);
  FollowScreens(Form1, desktopScale);
  return QApplication::exec();
}
