// What the user sees, pixel by pixel: the focus mark on every control that takes the focus, the
// display fields, the buttons' bevels and the status bar over what lies behind it.
#include <QGroupBox>
#include <QImage>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>
#include <set>

#include "colour_schemes.h"
#include "ui/classic_style.h"
#include "ui/colours.h"
#include "ui/controls/contrast.h"
#include "ui/controls/focus_mark.h"
#include "window_fixture.h"

namespace {

double Contrast(QRgb a, QRgb b) { return ContrastRatio(QColor(a), QColor(b)); }

QImage Picture(QWidget* control) {
  return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct MarkCount {
  int changed = 0;  // pixels that differ between the two pictures
  int visible = 0;  // of those, the pixels whose colours differ by 3:1 or more
  // Of the visible ones, those that stand out, in the picture without the focus, from every
  // neighbour that the focus leaves alone: a mark there, not the background it is drawn on.
  int markedWithoutFocus = 0;
};

MarkCount Mark(const QImage& unfocused, const QImage& focused) {
  MarkCount count;
  // Whether a pixel of the picture without the focus differs from each of its neighbours that
  // the focus leaves alone, where it has any.
  const auto standsOut = [&](int x, int y) {
    bool any = false;
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
      const QPoint next(x + step.x(), y + step.y());
      if (!unfocused.rect().contains(next) || unfocused.pixel(next) != focused.pixel(next)) {
        continue;
      }
      if (unfocused.pixel(next) == unfocused.pixel(x, y)) return false;
      any = true;
    }
    return any;
  };
  for (int y = 0; y < focused.height(); ++y) {
    for (int x = 0; x < focused.width(); ++x) {
      const QRgb a = unfocused.pixel(x, y);
      const QRgb b = focused.pixel(x, y);
      if (a == b) continue;
      ++count.changed;
      if (Contrast(a, b) < 3.0) continue;
      ++count.visible;
      count.markedWithoutFocus += standsOut(x, y);
    }
  }
  return count;
}

// A mark on the control with the focus, not on the control without it.
void ExpectMarkWithTheFocus(const MarkCount& mark, const std::string& what) {
  EXPECT_GE(mark.visible, 20) << what << ": " << mark.changed << " pixels change with the focus, "
                              << mark.visible << " of them visibly";
  EXPECT_EQ(mark.markedWithoutFocus, 0)
      << what << ": of the " << mark.visible << " pixels that change visibly with the focus, "
      << mark.markedWithoutFocus << " stand out from what they lie on while it has not got it";
}

// Tabs once round the chain. At each control, the picture of the control with the focus must
// differ from its picture once the focus has moved on by a mark of at least 20 pixels, each
// with a contrast of 3:1 or more to the pixel it replaces, and the mark must be in the picture
// with the focus: without it, each of those pixels is the colour of a neighbour that the focus
// leaves alone. Returns the controls visited.
class FocusMarks : public WindowTest {
 protected:
  std::set<QString> WalkTheTabChain() {
    std::set<QString> visited;
    QWidget* start = QApplication::focusWidget();
    // Bounded by the Tabs, not the controls: a Tab that stays in one control would walk for ever.
    int tabs = 0;
    do {
      QWidget* control = QApplication::focusWidget();
      const QImage focused = Picture(control);
      Key(Qt::Key_Tab);
      ExpectMarkWithTheFocus(Mark(Picture(control), focused), control->objectName().toStdString());
      visited.insert(control->objectName());
    } while (QApplication::focusWidget() != start && ++tabs < 40);
    return visited;
  }
};

TEST_F(FocusMarks, ShowOnEveryControlEmptyAndFilled) {
  std::set<QString> visited = WalkTheTabChain();  // the lists and grids empty
  MoveScrollBarTo(100);
  Click(Form().ValueBtn);
  visited.merge(WalkTheTabChain());
  Click(Form().SortBtn);
  Click(Form().CarryBtn);
  visited.merge(WalkTheTabChain());  // every list and grid filled
  EXPECT_EQ(visited,
            (std::set<QString>{"ValScB", "ValueBtn", "SortBtn", "ListBoxValue", "StringGridValue",
                               "ListBoxSorted", "StringGridSorted", "StringGridSister1",
                               "StringGridSister2", "CarryBtn", "RetryBtn", "CloseBtn"}));
}

// A list that has the focus shows its mark also when lines come into it, or when a click lands
// below its last line: on its first line, made current without being selected.
TEST_F(FocusMarks, StayOnAListThatFillsOrIsClickedBelowItsLines) {
  ListBox* list = Form().ListBoxValue;
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), list);
  Key(Qt::Key_Return);
  ASSERT_EQ(list->count(), 4);
  ASSERT_EQ(QApplication::focusWidget(), list);
  const auto expectMark = [&](const char* after) {
    const QImage focused = Picture(list);
    Form().ValScB->setFocus();
    ExpectMarkWithTheFocus(Mark(Picture(list), focused), after);
  };
  expectMark("lines came in");
  Click(list->viewport(), {20, list->viewport()->height() - 5});
  ASSERT_EQ(QApplication::focusWidget(), list);
  expectMark("a click below the last line");
  EXPECT_TRUE(list->selectedItems().isEmpty());
}

// The two display fields are disabled, yet read like enabled ones: the window background, and
// text that stands out from it by at least 4.5:1.
TEST_F(WindowTest, TheDisplayFieldsAreReadableInEveryStage) {
  const QRgb windowBackground = QApplication::palette().color(QPalette::Base).rgb();
  const auto expectReadable = [&](const char* stage) {
    for (QLineEdit* edit : {Form().ValueEdit, Form().Sister1Edit}) {
      const QImage picture = Picture(edit);
      // Inside the sunken frame.
      const QRect inside = edit->rect().adjusted(3, 3, -3, -3);
      EXPECT_EQ(picture.pixel(inside.topLeft()), windowBackground)
          << stage << ", " << edit->objectName();
      int legible = 0;
      for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
          if (Contrast(picture.pixel(x, y), windowBackground) >= 4.5) ++legible;
        }
      }
      EXPECT_GE(legible, 20) << stage << ", " << edit->objectName() << " shows " << edit->text()
                             << " without enough contrast";
    }
  };
  expectReadable("at start");
  Click(Form().ValueBtn);
  expectReadable("drawn");
  Click(Form().SortBtn);
  Click(Form().CarryBtn);
  expectReadable("credited");
  Click(Form().RetryBtn);
  expectReadable("retried");
}

// Each button's raised bevel fills its whole place, 145 x 25: the light outer line on its top
// and left edges, the shadow line on its bottom and right edges.
TEST_F(WindowTest, ButtonBevelsFillTheirPlaceExactly) {
  const QImage window = Picture(&Form());
  for (BitmapButton* button : {Form().ValueBtn, Form().SortBtn, Form().RetryBtn, Form().CloseBtn}) {
    ASSERT_EQ(button->size(), QSize(145, 25));
    const QRect place(button->mapTo(&Form(), QPoint(0, 0)), button->size());
    const QPalette::ColorGroup group = button->isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QRgb light = button->palette().color(group, QPalette::Light).rgb();
    const QRgb shadow = button->palette().color(group, QPalette::Shadow).rgb();
    int wrong = 0;
    for (int x = place.left(); x < place.right(); ++x) {
      wrong += window.pixel(x, place.top()) != light;
      wrong += window.pixel(x + 1, place.bottom()) != shadow;
    }
    for (int y = place.top(); y < place.bottom(); ++y) {
      wrong += window.pixel(place.left(), y) != light;
      wrong += window.pixel(place.right(), y + 1) != shadow;
    }
    EXPECT_EQ(wrong, 0) << button->objectName() << ": " << wrong
                        << " pixels of the outer bevel lines are off";
  }
}

// In a window smaller than its design, the status bar lies over the panel's group boxes and
// must hide them: its panels look exactly as they do over the bare window face.
TEST_F(WindowTest, TheStatusBarHidesWhatLiesBehindIt) {
  const auto panels = [this] {
    // The panels without the size grip at the right end.
    return Picture(Form().StatusBar).copy(0, 0, 900, Form().StatusBar->height());
  };
  const QImage overTheFace = panels();
  Form().resize(1000, 400);
  // Above the window's horizontal scroll bar, as wide as the content.
  const int scrollBar = Form().style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  ASSERT_EQ(Form().StatusBar->geometry(), QRect(0, 400 - scrollBar - 19, 1417, 19));
  ASSERT_TRUE(Form().StatusBar->geometry().intersects(
      Form().GroupBox3->geometry().translated(Form().Panel1->pos())));
  EXPECT_EQ(Picture(&Form()).copy(Form().StatusBar->geometry()).copy(0, 0, 900, 19), overTheFace);
}

// The count's scroll bar is a scroll bar control of the classic desktop: its thumb is as long as
// the bar is thick, whatever its page, and runs from the one arrow button to the other.
TEST_F(WindowTest, TheCountScrollBarsThumbIsSquare) {
  ScrollBar* bar = Form().ValScB;
  const int arrow = bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
  for (const int position : {4, 50, 100}) {
    bar->setValue(position);
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.pageStep = bar->pageStep();
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                     QStyle::SC_ScrollBarSlider, bar);
    EXPECT_EQ(thumb.size(), QSize(bar->height(), bar->height())) << "at " << position;
    if (position == 4) {
      EXPECT_EQ(thumb.left(), arrow);
    } else if (position == 100) {
      EXPECT_EQ(thumb.right(), bar->width() - arrow - 1);
    }
  }
}

// The Windows style's drawing with the classic style's square thumb: what the classic style must
// draw, pixel for pixel.
class WindowsWithASquareThumb : public QProxyStyle {
 public:
  WindowsWithASquareThumb() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    return classic_.subControlRect(control, option, part, widget);
  }

 private:
  ClassicStyle classic_;
};

// The window's style fills the bevels and frames the Windows style strokes; every pixel of the
// window must still be the Windows style's, but for the scroll bar's square thumb, through a
// course with lists that scroll, buttons disabled, focused and held down, and a scroll bar at
// either end.
TEST_F(WindowTest, TheClassicStyleDrawsTheWindowAsTheWindowsStyleDoes) {
  auto windows = std::make_unique<WindowsWithASquareThumb>();
  QList<QWidget*> widgets = Form().findChildren<QWidget*>();
  widgets.append(&Form());
  const auto expectTheWindowsPixels = [&](const char* stage) {
    const QImage classic = Picture(&Form());
    for (QWidget* widget : widgets) widget->setStyle(windows.get());
    const QImage expected = Picture(&Form());
    // Back to the application's style.
    for (QWidget* widget : widgets) widget->setStyle(nullptr);
    EXPECT_TRUE(classic == expected) << stage << ": the pictures differ";
  };
  expectTheWindowsPixels("opened");
  MoveScrollBarTo(100);
  Click(Form().ValueBtn);
  expectTheWindowsPixels("100 values drawn, focus on the scroll bar");
  Form().ListBoxValue->verticalScrollBar()->setValue(50);
  Click(Form().StringGridValue);
  expectTheWindowsPixels("a list scrolled, focus in a grid");
  Click(Form().SortBtn);
  Form().SortBtn->setFocus();
  expectTheWindowsPixels("sorted, focus on a disabled button's neighbour");
  Click(Form().CarryBtn);
  QTest::mousePress(Form().RetryBtn, Qt::LeftButton);
  expectTheWindowsPixels("credited, a button held down");
  QTest::mouseRelease(Form().RetryBtn, Qt::LeftButton);
  MoveScrollBarTo(4);
  expectTheWindowsPixels("retried, the scroll bar at its start");
}

// The window's style fills the group boxes' etched frames instead of stroking them; the pixels
// must be the Windows style's, with and without a title, at the window's sizes and small ones.
TEST(ClassicStyle, DrawsGroupBoxesAsTheWindowsStyleDoes) {
  std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
  ClassicStyle classic;
  for (const QSize size :
       {QSize(1385, 177), QSize(185, 265), QSize(4, 4), QSize(5, 5), QSize(7, 30)}) {
    for (const QString& title : {QString(), QStringLiteral("Aufteilungs-Übersicht")}) {
      QGroupBox box(title);
      box.resize(size);
      box.setStyle(windows.get());
      const QImage expected = Picture(&box);
      box.setStyle(&classic);
      EXPECT_EQ(Picture(&box), expected) << size.width() << " x " << size.height() << ", "
                                         << (title.isEmpty() ? "no title" : "with a title");
    }
  }
}

// The pixel of an area that stands out most from the background: a text's own colour, where its
// strokes are solid.
QRgb Ink(const QImage& picture, const QRect& area, QRgb background) {
  QRgb ink = background;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (Contrast(picture.pixel(x, y), background) > Contrast(ink, background)) {
        ink = picture.pixel(x, y);
      }
    }
  }
  return ink;
}

QRect TitleArea(const QGroupBox& box) {
  QStyleOptionGroupBox option;
  option.initFrom(&box);
  option.text = box.title();
  option.lineWidth = 1;
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  option.textAlignment = box.alignment();
  return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
}

// The window as it is open when the desktop's colours change to a scheme's.
class UnderScheme : public FocusMarks, public testing::WithParamInterface<Scheme> {
 protected:
  void SetUp() override {
    desktop_ = QApplication::palette();
    FocusMarks::SetUp();
    QApplication::setPalette(PaletteOf(GetParam()));
    QCoreApplication::processEvents();
  }
  void TearDown() override { QApplication::setPalette(desktop_); }

 private:
  QPalette desktop_;
};

struct TextPair {
  const char* what;
  QWidget* control;
  QRect area;  // in the control
  QRgb background;
  double ratio;
};

// The face is the scheme's, and every text stands out from what it stands on: the window's own
// colours on the face and on their own backgrounds, the desktop's, and the disabled captions.
TEST_P(UnderScheme, EveryTextStandsOutFromWhatItStandsOn) {
  const Scheme& scheme = GetParam();
  const QRgb face = QColor(scheme.face).rgb();
  Click(Form().ValueBtn);
  Click(Form().SortBtn);
  Click(Form().CarryBtn);
  EXPECT_EQ(Picture(&Form()).pixel(4, 4), face);
  const auto cell = [](StringGrid* grid, int row) {
    return grid->visualRect(grid->model()->index(row, 1)).adjusted(1, 1, -2, -2);
  };
  const auto line = [](ListBox* list) { return list->visualItemRect(list->item(0)); };
  const auto caption = [](BitmapButton* button) {
    return QRect(button->width() / 2, 4, button->width() / 2 - 6, button->height() - 8);
  };
  TForm1& f = Form();
  const TextPair pairs[] = {
      {"the title Eingabe-Operationen", f.GroupBox1, TitleArea(*f.GroupBox1), face, 4.5},
      {"Aktuell", f.StaticText3, f.StaticText3->rect(), face, 4.5},
      {"the sum's verdict", f.SumLabel, f.SumLabel->rect(), face, 3.0},
      {"the heirs' verdict", f.MainLabel, f.MainLabel->rect(), face, 3.0},
      {"yellow on green", f.ListBoxValue->viewport(), line(f.ListBoxValue), clGreen.rgb(), 4.5},
      {"yellow on purple", f.ListBoxSorted->viewport(), line(f.ListBoxSorted), clPurple.rgb(), 4.5},
      {"white on navy", f.StringGridValue->viewport(), cell(f.StringGridValue, 1), clNavy.rgb(),
       4.5},
      {"white on maroon", f.StringGridSorted->viewport(), cell(f.StringGridSorted, 1),
       clMaroon.rgb(), 4.5},
      {"Agnes's account", f.StringGridSister1->viewport(), cell(f.StringGridSister1, 1),
       QColor(scheme.base).rgb(), 4.5},
      {"the status bar", f.StatusBar, QRect(4, 3, 100, f.StatusBar->height() - 6), face, 4.5},
      {"the disabled Eurowerte erstellen", f.ValueBtn, caption(f.ValueBtn), face, 3.0},
      {"the disabled Sortieren", f.SortBtn, caption(f.SortBtn), face, 3.0},
  };
  for (const auto& [what, control, area, background, ratio] : pairs) {
    const QRgb ink = Ink(Picture(control), area, background);
    EXPECT_GE(Contrast(ink, background), ratio)
        << what << ": " << QColor(ink).name() << " on " << QColor(background).name();
  }
}

// A raised button is lit at its top left: its top and left edges are not darker than its bottom
// and right ones, and both stand apart from the face.
TEST_P(UnderScheme, RaisedButtonsLookRaised) {
  BitmapButton* button = Form().CloseBtn;
  const QImage picture = Picture(button);
  const QRgb face = QColor(GetParam().face).rgb();
  const int w = button->width(), h = button->height();
  for (const auto& [lit, shaded] : {std::pair{QPoint(w / 2, 0), QPoint(w / 2, h - 1)},
                                    std::pair{QPoint(0, h / 2), QPoint(w - 1, h / 2)}}) {
    const QColor top(picture.pixel(lit));
    const QColor bottom(picture.pixel(shaded));
    EXPECT_GE(Luminance(top), Luminance(bottom))
        << top.name() << " lit, " << bottom.name() << " shaded";
    EXPECT_GE(Contrast(top.rgb(), face), 1.1) << top.name();
    EXPECT_GE(Contrast(bottom.rgb(), face), 1.1) << bottom.name();
  }
}

TEST_P(UnderScheme, FocusMarksShowOnEveryControl) {
  WalkTheTabChain();
  Click(Form().ValueBtn);
  Click(Form().SortBtn);
  Click(Form().CarryBtn);
  WalkTheTabChain();
}

INSTANTIATE_TEST_SUITE_P(Desktops, UnderScheme, testing::ValuesIn(kSchemes),
                         [](const auto& scheme) { return std::string(scheme.param.name); });

// The window follows the desktop's colours while it is open, to look as one opened under them,
// and back again.
TEST_F(WindowTest, FollowsTheDesktopsColoursAndBack) {
  const QPalette desktop = QApplication::palette();
  const QImage before = Picture(&Form());
  for (const Scheme& scheme : kSchemes) {
    QApplication::setPalette(PaletteOf(scheme));
    QCoreApplication::processEvents();
    const QImage followed = Picture(&Form());
    Open({1, 2, 5, 10, 20, 50, 100});
    EXPECT_TRUE(Picture(&Form()) == followed) << scheme.name;
  }
  QApplication::setPalette(desktop);
  QCoreApplication::processEvents();
  EXPECT_TRUE(Picture(&Form()) == before);
}

}  // namespace
