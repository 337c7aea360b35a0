// Texts drawn from their kept layouts must be pixel for pixel what QPainter draws, at one and at
// two device pixels a pixel, in every alignment, clipped or not, with mnemonics shown and hidden,
// drawn once or again; and what QPainter does otherwise is left to it.
#include "ui/controls/laid_out_texts.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>

#include "ui/fonts.h"

namespace {

QImage Canvas(qreal devicePixelRatio) {
  QImage image(QSize(330, 50) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(QColor(240, 240, 240));
  return image;
}

QImage Drawn(qreal devicePixelRatio, const QFont& font,
             const std::function<void(QPainter&)>& draw) {
  QImage image = Canvas(devicePixelRatio);
  QPainter painter(&image);
  // As on a widget, whose painter takes the widget's direction.
  painter.setLayoutDirection(Qt::LeftToRight);
  painter.setFont(font);
  painter.setPen(QColor(0, 0, 128));
  painter.translate(2, 1);
  draw(painter);
  return image;
}

TEST(LaidOutTexts, DrawLinesAsQPainterDoes) {
  const QString texts[] = {QStringLiteral("Eurowerte erstellen"),
                           QStringLiteral("Anzahl 5 Euro-Scheine:"),
                           QStringLiteral("608"),
                           QStringLiteral("?"),
                           QStringLiteral("... die Schwestern könnten also erben!!!"),
                           QStringLiteral("Größe & Maß"),
                           QStringLiteral("&Sortieren"),
                           QStringLiteral("S&chließen"),
                           QStringLiteral("Größe && M&aß")};
  const int flagSets[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter,
                          Qt::AlignRight | Qt::AlignBottom, Qt::AlignHCenter | Qt::AlignTop,
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                          Qt::AlignCenter | Qt::TextShowMnemonic,
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextHideMnemonic,
                          // As a button asks for its text.
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                          // As a label asks for its text.
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::AlignAbsolute |
                              Qt::TextForceLeftToRight | Qt::TextExpandTabs};
  // Roomy, too small (clipped), and of odd sizes, so that centring falls between pixels.
  const QRect rects[] = {QRect(3, 2, 300, 40), QRect(1, 1, 41, 9), QRect(0, 0, 147, 17)};
  LaidOutTexts laidOut;
  for (const qreal devicePixelRatio : {1.0, 2.0}) {
    for (const FontChoice& choice : {kWindowFont, kValueFont, kVerdictFont, kAccountFont}) {
      const QFont font = FontOf(choice);
      for (const QString& text : texts) {
        for (const int flags : flagSets) {
          for (const QRect& rect : rects) {
            const QImage expected = Drawn(devicePixelRatio, font, [&](QPainter& painter) {
              painter.drawText(rect, flags, text);
            });
            // Twice: laid out the first time, from the kept layout the second.
            for (const char* time : {"first", "again"}) {
              const QImage drawn = Drawn(devicePixelRatio, font, [&](QPainter& painter) {
                EXPECT_TRUE(laidOut.Draw(painter, rect, flags, text));
              });
              EXPECT_TRUE(drawn == expected)
                  << text.toStdString() << " in " << choice.family << " " << choice.pixelHeight
                  << " px, flags " << flags << ", rect " << rect.width() << " x " << rect.height()
                  << " at " << devicePixelRatio << " device pixels a pixel, " << time;
            }
          }
        }
      }
    }
  }
}

TEST(LaidOutTexts, LeaveToQPainterWhatIsNotOnePlainLine) {
  struct Case {
    const char* what;
    QString text;
    int flags;
    QTransform transform;
  };
  const Case cases[] = {
      {"right to left", QStringLiteral("608"), Qt::TextForceRightToLeft, {}},
      {"a line break", QStringLiteral("zwei\nZeilen"), Qt::AlignLeft, {}},
      {"a tab", QStringLiteral("a\tb"), Qt::TextExpandTabs, {}},
      {"wrapping", QStringLiteral("Eurowerte erstellen"), Qt::TextWordWrap, {}},
      {"a leading space", QStringLiteral(" 608"), Qt::AlignRight, {}},
      {"a turned painter", QStringLiteral("608"), Qt::AlignLeft, QTransform().rotate(90)},
      {"a scaled painter", QStringLiteral("608"), Qt::AlignLeft, QTransform::fromScale(2, 2)}};
  LaidOutTexts laidOut;
  for (const Case& c : cases) {
    QImage image = Canvas(1);
    QPainter painter(&image);
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setFont(FontOf(kWindowFont));
    painter.setTransform(c.transform);
    EXPECT_FALSE(laidOut.Draw(painter, QRect(0, 0, 200, 20), c.flags, c.text)) << c.what;
    painter.end();
    EXPECT_TRUE(image == Canvas(1)) << c.what << ": drawn although left to QPainter";
  }
}

}  // namespace
