#include "ui/colours.h"

#include <QFont>
#include <utility>

#include "ui/controls/contrast.h"

namespace {

// A disabled caption need not be read as easily as an enabled one, but it must be read: 3:1 as
// drawn. Its strokes are thinner than a pixel and never reach their full colour, which needs 3.5:1
// for them to reach 3:1.
constexpr double kDisabledCaptionContrast = 3.5;

// Below this contrast two colours look the same; Qt's own light grey face has bevel shades
// of 1.15:1 against it and more.
constexpr double kSameColour = 1.1;

// Large text in the web's accessibility guidelines: 18 points, or 14 points bold, at 96 pixels
// an inch.
bool LargeText(const QFont& font) {
  const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
  return pixels >= 24 || (font.bold() && pixels >= 14 * 96.0 / 72);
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
  // A scheme may give the bevels' shades in the face's own colour, as Qt makes them from a black
  // face: buttons, fields and groups would lose their edges. Such a shade takes the text's colour,
  // as the edges of a classic high-contrast scheme do.
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (const auto shade :
         {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow}) {
      if (ContrastRatio(palette.color(group, shade), palette.color(group, QPalette::Button)) <
          kSameColour) {
        palette.setColor(group, shade, palette.color(group, QPalette::WindowText));
      }
    }
  }
  return palette;
}

QColor TextColourOnFace(const QColor& colour, const QFont& font, const QPalette& palette) {
  const QColor face = palette.color(QPalette::Window);
  const double ratio = LargeText(font) ? kLargeTextContrast : kTextContrast;
  if (ContrastRatio(colour, face) >= ratio) return colour;
  const QColor own = colour == clBlack ? palette.color(QPalette::WindowText) : colour;
  return WithContrast(own, face, ratio);
}
