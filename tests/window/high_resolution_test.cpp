// The window on a screen of twice the pixel density (QT_SCALE_FACTOR=2): twice the size, sharp
// button images, every text still whole.
#include <QImage>
#include <QPixmap>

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

TEST_F(WindowTest, NoTextIsClippedAtTwiceThePixelDensity) {
  Click(Form().ValueBtn);
  EXPECT_EQ(ClippedTexts(), std::vector<QString>{});
}

}  // namespace
