// The window on screens smaller and denser than the one it was laid out for: how far its layout
// is scaled and where it opens, the scaled window whole, readable and even, and the scroll bars
// that reach the rest of a window smaller than its controls.
#include "ui/screen_fit.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <cmath>
#include <map>

#include "ui/layout_scale.h"
#include "ui/main_window_tables.h"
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
                    // Larger text asked for is kept, and the window scrolls where it must.
                    ScaleCase{"DesktopAt150PercentScrolls", {1920, 1080}, 1, 1.5, 1.5},
                    ScaleCase{"LargeTextOnALaptop", {1366, 768}, 1, 1.25, 1.25},
                    ScaleCase{"LargerTextStillOnALaptop", {1366, 768}, 1, 1.5, 1.5},
                    // A desktop asking for less keeps the text readable.
                    ScaleCase{"DesktopAt90Percent", {1920, 1080}, 1, 0.9, 0.9},
                    ScaleCase{"DesktopAt80PercentStopsAt9Pixels", {1920, 1080}, 1, 0.8, 9 / 11.0},
                    ScaleCase{"DesktopAtHalfStopsAt9Pixels", {1920, 1080}, 1, 0.5, 9 / 11.0},
                    ScaleCase{"DesktopAtHalfOnASmallScreen", {1024, 768}, 1, 0.5, 9 / 11.0},
                    ScaleCase{"DesktopAtHalfAtTwiceTheDensity", {960, 540}, 2, 0.5, 0.5}),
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

TEST(ScreenMostUnder, IsTheScreenHoldingMostOfTheFrameOrNone) {
  // A laptop's screen below a larger monitor.
  const QList<QRect> stacked{{0, 1024, 640, 480}, {0, 0, 1280, 1024}};
  EXPECT_EQ(ScreenMostUnder({1, 1044, 624, 442}, stacked), 0);
  EXPECT_EQ(ScreenMostUnder({1, 532, 1264, 434}, stacked), 1);
  // Across the edge, by the larger share; on no screen at all, none.
  EXPECT_EQ(ScreenMostUnder({0, 900, 640, 300}, stacked), 0);
  EXPECT_EQ(ScreenMostUnder({3426, 69, 1417, 487}, stacked), std::nullopt);
  EXPECT_EQ(ScreenMostUnder({0, 0, 100, 100}, {}), std::nullopt);
}

TEST(RoomOnScreen, IsTheAvailableAreaWhereItHoldsAFrameElseTheScreen) {
  const QRect screen{0, 1080, 1920, 1080};
  EXPECT_EQ(RoomOnScreen({0, 1112, 1920, 1048}, screen), QRect(0, 1112, 1920, 1048));
  // A work area that a window manager has not moved with its screen yet.
  EXPECT_EQ(RoomOnScreen({0, 0, 1920, 1080}, screen), screen);
  EXPECT_EQ(RoomOnScreen({0, 1080, 1920, 20}, screen), screen);
  EXPECT_EQ(RoomOnScreen({}, screen), screen);
}

TEST(PlaceOnScreen, NeverGivesTheWindowNoSize) {
  const QRect place = PlaceOnScreen(TForm1::kPosition, TForm1::kClientSize, {0, 0, 10, 10}, 16);
  EXPECT_FALSE(place.isEmpty());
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
  EXPECT_EQ(Form().StatusBar->Value(kSumPair), QString::number(Form().EstateRecord().ValueSum));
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
                         testing::Values(0.47, 0.54, 9 / 11.0, (1280 - 16) / 1417.0,
                                         (1366 - 16) / 1417.0, 1.25, (1920 - 16) / 1417.0),
                         ScaleName);

// Whether a scroll bar's arrow button shows its arrow: pixels of the arrow's colour inside the
// button's bevel.
bool ShowsItsArrow(QScrollBar& bar, QStyle::SubControl button) {
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.orientation = bar.orientation();
  option.minimum = bar.minimum();
  option.maximum = bar.maximum();
  option.sliderPosition = bar.sliderPosition();
  option.pageStep = bar.pageStep();
  option.singleStep = bar.singleStep();
  if (bar.orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
  const QRect place = bar.style()
                          ->subControlRect(QStyle::CC_ScrollBar, &option, button, &bar)
                          .adjusted(2, 2, -2, -2);
  const QImage picture = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb arrow = bar.palette().color(QPalette::ButtonText).rgb();
  for (int y = place.top(); y <= place.bottom(); ++y) {
    for (int x = place.left(); x <= place.right(); ++x) {
      if (picture.pixel(x, y) == arrow) return true;
    }
  }
  return false;
}

class AtEveryScale : public testing::TestWithParam<double> {};

// Down to the scale of a screen of three device pixels a pixel, and up to larger text, the scroll
// bars are as wide as the layout makes them and show their arrows, and the button images are as
// large as the layout makes them, inside their buttons, drawn whole from an image made larger.
TEST_P(AtEveryScale, ScrollBarsAndButtonImagesFollowTheLayout) {
  const LayoutScale scale(GetParam());
  ScriptedIndices indices = ScriptedIndices::OfValues({1, 2, 5, 10, 20, 50, 100});
  TForm1 window(indices, scale.Factor());
  window.setAttribute(Qt::WA_DontShowOnScreen);
  window.show();
  const int extent = scale.Length(16);
  QScrollBar* gridBar = window.StringGridValue->verticalScrollBar();
  QScrollBar* listBar = window.ListBoxValue->verticalScrollBar();
  window.ListBoxValue->addItems(QStringList(30, QStringLiteral("100")));
  QCoreApplication::processEvents();
  EXPECT_EQ(gridBar->width(), extent);
  EXPECT_EQ(listBar->width(), extent);
  for (QScrollBar* bar : {static_cast<QScrollBar*>(window.ValScB), gridBar, listBar}) {
    for (const auto button : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
      EXPECT_TRUE(ShowsItsArrow(*bar, button))
          << bar->parentWidget()->objectName().toStdString() << "'s scroll bar";
    }
  }
  window.grab();  // drawn once, as on the screen
  for (BitmapButton* button : window.findChildren<BitmapButton*>()) {
    EXPECT_EQ(button->iconSize(), QSize(extent, extent)) << button->objectName();
    EXPECT_LE(button->iconSize().height(), button->height() - 4) << button->objectName();
    // Drawn from an image at least as large: an icon never blows one up.
    EXPECT_EQ(button->icon().pixmap(button->iconSize()).size(), button->iconSize())
        << button->objectName();
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, AtEveryScale, testing::Values(0.43, 9 / 11.0, 1.0, 1.5, 2.0),
                         ScaleName);

// At every scale that a dense, small screen fits the window to, every text is whole: where
// whole-pixel fonts outgrow their rooms, the layout is made a little larger.
TEST_F(WindowTest, AtEverySmallScaleEveryTextIsWhole) {
  MoveScrollBarTo(100);
  Key(Qt::Key_Return);
  Click(Form().SortBtn);
  Click(Form().CarryBtn);
  for (int percent = 30; percent < 100; ++percent) {
    const double scale = percent / 100.0;
    Form().ShowAtLayoutScaleWithWholeTexts(scale);
    EXPECT_EQ(ClippedTexts(), std::vector<QString>{}) << "at " << percent << " %";
    EXPECT_GE(Form().LayoutScaleFactor(), scale);
    EXPECT_LE(Form().LayoutScaleFactor(), scale + 0.1) << "at " << percent << " %";
  }
}

struct Relayout {
  double from;
  double to;
};

void PrintTo(const Relayout& r, std::ostream* os) { *os << r.from << " to " << r.to; }

class LaidOutAnew : public testing::TestWithParam<Relayout> {};

// A window laid out anew for another screen, with an estate drawn, sorted and credited, shows
// every pixel as a window made for that screen: places, fonts, grids' rows, lists' lines, the
// status bar's panels, scroll bars and button images.
TEST_P(LaidOutAnew, LooksAsAWindowMadeAtItsScale) {
  const auto [from, to] = GetParam();
  const std::vector<Value> script{1, 2, 5, 10, 20, 50, 100};
  ScriptedIndices madeIndices = ScriptedIndices::OfValues(script);
  ScriptedIndices relaidIndices = ScriptedIndices::OfValues(script);
  TForm1 made(madeIndices, to);
  TForm1 relaid(relaidIndices, from);
  for (TForm1* window : {&made, &relaid}) {
    // Shown, which lays out the scroll areas, but neither on the screen nor active.
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    window->ValScB->setValue(100);
    window->ValueBtnClick();
    window->SortBtnClick();
    window->CarryBtnClick();
  }
  relaid.ShowAtLayoutScale(to);
  ASSERT_EQ(relaid.size(), made.size());
  const QImage expected = made.grab().toImage();
  const QImage shown = relaid.grab().toImage();
  if (shown != expected) {
    const QString name = QStringLiteral("laid-out-anew-%1-to-%2").arg(from).arg(to);
    expected.save(name + QStringLiteral("-made.png"));
    shown.save(name + QStringLiteral("-relaid.png"));
    ADD_FAILURE() << "differs from a window made at its scale: see " << name << "-*.png";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, LaidOutAnew,
                         testing::Values(Relayout{1, 9 / 11.0}, Relayout{9 / 11.0, 1},
                                         Relayout{1, 1.5}, Relayout{1.25, (1366 - 16) / 1417.0},
                                         Relayout{1, 0.5}));

struct FactorCase {
  QString scaleFactor;       // QT_SCALE_FACTOR
  QString screenFactors;     // QT_SCREEN_SCALE_FACTORS
  QByteArray qtScaleFactor;  // what Qt is given instead; empty: none
  QByteArray qtScreenFactors;
  double layout;  // on the first screen, at 96 dots per inch
  std::vector<QString> refused = {};
};

void PrintTo(const FactorCase& c, std::ostream* os) {
  *os << "QT_SCALE_FACTOR=" << c.scaleFactor.toStdString()
      << " QT_SCREEN_SCALE_FACTORS=" << c.screenFactors.toStdString();
}

class DesktopFactors : public testing::TestWithParam<FactorCase> {};

// Qt keeps the whole part of a desktop's factor, which the classic look's one-pixel lines need,
// rounded down: rounded to the nearest, 1.5 would make Qt double the pixels and the layout shrink
// them by a quarter. The layout takes the rest.
TEST_P(DesktopFactors, LeaveQtTheirWholePartsAndTheLayoutTheRest) {
  const FactorCase& c = GetParam();
  const DesktopScale scale = DesktopScale::Split(c.scaleFactor, c.screenFactors);
  EXPECT_EQ(scale.QtScaleFactor(), c.qtScaleFactor);
  EXPECT_EQ(scale.QtScreenScaleFactors(), c.qtScreenFactors);
  const QScreen& screen = *QGuiApplication::primaryScreen();
  ASSERT_EQ(screen.logicalDotsPerInch(), 96);
  EXPECT_DOUBLE_EQ(scale.On(screen), c.layout);
  EXPECT_EQ(scale.Refused(), c.refused);
}

INSTANTIATE_TEST_SUITE_P(
    Variables, DesktopFactors,
    testing::Values(
        FactorCase{"", "", "", "", 1}, FactorCase{"1", "", "1", "", 1},
        FactorCase{"1.25", "", "1", "", 1.25}, FactorCase{"1.5", "", "1", "", 1.5},
        FactorCase{"1.75", "", "1", "", 1.75}, FactorCase{"2", "", "2", "", 1},
        FactorCase{"2.5", "", "2", "", 1.25}, FactorCase{"2.9", "", "2", "", 1.45},
        FactorCase{"0.8", "", "1", "", 0.8}, FactorCase{"0.5", "", "1", "", 0.5},
        FactorCase{"4", "", "4", "", 1}, FactorCase{"", "1.5;2", "", "1;2", 1.5},
        FactorCase{"", "2.5", "", "2", 1.25}, FactorCase{"1.5", "1.5", "1", "1", 2.25},
        // What no desktop can mean is refused, and the window is as without it; Qt
        // takes none of a variable where one of its factors is refused, and neither
        // does the layout.
        FactorCase{"x", "", "", "", 1, {"QT_SCALE_FACTOR=x"}},
        FactorCase{"inf", "", "", "", 1, {"QT_SCALE_FACTOR=inf"}},
        FactorCase{"-inf", "", "", "", 1, {"QT_SCALE_FACTOR=-inf"}},
        FactorCase{"nan", "", "", "", 1, {"QT_SCALE_FACTOR=nan"}},
        FactorCase{"0", "", "", "", 1, {"QT_SCALE_FACTOR=0"}},
        FactorCase{"-1", "", "", "", 1, {"QT_SCALE_FACTOR=-1"}},
        FactorCase{"1e-300", "", "", "", 1, {"QT_SCALE_FACTOR=1e-300"}},
        FactorCase{"0.1", "", "", "", 1, {"QT_SCALE_FACTOR=0.1"}},
        FactorCase{"4.01", "", "", "", 1, {"QT_SCALE_FACTOR=4.01"}},
        FactorCase{"100", "", "", "", 1, {"QT_SCALE_FACTOR=100"}},
        FactorCase{"1e9", "", "", "", 1, {"QT_SCALE_FACTOR=1e9"}},
        FactorCase{"", "1.5;x", "", "", 1, {"QT_SCREEN_SCALE_FACTORS=1.5;x"}},
        FactorCase{"", "eDP-1=nan", "", "", 1, {"QT_SCREEN_SCALE_FACTORS=eDP-1=nan"}},
        FactorCase{
            "inf", "2;inf", "", "", 1, {"QT_SCALE_FACTOR=inf", "QT_SCREEN_SCALE_FACTORS=2;inf"}}));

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
  QWidget* total = Form().StatusBar->ReadPanels()[kSumPair];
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

// A click on a button that disables it, in a window cut down, hands the focus to the scroll bar
// without scrolling to it: the view would move under the pointer, and a double click's second
// click would land on another control, "Eurowerte erstellen" among them.
TEST_F(WindowTest, AFocusMovedInAnswerToAClickLeavesTheViewUnderThePointer) {
  Key(Qt::Key_Return);
  Form().resize(200, 120);
  Form().RetryBtn->setFocus(Qt::TabFocusReason);
  const QPoint content = Form().Panel1->pos();
  const QPoint retry = Form().RetryBtn->mapTo(&Form(), Form().RetryBtn->rect().center());
  QTest::mouseDClick(Form().windowHandle(), Qt::LeftButton, {}, retry);
  EXPECT_EQ(QApplication::focusWidget(), Form().ValScB);
  EXPECT_EQ(Form().Panel1->pos(), content);
  EXPECT_EQ(Form().ListBoxValue->count(), 0) << "the second click drew an estate";
  EXPECT_EQ(Form().ValScB->value(), 4);
  // The keyboard still brings the focus into view.
  Key(Qt::Key_Tab);
  Key(Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), Form().ValScB);
  EXPECT_NE(Form().Panel1->pos(), content);
}

// A keyboard user reaches every value the window shows: a Tab round over a window cut down, as
// on screens of 1024 x 768 and 800 x 600, brings the status bar's total into view on the way, and
// ends with the view where it began, no edge cut that was whole.
// A Tab round, and a Shift+Tab round, through a window too small for its controls: the total
// comes into view on the way, a control the window moves to is shown alike whichever way the
// focus came, and the round ends with the window as it began.
TEST_F(WindowTest, ATabRoundBringsTheTotalIntoViewAndEndsWhereItBegan) {
  Key(Qt::Key_Return);
  for (const QSize size : {QSize(1008, 503), QSize(1008, 400), QSize(784, 400)}) {
    std::map<QWidget*, int> shownAt;  // by Tab
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
      const std::string what = (key == Qt::Key_Tab ? "Tab at " : "Shift+Tab at ") +
                               std::to_string(size.width()) + " x " + std::to_string(size.height());
      Form().resize(size);
      Form().ValScB->setFocus(Qt::TabFocusReason);
      auto bars = Form().findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly);
      QScrollBar* across = bars[0]->orientation() == Qt::Horizontal ? bars[0] : bars[1];
      QScrollBar* down = across == bars[0] ? bars[1] : bars[0];
      ASSERT_TRUE(across->isVisible());
      ASSERT_EQ(across->value(), 0);
      ASSERT_EQ(down->value(), 0);
      QWidget* total = Form().StatusBar->ReadPanels()[kSumPair];
      const int clientWidth = Form().width() - (down->isVisible() ? down->width() : 0);
      bool totalSeen = false;
      for (int tab = 0; tab < 20; ++tab) {
        const int before = across->value();
        Key(key);
        const QRect place(total->mapTo(&Form(), QPoint(0, 0)), total->size());
        totalSeen = totalSeen || (place.left() >= 0 && place.right() < clientWidth);
        QWidget* focused = QApplication::focusWidget();
        if (key == Qt::Key_Tab) {
          shownAt[focused] = across->value();
        } else if (across->value() != before) {
          // Where the window moves, it moves to where Tab shows the control.
          EXPECT_EQ(across->value(), shownAt[focused])
              << what << ": " << focused->objectName().toStdString() << " not as by Tab";
        }
        if (focused == Form().ValScB) break;
      }
      EXPECT_TRUE(totalSeen) << what;
      EXPECT_EQ(across->value(), 0) << what;
      EXPECT_EQ(down->value(), 0) << what;
    }
  }
}

// Where the window scrolls only sideways, the plain wheel over its face scrolls it sideways.
TEST_F(WindowTest, ThePlainWheelScrollsSidewaysWhereTheWindowOnlyScrollsSideways) {
  Form().resize(1008, 503);
  auto bars = Form().findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly);
  QScrollBar* across = bars[0]->orientation() == Qt::Horizontal ? bars[0] : bars[1];
  ASSERT_TRUE(across->isVisible());
  ASSERT_FALSE((across == bars[0] ? bars[1] : bars[0])->isVisible());
  // Where no control takes it, the wheel comes up to the window's face.
  const QPoint point = Form().GroupBox1->mapTo(&Form(), QPoint(370, 100));
  QWheelEvent wheel(point, Form().mapToGlobal(QPointF(point)), {}, {0, -120}, Qt::NoButton, {},
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&Form(), &wheel);
  EXPECT_GT(across->value(), 0);
}

// Whatever way the window is cut down, the scroll bars reach every pixel of its controls: scrolled
// to both ends, the content's top left and its bottom right, the status bar's end included, lie
// in the view. A scroll bar along one edge takes room from the other direction, which must then
// scroll too.
TEST_F(WindowTest, TheScrollBarsReachEveryEdgeOfAWindowCutDown) {
  const std::vector<QSize> sizes{{1417, 400}, {1417, 486}, {1400, 487}, {1416, 487},
                                 {1410, 480}, {900, 300},  {1401, 471}, {200, 100}};
  auto bars = Form().findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(bars.size(), 2);
  QScrollBar* across = bars[0]->orientation() == Qt::Horizontal ? bars[0] : bars[1];
  QScrollBar* down = across == bars[0] ? bars[1] : bars[0];
  for (const QSize size : sizes) {
    Form().resize(size);
    const QSize view(Form().width() - (down->isVisible() ? down->width() : 0),
                     Form().height() - (across->isVisible() ? across->height() : 0));
    const auto place = [this](QWidget* control) {
      return QRect(control->mapTo(&Form(), QPoint(0, 0)), control->size());
    };
    // Only a scroll bar that shows can be moved.
    if (across->isVisible()) across->setValue(across->maximum());
    if (down->isVisible()) down->setValue(down->maximum());
    const QRect farContent = place(Form().Panel1);
    const QRect farBar = place(Form().StatusBar);
    EXPECT_LE(farContent.right(), view.width() - 1)
        << "width " << size.width() << " height " << size.height();
    EXPECT_LE(farBar.right(), view.width() - 1) << size.width() << "x" << size.height();
    EXPECT_LE(farBar.bottom(), view.height() - 1) << size.width() << "x" << size.height();
    // The status bar follows the view's bottom edge, but never over the content's bottom.
    EXPECT_LT(farContent.bottom(), farBar.top()) << size.width() << "x" << size.height();
    across->setValue(0);
    down->setValue(0);
    EXPECT_EQ(place(Form().Panel1).topLeft(), QPoint(0, 0)) << size.width() << "x" << size.height();
  }
}

// The layout is scaled by its controls' edges, not by their sizes: the edges of controls side by
// side that line up in the table line up at every scale (the green list's and the navy grid's
// bottoms, the three buttons' left edges and right edges), no control moves past a neighbour's
// edge that it kept clear of, and none sticks out of its parent.
TEST(ScaledLayout, KeepsTheTablesEdgesInLineAndInOrder) {
  ScriptedIndices indices = ScriptedIndices::OfValues({1});
  const TForm1 asLaidOut(indices);
  const auto controls = [](const TForm1& form) {
    std::vector<QWidget*> found;
    for (QWidget* control : form.findChildren<QWidget*>()) {
      if (!control->objectName().isEmpty() && !control->objectName().startsWith(u"qt_")) {
        found.push_back(control);
      }
    }
    return found;
  };
  const std::vector<QWidget*> unscaled = controls(asLaidOut);
  // Left, right, top and bottom, as the table gives them: the far edges past the last pixel.
  const auto edges = [](const QWidget* control) {
    const QRect r = control->geometry();
    return std::array{r.left(), r.left() + r.width(), r.top(), r.top() + r.height()};
  };
  std::vector<double> factors{9.0 / 11.0, 1.25, 1.5, 1.75};
  for (double factor = 0.82; factor < 2.0; factor += 0.01) factors.push_back(factor);
  for (const double factor : factors) {
    const TForm1 form(indices, factor);
    const std::vector<QWidget*> scaled = controls(form);
    ASSERT_EQ(scaled.size(), unscaled.size());
    for (std::size_t a = 0; a < unscaled.size(); ++a) {
      for (std::size_t b = 0; b < unscaled.size(); ++b) {
        if (unscaled[a]->parentWidget()->objectName() !=
            unscaled[b]->parentWidget()->objectName()) {
          continue;
        }
        for (std::size_t i = 0; i < 4; ++i) {
          for (std::size_t j = i / 2 * 2; j < i / 2 * 2 + 2; ++j) {
            const int before = edges(unscaled[a])[i] - edges(unscaled[b])[j];
            const int after = edges(scaled[a])[i] - edges(scaled[b])[j];
            const bool kept = before == 0 ? after == 0 : before < 0 ? after <= 0 : after >= 0;
            EXPECT_TRUE(kept) << "scale " << factor << ": " << unscaled[a]->objectName() << " edge "
                              << i << " and " << unscaled[b]->objectName() << " edge " << j << ": "
                              << before << " pixels apart as laid out, " << after << " scaled";
          }
        }
      }
      const QWidget* parent = scaled[a]->parentWidget();
      if (parent != &form) {
        EXPECT_TRUE(parent->rect().contains(scaled[a]->geometry()))
            << "scale " << factor << ": " << scaled[a]->objectName() << " outside its parent";
      }
    }
  }
}

}  // namespace
