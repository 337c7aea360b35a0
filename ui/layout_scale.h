// The window's layout scaled by one factor, to suit a screen smaller or denser than the one it
// was laid out for: places, lengths and font heights, in whole pixels, so that every line and
// bevel stays one pixel.
//
// Places are scaled by their edges, so that controls that touch stay touching and a control
// that fits its parent still fits. Font heights are rounded down, so that a text never outgrows
// its scaled room.
#pragma once

#include <QRect>
#include <algorithm>
#include <cmath>

class LayoutScale {
 public:
  explicit LayoutScale(double factor = 1.0) : factor_(factor) {}

  double Factor() const { return factor_; }

  int Length(int pixels) const { return static_cast<int>(std::lround(pixels * factor_)); }
  QSize Size(QSize size) const { return {Length(size.width()), Length(size.height())}; }
  QRect Place(const QRect& place) const {
    const QPoint topLeft(Length(place.left()), Length(place.top()));
    const QPoint farCorner(Length(place.left() + place.width()),
                           Length(place.top() + place.height()));
    return {topLeft, QSize(farCorner.x() - topLeft.x(), farCorner.y() - topLeft.y())};
  }
  // The tolerance keeps a factor like 9/11 from making 9 pixels 8.
  int FontPixels(int pixels) const {
    return std::max(1, static_cast<int>(std::floor(pixels * factor_ + 1e-6)));
  }

 private:
  double factor_;
};
