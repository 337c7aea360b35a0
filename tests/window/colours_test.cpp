// The contrast of two colours, the nearest colour that reaches a contrast, and the window's
// colours on a desktop's: cases with known answers, and the bounds each answer must keep.
#include "ui/colours.h"

#include <gtest/gtest.h>

#include <QFont>
#include <cmath>
#include <string>

#include "qt_printers.h"
#include "ui/controls/contrast.h"

namespace {

struct RatioCase {
  QColor a, b;
  double ratio;
};

// Ratios as the web's accessibility guidelines and their checkers give them.
TEST(ContrastRatio, IsTheGuidelinesRatioEitherWayRound) {
  const RatioCase cases[] = {
      {Qt::black, Qt::white, 21.0},
      {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
      {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
      {clGreen, QColor(0xef, 0xef, 0xef), 4.47},
      {clYellow, clGreen, 4.78},
      {clRed, Qt::white, 4.0},
      {QColor(0x12, 0x34, 0x56), QColor(0x12, 0x34, 0x56), 1.0},
  };
  for (const auto& [a, b, ratio] : cases) {
    EXPECT_NEAR(ContrastRatio(a, b), ratio, 0.005)
        << a.name().toStdString() << " on " << b.name().toStdString();
    EXPECT_DOUBLE_EQ(ContrastRatio(a, b), ContrastRatio(b, a));
  }
}

struct NearestCase {
  QColor colour, background;
  double ratio;
  QColor expected;  // invalid: any colour of the same hue that reaches the ratio, and only just
};

// The answer reaches the ratio where white or black can; keeps the hue and saturation; and one
// step of lightness back towards the colour would fall short.
TEST(WithContrast, KeepsTheHueAndMovesTheLightnessOnlyAsFarAsNeeded) {
  const NearestCase cases[] = {
      {clGreen, QColor(0xef, 0xef, 0xef), 3.0, clGreen},              // legible as it is
      {clGreen, QColor(0x32, 0x32, 0x32), 3.0, {}},                   // lighter on a dark face
      {clRed, QColor(0x31, 0x36, 0x3b), 4.5, {}},                     // lighter
      {clRed, QColor(0xef, 0xef, 0xef), 4.5, {}},                     // darker on a light face
      {clGreen, Qt::black, 4.5, {}},                                  // lighter on black
      {QColor(0xbe, 0xbe, 0xbe), QColor(0xef, 0xef, 0xef), 3.0, {}},  // a grey, darker
      {Qt::black, Qt::black, 3.0, {}},                                // from black, up
      // None reaches the ratio: black or white, whichever comes nearer.
      {QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80), 15.0, Qt::black},
      {QColor(0x60, 0x60, 0x60), QColor(0x60, 0x60, 0x60), 21.0, Qt::white},
      {QColor(0xc0, 0xc0, 0xc0), QColor(0xc0, 0xc0, 0xc0), 21.0, Qt::black},
  };
  for (const auto& [colour, background, ratio, expected] : cases) {
    const QColor found = WithContrast(colour, background, ratio);
    const std::string what = colour.name().toStdString() + " on " +
                             background.name().toStdString() + " at " + std::to_string(ratio);
    if (expected.isValid()) {
      EXPECT_EQ(found.rgb(), expected.rgb()) << what << " gave " << found.name().toStdString();
      continue;
    }
    EXPECT_GE(ContrastRatio(found, background), ratio) << what;
    EXPECT_EQ(found.hslHue(), colour.hslHue()) << what;
    if (colour.hslSaturation() > 0) {
      EXPECT_NEAR(found.hslSaturationF(), colour.hslSaturationF(), 0.02) << what;
    }
    const float step = found.lightnessF() > colour.lightnessF() ? -1.0f / 255 : 1.0f / 255;
    const QColor back =
        QColor::fromHslF(found.hslHueF(), found.hslSaturationF(), found.lightnessF() + step);
    EXPECT_LT(ContrastRatio(back, background), ratio)
        << what << ": " << found.name().toStdString() << " went further than needed";
  }
}

// Where both a lighter and a darker colour of the hue would reach the ratio, the answer is the one
// nearer the colour: a grey a little lighter than the face goes lighter, one a little darker goes
// darker, and a red on a face as light as itself goes whichever way is shorter.
TEST(WithContrast, GoesTheNearerWayWhereBothWouldDo) {
  struct BothWays {
    QColor colour;
    QColor background;
    double ratio;
  };
  const BothWays cases[] = {
      {QColor(0x90, 0x90, 0x90), QColor(0x80, 0x80, 0x80), 2.0},
      {QColor(0x70, 0x70, 0x70), QColor(0x80, 0x80, 0x80), 2.0},
      {clRed, QColor(0x80, 0x80, 0x80), 1.5},
      {clNavy, QColor(0x40, 0x40, 0x40), 1.8},
  };
  for (const auto& [colour, background, ratio] : cases) {
    const std::string what = colour.name().toStdString() + " on " +
                             background.name().toStdString() + " at " + std::to_string(ratio);
    const QColor found = WithContrast(colour, background, ratio);
    ASSERT_GE(ContrastRatio(found, background), ratio) << what;
    // The way not taken: the nearest lightness the other way that reaches the ratio.
    const bool lighter = found.lightnessF() > colour.lightnessF();
    const float step = lighter ? -1.0f / 255 : 1.0f / 255;
    float other = colour.lightnessF();
    while (other >= 0 && other <= 1 &&
           ContrastRatio(QColor::fromHslF(colour.hslHueF(), colour.hslSaturationF(), other),
                         background) < ratio) {
      other += step;
    }
    ASSERT_TRUE(other >= 0 && other <= 1) << what << ": only one way reaches the ratio";
    EXPECT_LE(std::abs(found.lightnessF() - colour.lightnessF()),
              std::abs(other - colour.lightnessF()) + 1.0f / 255)
        << what << " went " << (lighter ? "lighter" : "darker") << " to "
        << found.name().toStdString() << ", further than the other way";
  }
}

QPalette DarkDesktop() {
  const QColor face(0x32, 0x32, 0x32);
  QPalette palette(QColor(0xf0, 0xf0, 0xf0), face, QColor(0x4b, 0x4b, 0x4b),
                   QColor(0x21, 0x21, 0x21), QColor(0x26, 0x26, 0x26), QColor(0xf0, 0xf0, 0xf0),
                   QColor(0x4b, 0x4b, 0x4b), QColor(0x24, 0x24, 0x24), face);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, QColor(0x62, 0x62, 0x62));
  }
  return palette;
}

// Black text becomes the desktop's text where it cannot be read; a text of the window's own
// colour keeps its hue; large text needs 3:1, other text 4.5:1.
TEST(TextColourOnFace, IsTheColourWhereLegibleElseTheDesktopsTextOrTheSameHue) {
  const QPalette dark = DarkDesktop();
  QFont verdict;
  verdict.setPixelSize(32);
  verdict.setBold(true);
  QFont title;
  title.setPixelSize(11);
  const QColor face = dark.color(QPalette::Window);
  EXPECT_EQ(TextColourOnFace(clBlack, title, dark, false), dark.color(QPalette::WindowText));
  for (const auto& [colour, font, ratio] :
       {std::tuple{clGreen, verdict, 3.0}, std::tuple{clRed, verdict, 3.0},
        std::tuple{clGreen, title, 4.5}}) {
    const QColor shown = TextColourOnFace(colour, font, dark, false);
    EXPECT_GE(ContrastRatio(shown, face), ratio) << colour.name().toStdString();
    EXPECT_EQ(shown.hslHue(), colour.hslHue()) << colour.name().toStdString();
  }
  // Red on the dark face reaches the 3:1 of large text as it is.
  EXPECT_EQ(TextColourOnFace(clRed, verdict, dark, false), clRed);
  EXPECT_NE(TextColourOnFace(clRed, title, dark, false), clRed);
}

// A disabled caption stands out from the face by 3:1; the disabled display fields are drawn in
// an enabled field's colours; all else is the desktop's.
TEST(WindowPalette, MakesDisabledCaptionsLegibleAndKeepsTheDesktopsColours) {
  for (const QPalette& desktop : {QPalette(), DarkDesktop()}) {
    const QPalette window = WindowPalette(desktop);
    for (const auto& [text, face] : {std::pair{QPalette::ButtonText, QPalette::Button},
                                     std::pair{QPalette::WindowText, QPalette::Window}}) {
      EXPECT_GE(ContrastRatio(window.color(QPalette::Disabled, text),
                              window.color(QPalette::Disabled, face)),
                3.0);
    }
    for (const auto role : {QPalette::Base, QPalette::Text}) {
      EXPECT_EQ(window.color(QPalette::Disabled, role), desktop.color(QPalette::Active, role));
    }
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
      for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        EXPECT_EQ(window.color(group, r), desktop.color(group, r)) << role;
      }
    }
  }
}

// Bevel shades the same as the face become the text's colour; shades that show stay.
TEST(WindowPalette, GivesBevelsEdgesWhereTheSchemesShadesAreTheFace) {
  QPalette black(Qt::white, Qt::black, Qt::black, Qt::black, Qt::black, Qt::white, Qt::white,
                 Qt::black, Qt::black);
  black.setColor(QPalette::Shadow, QColor(0x76, 0x76, 0x76));
  const QPalette window = WindowPalette(black);
  for (const auto shade : {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark}) {
    EXPECT_EQ(window.color(shade), QColor(Qt::white)) << shade;
  }
  EXPECT_EQ(window.color(QPalette::Shadow), QColor(Qt::white));
}

// Light shades darker than the face, as Qt 6.4 gives them from Breeze Dark, change places with
// the dark ones, so that a raised bevel is lit at its top left; a shadow lighter than the dark
// shade takes it. Qt's own shades are in order already and stay.
TEST(WindowPalette, LightsBevelsFromTheTopLeft) {
  const QColor face(0x31, 0x36, 0x3b);
  QPalette breezeDark(QColor(0xef, 0xf0, 0xf1), face, QColor(0x18, 0x1b, 0x1d),
                      QColor(0x62, 0x6c, 0x76), QColor(0x41, 0x48, 0x4e), QColor(0xef, 0xf0, 0xf1),
                      Qt::white, QColor(0x23, 0x26, 0x29), face);
  breezeDark.setColor(QPalette::Midlight, QColor(0x25, 0x29, 0x2c));
  breezeDark.setColor(QPalette::Shadow, QColor(0x76, 0x76, 0x76));
  const QPalette window = WindowPalette(breezeDark);
  EXPECT_EQ(window.color(QPalette::Light), QColor(0x62, 0x6c, 0x76));
  EXPECT_EQ(window.color(QPalette::Midlight), QColor(0x41, 0x48, 0x4e));
  EXPECT_EQ(window.color(QPalette::Mid), QColor(0x25, 0x29, 0x2c));
  EXPECT_EQ(window.color(QPalette::Dark), QColor(0x18, 0x1b, 0x1d));
  EXPECT_EQ(window.color(QPalette::Shadow), QColor(0x18, 0x1b, 0x1d));
  const QPalette qts = QPalette();
  for (const auto shade :
       {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow}) {
    EXPECT_EQ(WindowPalette(qts).color(shade), qts.color(shade)) << shade;
  }
}

}  // namespace

// Under GTK's high-contrast themes, light and inverse: every enabled text stands out from the face
// by 7:1, the window's own text colours too; every edge of a bevel stands out by 3:1; a disabled
// caption stands out by 3:1 and looks unlike an enabled one.
TEST(HighContrastPalette, GivesTextsOfSevenToOneAndEdgesThatShow) {
  QFont caption;
  caption.setPixelSize(11);
  QFont verdict;
  verdict.setPixelSize(32);
  verdict.setBold(true);
  for (const bool inverse : {false, true}) {
    const QPalette window = WindowPalette(HighContrastPalette(inverse));
    const QColor face = window.color(QPalette::Window);
    EXPECT_EQ(IsDark(window), inverse);
    for (const auto text : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      EXPECT_GE(ContrastRatio(window.color(text), face), kEnhancedTextContrast) << text;
    }
    for (const auto shade :
         {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow}) {
      EXPECT_GE(ContrastRatio(window.color(shade), window.color(QPalette::Button)),
                kGraphicContrast)
          << shade;
    }
    const QColor disabled = window.color(QPalette::Disabled, QPalette::ButtonText);
    EXPECT_GE(ContrastRatio(disabled, face), 3.0);
    EXPECT_GE(ContrastRatio(disabled, window.color(QPalette::ButtonText)), 3.0);
    EXPECT_NE(window.color(QPalette::Disabled, QPalette::Light),
              window.color(QPalette::ButtonText));
    for (const QColor& own : {clGreen, clRed, clNavy, clMaroon, clPurple, clBlack}) {
      for (const QFont& font : {caption, verdict}) {
        EXPECT_GE(ContrastRatio(TextColourOnFace(own, font, window, true), face),
                  kEnhancedTextContrast)
            << own.name().toStdString() << (inverse ? " inverse" : "");
      }
    }
  }
}

// A theme changed while the program runs gives a light or a dark face, with legible texts.
TEST(ThemePalette, IsLightOrDarkWithLegibleTexts) {
  for (const bool dark : {false, true}) {
    const QPalette window = WindowPalette(ThemePalette(dark));
    EXPECT_EQ(IsDark(window), dark);
    EXPECT_GE(ContrastRatio(window.color(QPalette::WindowText), window.color(QPalette::Window)),
              kTextContrast);
    EXPECT_GE(ContrastRatio(window.color(QPalette::Text), window.color(QPalette::Base)),
              kTextContrast);
  }
}
