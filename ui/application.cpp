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
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "ui/classic_style.h"
#include "ui/colours.h"
#include "ui/controls/accessibility.h"
#ifdef Q_OS_LINUX
#include "ui/controls/accessibility_bus_guard.h"
#endif
#include "ui/controls/button_keys.h"
#include "ui/controls/png_icon.h"
#include "ui/fonts.h"
#ifdef Q_OS_LINUX
#include "ui/gnome_look.h"
#endif
#include "ui/layout_scale.h"
#include "ui/main_window.h"
#include "ui/screen_fit.h"
#ifdef Q_OS_WASM
#include "ui/web_page.h"
#endif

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
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
  LoadOwnFonts();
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
#ifdef Q_OS_WASM
  // Qt shows a web page's windows full screen, unless told to show one at its own size.
  window.showNormal();
#else
  window.show();
#endif
  window.activateWindow();
}

namespace {

// What the desktop asks of the layout: its scale factors' fractions, and the person's larger
// text where Qt does not take it, each a floor.
struct DesktopWish {
  const DesktopScale& scale;
  double textScaling = 1.0;

  double On(const QScreen& screen) const { return std::max(scale.On(screen), textScaling); }
};

// The layout's scale for the window on the screen.
double FittingScale(const QScreen& screen, const DesktopWish& wish) {
  return FittingLayoutScale(TForm1::kClientSize, kWindowFont.pixelHeight,
                            screen.availableGeometry().size(), screen.devicePixelRatio(),
                            wish.On(screen));
}

// The window laid out for the screen and placed in the room it gives: the top left of its frame
// at position where the window fits, and with scroll bars where it does not.
void FitToScreen(TForm1& window, const QScreen& screen, const DesktopWish& wish, QPoint position) {
  const QRect room = RoomOnScreen(screen.availableGeometry(), screen.geometry());
  window.ShowAtLayoutScaleWithWholeTexts(FittingScale(screen, wish));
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
// available area or text resolution, or the window is moved to another screen, and whenever the
// returned function is called. However many such calls come at once, the window is fitted once,
// after them, to the screens as they then are, on the screen it mostly lies on. A fit leaves the
// window wholly on that screen, so the next fit finds the same screen and changes nothing: no fit
// starts another, and the screen change that the fit's own move brings is the screen already
// fitted to.
std::function<void()> FollowScreens(TForm1& window, const DesktopWish& wish) {
  auto* follower = new QObject(&window);
  auto fitted = std::make_shared<QPointer<QScreen>>();
  auto pending = std::make_shared<bool>(false);
  const auto fit = [&window, &wish, fitted, pending] {
    *pending = false;
    QScreen& screen = ScreenUnder(window);
    *fitted = &screen;
    FitToScreen(window, screen, wish, window.pos());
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
  return schedule;
}

// The application's palette for a person's look: the high-contrast one, or the theme's light or
// dark one; the palette Qt gave at the start where that is as light or as dark as the look's.
#if defined(Q_OS_LINUX) || defined(Q_OS_WASM)
void ShowPaletteOfLook(bool highContrast, bool dark, const QPalette& atStart) {
  const QPalette look = highContrast              ? HighContrastPalette(dark)
                        : dark == IsDark(atStart) ? atStart
                                                  : ThemePalette(dark);
  if (look != QGuiApplication::palette()) QApplication::setPalette(look);
}
#endif

#ifdef Q_OS_LINUX
// GNOME's look as the window takes it: its larger text where Qt does not take it (on X11 Qt has
// it as Xft.dpi from GNOME's settings daemon), and GTK's high-contrast themes and a theme changed
// since the start, which Qt 6.4 does not give, as the application's palette. The palette Qt gave
// at the start stands for a theme as light or as dark as the start's.
class GnomeLookShown {
 public:
  explicit GnomeLookShown(QObject* parent)
      : look_(new GnomeLook(parent)), atStart_(QGuiApplication::palette()) {}

  const GnomeLook& Look() const { return *look_; }

  double TextScaling() const {
    return QGuiApplication::platformName() == u"xcb" ? 1.0 : look_->TextScaling();
  }

  void ShowPalette() const {
    if (look_->Answered()) ShowPaletteOfLook(look_->HighContrast(), look_->Dark(), atStart_);
  }

 private:
  GnomeLook* look_;
  QPalette atStart_;
};
#endif

}  // namespace

int RunMainWindow(const DesktopScale& desktopScale, IndexSource& indices) {
  PrepareApplication();
  DesktopWish wish{desktopScale};
#ifdef Q_OS_LINUX
  const GnomeLookShown gnome(qApp);
  gnome.ShowPalette();
  wish.textScaling = gnome.TextScaling();
#endif
  const QScreen& screen = *QGuiApplication::primaryScreen();
  // Made at the scale it is then fitted at, so that it is laid out once.
  TForm1 Form1(indices, FittingScale(screen, wish));
#ifdef Q_OS_LINUX
  Form1.ShowHighContrast(gnome.Look().HighContrast());
#endif
#ifdef Q_OS_WASM
  // The browser's look, as the person set it, and as they change it while the page is open.
  const QPalette atStart = QGuiApplication::palette();
  const WebLook web(qApp);
  const auto showWebLook = [&] {
    ShowPaletteOfLook(web.HighContrast(), web.Dark(), atStart);
    Form1.ShowHighContrast(web.HighContrast());
  };
  showWebLook();
  // A page shows the window in its top left corner, without a frame or title bar: the page is
  // its frame.
  Form1.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  TellThePageOnceTheWindowIsPainted(Form1);
  KeepThePageToTheWindow(Form1);
  FitToScreen(Form1, screen, wish, QPoint(0, 0));
#else
  FitToScreen(Form1, screen, wish, TForm1::kPosition);
#endif
  ShowMainWindow(Form1);
#ifdef Q_OS_WASM
  QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [] { TellThePageTheProgramEnded(0); });
  QObject::connect(&web, &WebLook::Changed, &Form1, showWebLook);
#endif
  const std::function<void()> refit = FollowScreens(Form1, wish);
#ifdef Q_OS_LINUX
  // What shows stays: values, focus and scroll position.
  QObject::connect(&gnome.Look(), &GnomeLook::Changed, &Form1, [&] {
    gnome.ShowPalette();
    Form1.ShowHighContrast(gnome.Look().HighContrast());
    if (wish.textScaling != gnome.TextScaling()) {
      wish.textScaling = gnome.TextScaling();
      refit();
    }
  });
#endif
  return QApplication::exec();
}
