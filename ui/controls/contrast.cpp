#include "ui/controls/contrast.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The colour at an HSL lightness, with the hue and saturation of colour, as it is drawn: eight
// bits a channel.
QColor AtLightness(const QColor& colour, float lightness) {
  return QColor(QColor::fromHslF(colour.hslHueF(), colour.hslSaturationF(), lightness).rgb());
}

// The lightness nearest to colour's, between it and end, at which colour reaches ratio; none where
// not even end reaches it. A colour's luminance grows with its lightness, so a halving search
// finds it.
std::optional<float> NearestLightness(const QColor& colour, const QColor& background, double ratio,
                                      float end) {
  const auto reaches = [&](float lightness) {
    return ContrastRatio(AtLightness(colour, lightness), background) >= ratio;
  };
  if (!reaches(end)) return std::nullopt;
  float near = colour.lightnessF();
  float far = end;
  for (int step = 0; step < 24; ++step) {
    const float middle = (near + far) / 2;
    (reaches(middle) ? far : near) = middle;
  }
  return far;
}

}  // namespace

double Luminance(const QColor& colour) {
  const auto linear = [](float channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = colour.toRgb();
  return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ContrastingMark(const QColor& background) {
  return ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background)
             ? QColor(Qt::black)
             : QColor(Qt::white);
}

QColor WithContrast(const QColor& colour, const QColor& background, double ratio) {
  if (ContrastRatio(colour, background) >= ratio) return colour;
  const float own = colour.lightnessF();
  const std::optional<float> lighter = NearestLightness(colour, background, ratio, 1);
  const std::optional<float> darker = NearestLightness(colour, background, ratio, 0);
  if (lighter && (!darker || *lighter - own <= own - *darker)) {
    return AtLightness(colour, *lighter);
  }
  if (darker) return AtLightness(colour, *darker);
  return ContrastingMark(background);
}
