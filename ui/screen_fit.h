// How large the window is laid out and where it opens, to suit the screen it opens on.
//
// Qt is left to draw at whole device pixels only (1, 2, 3 a pixel), where every one-pixel line
// and bevel of the classic look stays whole and even. What a desktop asks beyond that (a factor
// of 1.25 or 1.5, or GNOME's larger text) scales the window's layout instead, never less, and
// the window scrolls where it is then larger than the screen. A screen too small for the window
// at a desktop's own size scales it down: the whole window is shown at once, as long as its
// smallest text stays readable; below that it keeps its size and scrolls.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

class QScreen;

// The fractions of the desktop's scale factors that the layout takes over from Qt.
class DesktopScale {
 public:
  // The factors a desktop can mean: from half the size to four times it.
  static constexpr double kSmallestFactor = 0.5;
  static constexpr double kLargestFactor = 4.0;

  // Reads QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS and leaves Qt their whole parts, and
  // nothing of a variable that is refused; tells Qt to round the factors it derives from a
  // screen's text resolution down, which leaves their fractions in the screen's logical
  // resolution. Call before the QApplication exists.
  static DesktopScale UseWholeDevicePixels();

  // Splits the factors as the two variables give them ("1.5"; "1.5;2" or "eDP-1=1.5;HDMI-1=2"):
  // their whole parts, at least 1, for Qt, and their fractions for the layout. A variable with a
  // factor that is not a number from kSmallestFactor to kLargestFactor is refused whole: neither
  // Qt nor the layout takes any of it.
  static DesktopScale Split(const QString& scaleFactor, const QString& screenFactors);

  // What Qt is to be given instead of each variable; empty where Qt is to have none.
  QByteArray QtScaleFactor() const { return qtScaleFactor_; }
  QByteArray QtScreenScaleFactors() const { return qtScreenScaleFactors_; }

  // The variables refused, each as NAME=VALUE.
  const std::vector<QString>& Refused() const { return refused_; }

  // What the layout is to be scaled by on the screen, before it is fitted to the screen.
  double On(const QScreen& screen) const;

  // The text resolution the desktop gives Qt for a screen (X11's Xft.dpi), in dots per inch,
  // where it is not one from kSmallestFactor to kLargestFactor times 96; none where every
  // screen's is. Qt takes it before the program can: the program must start anew with
  // QT_FONT_DPI=96, which Qt takes instead.
  std::optional<double> UnmeantDpi() const;

 private:
  struct ScreenFactor {
    QString name;  // empty: the screen of that place in the screens' order
    double whole;
    double fraction;
  };

  // The product of the screen factors given for the screen.
  ScreenFactor ForScreen(const QScreen& screen) const;

  double global_ = 1.0;
  double globalWhole_ = 1.0;
  std::vector<ScreenFactor> screens_;
  QByteArray qtScaleFactor_;
  QByteArray qtScreenScaleFactors_;
  std::vector<QString> refused_;
};

// A frame as desktops draw it round a window: borders and a title bar. A web page is the
// window's frame and draws none.
#ifdef Q_OS_WASM
inline constexpr QSize kWindowFrame{0, 0};
#else
inline constexpr QSize kWindowFrame{16, 38};
#endif

// The layout's scale on a screen whose available area is available pixels of Qt's, with
// devicePixelRatio device pixels a pixel. A desktop fraction above 1 is the person's wish for
// larger text and is kept whole: where the window is then larger than the screen, it scrolls.
// Otherwise the desktop's fraction, made smaller where the window and its frame would not fit, but
// not so small that the window's font of fontPixels pixels shrinks below 9 device pixels; then
// the desktop's fraction, and the window scrolls. A desktop fraction below 1 never takes the font
// below 9 device pixels either.
double FittingLayoutScale(QSize client, int fontPixels, QSize available, double devicePixelRatio,
                          double desktopFraction);

// Of the screens' geometries, the index of the one that holds the most of a window's frame; none
// where the frame lies on no screen.
std::optional<qsizetype> ScreenMostUnder(const QRect& frame, const QList<QRect>& screens);

// The room a screen gives a window: its available area, where that holds at least a frame, else
// the whole screen. While screens are added or moved, a window manager's work area can lie off a
// screen for a moment, and a window fitted into no room is hidden by Qt.
QRect RoomOnScreen(const QRect& available, const QRect& geometry);

// The window on a screen's available area: the top left of its frame at position where the
// framed window fits there, otherwise moved in as little as needed; and its client area, no
// larger than the area allows. Cut down one way, the window takes room the other way for the
// scroll bar, scrollBar pixels across, that then shows.
QRect PlaceOnScreen(QPoint position, QSize client, const QRect& available, int scrollBar);
