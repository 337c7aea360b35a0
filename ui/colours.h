// The window's colours. The face, the texts, the bevels and the highlight are the desktop's, as
// Qt's platform theme gives them: light, dark or high contrast, and Qt's own light grey where a
// desktop gives none. The named colours are the window's own; a text in one of them that stands
// on the face is made legible on it.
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

// The desktop's palette as the window takes it: disabled captions legible on the face, bevels that
// show on it, and the disabled fields, which only display a number, in an enabled field's colours.
QPalette WindowPalette(const QPalette& desktop);

// A text of the window's own colour, in a font, on the window's face as the palette has it: the
// colour itself where it is legible there, else the same hue lighter or darker as far as needed:
// 4.5:1, 3:1 for large text, and 7:1 for any text where the person has asked for high contrast.
// Black stands for the window's text, and becomes the desktop's text colour.
QColor TextColourOnFace(const QColor& colour, const QFont& font, const QPalette& palette,
                        bool highContrast);

// A desktop palette of GTK's HighContrast theme, which Qt does not give: black on white with
// every edge black; inverse, white on black.
QPalette HighContrastPalette(bool inverse);

// The desktop palette of a light or a dark theme the desktop changed to while the program runs,
// which Qt 6.4 does not give either: as Qt makes a palette from its own light or dark grey face.
QPalette ThemePalette(bool dark);

// Whether a palette's face is dark.
bool IsDark(const QPalette& palette);
