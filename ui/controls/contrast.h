// How well one colour stands out on another: the contrast ratio of the web's accessibility
// guidelines, which European and German rules for software take over, and the colour nearest to
// a given one that reaches a ratio. Knows nothing of which colours a window uses.
#pragma once

#include <QColor>

// Normal text against its background; large text (at least 24 pixels, or 18.67 bold), a
// disabled caption and a focus mark against theirs.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kLargeTextContrast = 3.0;
inline constexpr double kGraphicContrast = 3.0;
// Any text, where the person has asked for high contrast.
inline constexpr double kEnhancedTextContrast = 7.0;

// The relative luminance of a colour, 0 for black to 1 for white.
double Luminance(const QColor& colour);

// From 1 (the same luminance) to 21 (black and white), the same either way round.
double ContrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever stands out more on background: at least 4.58:1 on any colour.
QColor ContrastingMark(const QColor& background);

// The colour with the hue and saturation of colour, lighter or darker only as far as it takes to
// reach ratio against background, in whichever direction takes less; colour itself where it
// reaches ratio already. Where neither white nor black reaches it, whichever of the two comes
// nearer.
QColor WithContrast(const QColor& colour, const QColor& background, double ratio);
