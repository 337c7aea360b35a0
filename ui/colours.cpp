#include "ui/colours.h"

#include <QFont>
#include <utility>

#include "ui/controls/contrast.h"

namespace {

// A disabled caption need not be read as easily as an enabled one, but it must be read: 3:1 as
// drawn. Its strokes are thinner than a pixel and never reach their full colour, which needs 3.5:1
// for them to reach 3:1.
constexpr double kDisabledCaptionContrast = 3.5;

// The faces of Qt's own light and dark palettes, as its GTK theme gives them.
constexpr QColor kLightFace{0xef, 0xef, 0xef};
constexpr QColor kDarkFace{0x32, 0x32, 0x32};
// Halfway between black and white.
constexpr QColor kMidGrey{0x80, 0x80, 0x80};

// Below this contrast two colours look the same; Qt's own light grey face has bevel shades
// of 1.15:1 against it and more.
constexpr double kSameColour = 1.1;

// Large text in the web's accessibility guidelines: 18 points, or 14 points bold, at 96 pixels
// an inch.
bool LargeText(const QFont& font) {
  const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
  return pixels >= 24 || (font.bold() && pixels >= 14 * 96.0 / 72);
}

// A raised bevel is lit at its top left and shaded at its bottom right. Qt 6.4's KDE theme makes
// a dark face's light shades darker than the face (Breeze Dark's light is #181b1d on #31363b):
// raised buttons would look pressed and sunken fields raised, so the light and the dark shades
// change places, and a shadow lighter than the dark shade takes the dark shade. A scheme may also
// give shades in the face's own colour, as Qt makes them from a black face: buttons, fields and
// groups would lose their edges, so such a shade takes the text's colour, as the edges of a
// classic high-contrast scheme do.
void ShowBevels(QPalette& palette, QPalette::ColorGroup group) {
  const auto colour = [&](QPalette::ColorRole role) { return palette.color(group, role); };
  if (Luminance(colour(QPalette::Light)) < Luminance(colour(QPalette::Dark))) {
    for (const auto& [light, dark] : {std::pair{QPalette::Light, QPalette::Dark},
                                      std::pair{QPalette::Midlight, QPalette::Mid}}) {
      const QColor lit = colour(light);
      palette.setColor(group, light, colour(dark));
      palette.setColor(group, dark, lit);
    }
  }
  if (Luminance(colour(QPalette::Shadow)) > Luminance(colour(QPalette::Dark))) {
    palette.setColor(group, QPalette::Shadow, colour(QPalette::Dark));
  }
  for (const auto shade :
       {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow}) {
    if (ContrastRatio(colour(shade), colour(QPalette::Button)) < kSameColour) {
      palette.setColor(group, shade, colour(QPalette::WindowText));
    }
  }
}

}  // namespace

QPalette WindowPalette(const QPalette& desktop) {
  QPalette palette = desktop;
  // Qt greys a disabled caption to a fraction of its contrast: 1.6:1 on its own light grey.
  for (const auto& [text, background] : {std::pair{QPalette::ButtonText, QPalette::Button},
                                         std::pair{QPalette::WindowText, QPalette::Window}}) {
    palette.setColor(
        QPalette::Disabled, text,
        WithContrast(palette.color(QPalette::Disabled, text),
                     palette.color(QPalette::Disabled, background), kDisabledCaptionContrast));
  }
  for (const auto role : {QPalette::Base, QPalette::Text}) {
    palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
  }
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    ShowBevels(palette, group);
  }
  return palette;
}

QColor TextColourOnFace(const QColor& colour, const QFont& font, const QPalette& palette,
                        bool highContrast) {
  const QColor face = palette.color(QPalette::Window);
  const double ratio = highContrast      ? kEnhancedTextContrast
                       : LargeText(font) ? kLargeTextContrast
                                         : kTextContrast;
  if (ContrastRatio(colour, face) >= ratio) return colour;
  const QColor own = colour == clBlack ? palette.color(QPalette::WindowText) : colour;
  return WithContrast(own, face, ratio);
}

QPalette HighContrastPalette(bool inverse) {
  const QColor face = inverse ? clBlack : clWhite;
  const QColor ink = inverse ? clWhite : clBlack;
  // Every shade in the text's colour: the edges of buttons, fields and groups.
  QPalette palette(ink, face, ink, ink, ink, ink, face, face, face);
  palette.setColor(QPalette::Midlight, ink);
  palette.setColor(QPalette::Shadow, ink);
  palette.setColor(QPalette::Highlight, ink);
  palette.setColor(QPalette::HighlightedText, face);
  // Disabled captions between the two, which the window's palette then makes legible, etched
  // and edged in the same grey: etched in the text's colour they would look enabled.
  for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                          QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark}) {
    palette.setColor(QPalette::Disabled, role, kMidGrey);
  }
  return palette;
}

QPalette ThemePalette(bool dark) { return QPalette(dark ? kDarkFace : kLightFace); }

bool IsDark(const QPalette& palette) {
  return Luminance(palette.color(QPalette::Window)) < Luminance(kMidGrey);
}
