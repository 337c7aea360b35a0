// The window on screens smaller and denser than the one it was laid out for: how far its layout
// is scaled and where it opens, the scaled window whole, readable and even, and the scroll bars
// that reach the rest of a window smaller than its controls.
#include "ui/screen_fit.h"

#include <QGroupBox>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <cmath>

#include "window_fixture.h"

namespace {

struct ScaleCase {
  const char* name;
  QSize available;  // the screen's available area, in Qt's pixels
  double devicePixelRatio;
  double desktopFraction;
  double scale;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class LayoutScales : public testing::TestWithParam<ScaleCase> {};

TEST_P(LayoutScales, FitTheWindowWhileItsTextStaysReadable) {
  const ScaleCase& c = GetParam();
  EXPECT_NEAR(FittingLayoutScale(TForm1::kClientSize, 11, c.available, c.devicePixelRatio,
                                 c.desktopFraction),
              c.scale, 0.001);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutScales,
    testing::Values(ScaleCase{"FullHdAsLaidOut", {1920, 1080}, 1, 1, 1},
                    ScaleCase{"WideEnoughKeepsItsSize", {1600, 900}, 1, 1, 1},
                    ScaleCase{"Laptop1366x768", {1366, 768}, 1, 1, (1366 - 16) / 1417.0},
                    ScaleCase{"Laptop1280x800", {1280, 800}, 1, 1, (1280 - 16) / 1417.0},
                    ScaleCase{"TooSmallToReadScrollsInstead", {1024, 768}, 1, 1, 1},
                    ScaleCase{"ShortScreen", {1920, 500}, 1, 1, (500 - 38) / 487.0},
                    ScaleCase{"TwiceTheDensityOnFullHd", {960, 540}, 2, 1, (960 - 16) / 1417.0},
                    ScaleCase{"DesktopAt125Percent", {1920, 1080}, 1, 1.25, 1.25},
                    ScaleCase{
                        "DesktopAt150PercentFitted", {1920, 1080}, 1, 1.5, (1920 - 16) / 1417.0}),
    [](const testing::TestParamInfo<ScaleCase>& scaleCase) {
      return std::string(scaleCase.param.name);
    });

TEST(PlaceOnScreen, OpensAtItsPlaceWhereItFitsElseMovesInAsLittleAsNeeded) {
  const QPoint position = TForm1::kPosition;
  const QSize client = TForm1::kClientSize;
  EXPECT_EQ(PlaceOnScreen(position, client, {0, 0, 1920, 1080}, 16), QRect(position, client));
  // Its frame's right edge on the area's right edge.
  EXPECT_EQ(PlaceOnScreen(position, client, {0, 0, 1600, 900}, 16),
            QRect({1600 - 1417 - 16, 164}, client));
  // Panels at the left and the top.
  EXPECT_EQ(PlaceOnScreen(position, {1350, 464}, {64, 32, 1302, 736}, 16),
            QRect({64, 164}, QSize(1286, 464 + 16)));
  // Too wide: as wide as the area allows, and higher by the scroll bar that then shows.
  EXPECT_EQ(PlaceOnScreen(position, client, {0, 0, 1024, 768}, 16),
            QRect({0, 164}, QSize(1024 - 16, 487 + 16)));
  // Larger than the area both ways: at its top left, as large as the area allows.
  EXPECT_EQ(PlaceOnScreen(position, client, {0, 0, 1024, 480}, 16),
            QRect({0, 0}, QSize(1024 - 16, 480 - 38)));
}

// The window at the scales that laptops' screens and desktops' factors give.
class ScaledWindow : public WindowTest, public testing::WithParamInterface<double> {
 protected:
  void SetUp() override { Open({1, 2, 5, 10, 20, 50, 100}, GetParam()); }
};

TEST_P(ScaledWindow, IsScaledWholeAndItsTextsFit) {
  const double scale = GetParam();
  EXPECT_EQ(Form().size(), QSize(static_cast<int>(std::lround(1417 * scale)),
                                 static_cast<int>(std::lround(487 * scale))));
  MoveScrollBarTo(100);
  Key(Qt::Key_Return);
  Click(Form().SortBtn);
  Click(Form().CarryBtn);
  EXPECT_EQ(Form().StatusBar->PanelText(15), QString::number(Form().EstateRecord().ValueSum));
  EXPECT_EQ(ClippedTexts(), std::vector<QString>{});
  for (QWidget* control : Form().findChildren<QWidget*>()) {
    if (!control->isVisible() || control->parentWidget() == &Form()) continue;
    EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
        << control->objectName().toStdString() << " outside its parent";
  }
  for (StringGrid* grid : Form().findChildren<StringGrid*>()) {
    EXPECT_GE(grid->viewport()->width(), 2 * grid->columnWidth(0)) << grid->objectName();
  }
}

// Every line between a grid's rows is one pixel, and the rows are equally high.
TEST_P(ScaledWindow, DrawsTheGridsLinesEvenly) {
  MoveScrollBarTo(20);
  Key(Qt::Key_Return);
  StringGrid* grid = Form().StringGridValue;
  const QImage picture = grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb navy = QColor(0, 0, 128).rgb();
  // Down a column of pixels beside the texts: navy, broken by the lines between the rows.
  const int x = grid->columnWidth(0) - 4;
  std::vector<int> lines;
  for (int y = 0; y < picture.height(); ++y) {
    if (picture.pixel(x, y) != navy) lines.push_back(y);
  }
  ASSERT_GE(lines.size(), 4u);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i] - lines[i - 1], grid->rowHeight(0)) << "line " << i << " at " << lines[i];
  }
}

std::string ScaleName(const testing::TestParamInfo<double>& info) {
  return "Percent" + std::to_string(std::lround(info.param * 100));
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledWindow,
                         testing::Values(9 / 11.0, (1280 - 16) / 1417.0, (1366 - 16) / 1417.0, 1.25,
                                         (1920 - 16) / 1417.0),
                         ScaleName);

// A window made smaller than its controls need scrolls to reach them, the status bar's total
// included.
TEST_F(WindowTest, AWindowSmallerThanItsControlsScrollsToThem) {
  Key(Qt::Key_Return);
  Form().resize(900, 300);
  auto bars = Form().findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(bars.size(), 2);
  QScrollBar* across = bars[0]->orientation() == Qt::Horizontal ? bars[0] : bars[1];
  QScrollBar* down = across == bars[0] ? bars[1] : bars[0];
  ASSERT_TRUE(across->isVisible() && down->isVisible());
  const auto inView = [this, across, down](QWidget* control) {
    const QRect client(0, 0, Form().width() - down->width(), Form().height() - across->height());
    return client.contains(QRect(control->mapTo(&Form(), QPoint(0, 0)), control->size()));
  };
  QWidget* total = Form().StatusBar->findChild<QWidget*>(QStringLiteral("Panel15"));
  EXPECT_FALSE(inView(total));
  across->setValue(across->maximum());
  EXPECT_TRUE(inView(total));
  EXPECT_TRUE(inView(Form().StatusBar->findChild<QWidget*>(QStringLiteral("Panel0"))) == false);

  // The square between the two scroll bars shows the window's face, not the content below it.
  const QImage window = Form().grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect corner(down->x(), across->y(), down->width(), across->height());
  const QRgb face = Form().palette().color(QPalette::Window).rgb();
  int wrong = 0;
  for (int y = corner.top(); y <= corner.bottom(); ++y) {
    for (int x = corner.left(); x <= corner.right(); ++x) wrong += window.pixel(x, y) != face;
  }
  EXPECT_EQ(wrong, 0) << "pixels of the corner between the scroll bars";

  // Tab to a control out of sight brings it into view.
  across->setValue(0);
  Form().StringGridSister1->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(inView(Form().StringGridSister1));

  // Large again: no scroll bars, every control at its place.
  Form().resize(1417, 487);
  EXPECT_FALSE(across->isVisible() || down->isVisible());
  EXPECT_EQ(Form().Panel1->pos(), QPoint(0, 0));
  EXPECT_EQ(Form().StatusBar->geometry(), QRect(0, 468, 1417, 19));
}

}  // namespace
