// The window's named colours, as red, green and blue, one table for the layout and the handlers.
#pragma once

#include <QColor>

inline constexpr QColor clGreen{0, 128, 0};
inline constexpr QColor clYellow{255, 255, 0};
inline constexpr QColor clNavy{0, 0, 128};
inline constexpr QColor clWhite{255, 255, 255};
inline constexpr QColor clPurple{128, 0, 128};
inline constexpr QColor clMaroon{128, 0, 0};
inline constexpr QColor clBlack{0, 0, 0};
inline constexpr QColor clRed{255, 0, 0};
