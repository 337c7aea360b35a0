#include "ui/application.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTranslator>
#include <QWindow>
#include <filesystem>
#include <memory>

#include "ui/classic_style.h"
#include "ui/controls/accessibility.h"
#ifdef Q_OS_LINUX
#include "ui/controls/accessibility_bus_guard.h"
#endif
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
#ifdef Q_OS_LINUX
  GuardAccessibilityBus();
#endif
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

// The window laid out for the screen and placed in the room it gives: the top left of its frame
// at position where the window fits, and with scroll bars where it does not.
void FitToScreen(TForm1& window, const QScreen& screen, const DesktopScale& desktopScale,
                 QPoint position) {
  const QRect room = RoomOnScreen(screen.availableGeometry(), screen.geometry());
  window.ShowAtLayoutScaleWithWholeTexts(FittingScale(screen, desktopScale));
  const QRect place = PlaceOnScreen(
      position, LayoutScale(window.LayoutScaleFactor()).Size(TForm1::kClientSize), room,
      window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window));
  window.move(place.topLeft());
  window.resize(place.size());
}

// The screen the window's frame mostly lies on, or the primary screen where it lies on none.
QScreen& ScreenUnder(const TForm1& window) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  QList<QRect> geometries;
  for (const QScreen* screen : screens) geometries.append(screen->geometry());
  const auto under = ScreenMostUnder(window.frameGeometry(), geometries);
  return under ? *screens[*under] : *QGuiApplication::primaryScreen();
}

// Fits the window again whenever a screen is added or removed, changes its place, size,
// available area or text resolution, or the window is moved to another screen. However many
// such signals come at once, the window is fitted once, after them, to the screens as they then
// are, on the screen it mostly lies on. A fit leaves the window wholly on that screen, so the
// next fit finds the same screen and changes nothing: no fit starts another, and the screen
// change that the fit's own move brings is the screen already fitted to.
void FollowScreens(TForm1& window, const DesktopScale& desktopScale) {
  auto* follower = new QObject(&window);
  auto fitted = std::make_shared<QPointer<QScreen>>();
  auto pending = std::make_shared<bool>(false);
  const auto fit = [&window, &desktopScale, fitted, pending] {
    *pending = false;
    QScreen& screen = ScreenUnder(window);
    *fitted = &screen;
    FitToScreen(window, screen, desktopScale, window.pos());
  };
  const auto schedule = [follower, fit, pending] {
    if (*pending) return;
    *pending = true;
    QMetaObject::invokeMethod(follower, fit, Qt::QueuedConnection);
  };
  const auto follow = [follower, schedule](QScreen* screen) {
    QObject::connect(screen, &QScreen::geometryChanged, follower, schedule);
    QObject::connect(screen, &QScreen::availableGeometryChanged, follower, schedule);
    QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, follower, schedule);
  };
  for (QScreen* screen : QGuiApplication::screens()) follow(screen);
  *fitted = window.screen();
  auto* application = qGuiApp;
  QObject::connect(application, &QGuiApplication::screenAdded, follower,
                   [follow, schedule](QScreen* screen) {
                     follow(screen);
                     schedule();
                   });
  QObject::connect(application, &QGuiApplication::screenRemoved, follower, schedule);
  QObject::connect(window.windowHandle(), &QWindow::screenChanged, follower,
                   [fitted, schedule](QScreen* screen) {
                     if (screen != *fitted) schedule();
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
