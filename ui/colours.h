// The window's named colours, as red, green and blue, one table for the layout and the handlers.
#pragma once

#include <QColor>

struct Rgb {
  int red;
  int green;
  int blue;

  QColor ToQColor() const { return QColor(red, green, blue); }
};

inline constexpr Rgb clGreen{0, 128, 0};
inline constexpr Rgb clYellow{255, 255, 0};
inline constexpr Rgb clNavy{0, 0, 128};
inline constexpr Rgb clWhite{255, 255, 255};
inline constexpr Rgb clPurple{128, 0, 128};
inline constexpr Rgb clMaroon{128, 0, 0};
inline constexpr Rgb clBlack{0, 0, 0};
inline constexpr Rgb clRed{255, 0, 0};
