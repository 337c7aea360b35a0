// The window on a screen of twice the pixel density (QT_SCALE_FACTOR=2): twice the size, sharp
// button images, every text still whole.
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <cstdlib>
#include <utility>

#include "ui/fonts.h"
#include "window_fixture.h"

namespace {

TEST_F(WindowTest, RunsAtTwiceThePixelDensity) {
  ASSERT_EQ(Form().devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
  const QPixmap picture = Form().grab();
  EXPECT_EQ(picture.size(), QSize(2 * 1417, 2 * 487));
}

TEST_F(WindowTest, ButtonImagesAreDrawnFromTheirDoubleSizeImages) {
  const std::vector<std::pair<BitmapButton*, QString>> buttons{
      {Form().ValueBtn, ":/buttons/ok@2x.png"},
      {Form().SortBtn, ":/buttons/ignore@2x.png"},
      {Form().RetryBtn, ":/buttons/retry@2x.png"},
      {Form().CloseBtn, ":/buttons/close@2x.png"}};
  for (const auto& [button, image] : buttons) {
    const QPixmap drawn = button->icon().pixmap(button->iconSize(), 2.0);
    EXPECT_EQ(drawn.size(), 2 * button->iconSize()) << button->objectName();
    // Compared premultiplied, as a pixmap holds its pixels.
    EXPECT_EQ(drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              QImage(image).convertToFormat(QImage::Format_ARGB32_Premultiplied))
        << button->objectName() << " is not drawn from " << image;
  }
}

// The rows of an image that hold ink: pixels that differ from the background, top to bottom.
std::pair<int, int> InkRows(const QImage& picture, QRgb background) {
  int top = -1;
  int bottom = -1;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (std::abs(qGray(picture.pixel(x, y)) - qGray(background)) > 40) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
    }
  }
  return {top, bottom};
}

// A group box's title at the sizes the window's font takes on screens of twice the density that
// are too small for the whole window, from its 9-device-pixel floor up: the title's ink reaches
// as far down as the same text drawn unclipped, descenders included ("Eingabe", not "Einqabe").
TEST(GroupBoxTitles, KeepTheirDescendersAtTwiceThePixelDensity) {
  for (int pixels = 5; pixels <= 11; ++pixels) {
    FontChoice choice = kWindowFont;
    choice.pixelHeight = pixels;
    const QFont font = FontOf(choice);
    for (const char* title : {"Eingabe-Operationen", "Ablaufsteuerung", "Aufteilung"}) {
      QGroupBox box(QString::fromUtf8(title));
      box.setFont(font);
      box.resize(300, 8 * pixels);
      // The title alone: the box's top rows, left of where its frame's line resumes.
      const int width = QFontMetrics(font).horizontalAdvance(box.title()) + 8;
      const QImage drawn = box.grab(QRect(9, 0, width, 3 * pixels)).toImage();
      const QRgb face = box.palette().color(QPalette::Window).rgb();
      QImage unclipped(drawn.size(), QImage::Format_RGB32);
      unclipped.setDevicePixelRatio(drawn.devicePixelRatio());
      unclipped.fill(face);
      QPainter painter(&unclipped);
      painter.setFont(font);
      painter.drawText(QPoint(0, QFontMetrics(font).ascent()), box.title());
      painter.end();
      const auto [drawnTop, drawnBottom] = InkRows(drawn, face);
      const auto [top, bottom] = InkRows(unclipped, face);
      EXPECT_EQ(drawnBottom - drawnTop, bottom - top)
          << title << " at " << pixels << " pixels: its ink is cut below";
    }
  }
}

TEST_F(WindowTest, NoTextIsClippedAtTwiceThePixelDensity) {
  Click(Form().ValueBtn);
  EXPECT_EQ(ClippedTexts(), std::vector<QString>{});
}

}  // namespace
