// The window's colours: the named colours of its controls, one table for the layout and the
// handlers, and the palette of its face, bevels and texts.
#pragma once

#include <QColor>
#include <QPalette>

inline constexpr QColor clGreen{0, 128, 0};
inline constexpr QColor clYellow{255, 255, 0};
inline constexpr QColor clNavy{0, 0, 128};
inline constexpr QColor clWhite{255, 255, 255};
inline constexpr QColor clPurple{128, 0, 128};
inline constexpr QColor clMaroon{128, 0, 0};
inline constexpr QColor clBlack{0, 0, 0};
inline constexpr QColor clRed{255, 0, 0};

// The window's face and its shades, the same on every desktop: the light grey that Qt gives where
// a desktop gives no colours. A desktop's colours would recolour the face and the bevels around
// the window's fixed colours, and a dark scheme would hide the black title "Eingabe-Operationen".
QPalette ClassicPalette();
