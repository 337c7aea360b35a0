/*
 * Divides the desktop's scale between Qt and the window's layout, then sizes and places the window
 * by plain arithmetic on rectangles. Split turns the two environment variables into whole factors,
 * which UseWholeDevicePixels writes back for Qt to read, and fractions, which stay in the
 * DesktopScale it returns. On joins those fractions with the screen's logical resolution into the
 * kind of factor that FittingLayoutScale takes as its desktop fraction. RoomOnScreen,
 * FittingLayoutScale and PlaceOnScreen all measure against kWindowFrame, so their idea of what
 * fits must change together.
 */
#include "ui/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/layout_scale.h"

namespace {

// A factor a desktop can mean, or none. "inf" and "nan" are numbers to QString::toDouble.
std::optional<double> MeantFactor(const QString& text) {
  bool number = false;
  const double factor = text.toDouble(&number);
  // Negated comparisons, because every comparison with NaN is false: written as factor <
  // kSmallestFactor, the test would let NaN through.
  if (!number || !(factor >= DesktopScale::kSmallestFactor) ||
      !(factor <= DesktopScale::kLargestFactor)) {
    return std::nullopt;
  }
  return factor;
}

// A factor's whole part, which Qt keeps, and the fraction of it that the layout takes.
std::pair<double, double> WholeAndFraction(double factor) {
  // Qt is never given less than 1, so a shrinking factor goes wholly to the layout: 2.5 splits
  // into 2 and 1.25, 0.75 into 1 and 0.75.
  const double whole = std::max(1.0, std::floor(factor));
  return {whole, factor / whole};
}

constexpr double kBaseDpi = 96.0;
constexpr int kReadableDevicePixels = 9;

}  // namespace

DesktopScale DesktopScale::UseWholeDevicePixels() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  const DesktopScale scale = Split(qEnvironmentVariable("QT_SCALE_FACTOR"),
                                   qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS"));
  for (const auto& [variable, value] :
       {std::pair{"QT_SCALE_FACTOR", scale.qtScaleFactor_},
        std::pair{"QT_SCREEN_SCALE_FACTORS", scale.qtScreenScaleFactors_}}) {
    // Empty means unset or refused; removing the variable keeps Qt from reading the refused text
    // itself.
    if (value.isEmpty()) {
      qunsetenv(variable);
    } else {
      qputenv(variable, value);
    }
  }
  return scale;
}

DesktopScale DesktopScale::Split(const QString& scaleFactor, const QString& screenFactors) {
  DesktopScale scale;
  if (!scaleFactor.isEmpty()) {
    if (const auto factor = MeantFactor(scaleFactor)) {
      const auto [whole, fraction] = WholeAndFraction(*factor);
      scale.global_ = fraction;
      scale.globalWhole_ = whole;
      scale.qtScaleFactor_ = QByteArray::number(whole);
    } else {
      scale.refused_.push_back(QStringLiteral("QT_SCALE_FACTOR=") + scaleFactor);
    }
  }
  QStringList wholes;
  for (const QString& entry : screenFactors.split(u';', Qt::SkipEmptyParts)) {
    // Without an equals sign the index is -1, so mid(equals + 1) takes the entire entry as the
    // factor.
    const qsizetype equals = entry.indexOf(u'=');
    const QString name = equals < 0 ? QString() : entry.left(equals);
    const auto factor = MeantFactor(entry.mid(equals + 1));
    if (!factor) {
      // Entries before the bad one are dropped too, and wholes is never stored, so the layout and
      // Qt both go without. A global factor split above stays in force.
      scale.screens_.clear();
      scale.refused_.push_back(QStringLiteral("QT_SCREEN_SCALE_FACTORS=") + screenFactors);
      return scale;
    }
    const auto [whole, fraction] = WholeAndFraction(*factor);
    scale.screens_.push_back({name, whole, fraction});
    wholes.append((name.isEmpty() ? QString() : name + u'=') + QString::number(whole));
  }
  scale.qtScreenScaleFactors_ = wholes.join(u';').toUtf8();
  return scale;
}

DesktopScale::ScreenFactor DesktopScale::ForScreen(const QScreen& screen) const {
  ScreenFactor product{screen.name(), 1.0, 1.0};
  const qsizetype index = QGuiApplication::screens().indexOf(&screen);
  for (std::size_t i = 0; i < screens_.size(); ++i) {
    const ScreenFactor& factor = screens_[i];
    // An unnamed entry counts by its place among all the entries kept, named ones included. A
    // screen matched by both place and name gets both factors multiplied.
    if (factor.name.isEmpty() ? static_cast<qsizetype>(i) == index : factor.name == screen.name()) {
      product.whole *= factor.whole;
      product.fraction *= factor.fraction;
    }
  }
  return product;
}

double DesktopScale::On(const QScreen& screen) const {
  return global_ * ForScreen(screen).fraction * screen.logicalDotsPerInch() / kBaseDpi;
}

std::optional<double> DesktopScale::UnmeantDpi() const {
  for (const QScreen* screen : QGuiApplication::screens()) {
    // Qt keeps the resolution's whole factor as device pixels and its fraction as the logical
    // resolution.
    const double whole = globalWhole_ * ForScreen(*screen).whole;
    // Multiplying back undoes Qt's rounding down, and dividing removes the whole factors this
    // class handed over. A text resolution of 240 is 2.5 times 96: Qt keeps 2 as the pixel ratio
    // and 120 as the logical resolution, and 120 * 2 / 1 gives 240 again.
    const double dpi = screen->logicalDotsPerInch() * screen->devicePixelRatio() / whole;
    if (!(dpi >= kSmallestFactor * kBaseDpi && dpi <= kLargestFactor * kBaseDpi)) return dpi;
  }
  return std::nullopt;
}

double FittingLayoutScale(QSize client, int fontPixels, QSize available, double devicePixelRatio,
                          double desktopFraction) {
  if (desktopFraction > 1) return desktopFraction;
  // The 1.0 stops a roomy screen from enlarging the window. With a 16 by 38 frame, a 1000 by 800
  // client at fraction 1 on 816 by 838 gives 0.8 across and 1 down, so 0.8.
  const double fit = std::min(
      {1.0, (available.width() - kWindowFrame.width()) / (client.width() * desktopFraction),
       (available.height() - kWindowFrame.height()) / (client.height() * desktopFraction)});
  const double scale = desktopFraction * fit;
  const auto readable = [&](double factor) {
    return LayoutScale(factor).FontPixels(fontPixels) * devicePixelRatio >= kReadableDevicePixels;
  };
  if (readable(scale)) return scale;
  if (desktopFraction >= 1) return desktopFraction;
  // The smallest readable scale.
  return std::max(desktopFraction, kReadableDevicePixels / (fontPixels * devicePixelRatio));
}

std::optional<qsizetype> ScreenMostUnder(const QRect& frame, const QList<QRect>& screens) {
  std::optional<qsizetype> most;
  qint64 mostArea = 0;
  for (qsizetype i = 0; i < screens.size(); ++i) {
    const QRect shared = frame.intersected(screens[i]);
    // Widened before multiplying, so that the product cannot overflow an int. The strict
    // comparison below leaves out screens sharing nothing and gives a tie to the earlier screen.
    const qint64 area = qint64{shared.width()} * shared.height();
    if (area > mostArea) {
      most = i;
      mostArea = area;
    }
  }
  return most;
}

QRect RoomOnScreen(const QRect& available, const QRect& geometry) {
  const QRect room = available.intersected(geometry);
  // Strictly larger, so at least one pixel remains each way once the frame is taken off.
  return room.width() > kWindowFrame.width() && room.height() > kWindowFrame.height() ? room
                                                                                      : geometry;
}

QRect PlaceOnScreen(QPoint position, QSize client, const QRect& available, int scrollBar) {
  const QSize room = available.size() - kWindowFrame;
  QSize wanted = client;
  // A client 1000 by 500 in a room of 800 by 700 with a bar of 15 asks for 515 in height and ends
  // as 800 by 515.
  if (client.width() > room.width()) wanted.rheight() += scrollBar;
  if (client.height() > room.height()) wanted.rwidth() += scrollBar;
  // Never empty: Qt hides a window resized to no size.
  const QSize size = wanted.boundedTo(room).expandedTo(QSize(1, 1));
  // Where the frame fits; moved left and up as far as needed, never past the area's top left.
  const int x = std::max(available.left(),
                         std::min(position.x(), available.left() + room.width() - size.width()));
  const int y = std::max(available.top(),
                         std::min(position.y(), available.top() + room.height() - size.height()));
  // The point is the frame's corner but the size is the client's, so the rectangle's right and
  // bottom edges are not the framed window's.
  return {QPoint(x, y), size};
}
