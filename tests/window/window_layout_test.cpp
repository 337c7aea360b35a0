// What the window shows before the user does anything, and what can break silently in its
// layout: a control outside its parent, a font that did not resolve, a grid's rows out of reach.
#include <QFontInfo>
#include <QScrollBar>
#include <algorithm>
#include <string>

#include "ui/main_window_tables.h"
#include "window_fixture.h"

namespace {

// Compares the window's starting state, control tree, fonts and geometry with fixed expected
// values. The fixture opens a new window at layout scale 1.0 for a test, which is why sizes can be
// given in exact pixels. Controls are reached through the form's members or looked up by object
// name, so the names themselves are under test too. Two tests click ValueBtn first, because the
// verdict labels stay hidden until a draw.
TEST_F(WindowTest, StartsWithOnlyDrawingAndClosingClickable) {
  // The flags stand in the order ValueBtn, SortBtn, CarryBtn, RetryBtn, CloseBtn, so the first and
  // the last are the enabled ones.
  EXPECT_EQ(Buttons(), (ButtonStates{true, false, false, false, true}));
  EXPECT_EQ(Form().windowTitle(), "Nachlasswaage");
  EXPECT_EQ(Form().size(), QSize(1417, 487));
  EXPECT_EQ(Form().ValueEdit->text(), "4");
  EXPECT_EQ(Form().Sister1Edit->text(), "0");
  EXPECT_FALSE(Form().ValueEdit->isEnabled());
  EXPECT_FALSE(Form().Sister1Edit->isEnabled());
  EXPECT_FALSE(Form().MainLabel->isVisible());
  EXPECT_FALSE(Form().SumLabel->isVisible());
  EXPECT_EQ(Form().ListBoxValue->count(), 0);
  // Filled pads an empty list to a hundred empty texts, so this checks that the whole column is
  // blank.
  EXPECT_EQ(Column(Form().StringGridValue, 0), Filled({}));
  // The ampersand marks the letter that works with Alt, so these captions go with the Alt+W and
  // Alt+C of the keyboard tests.
  EXPECT_EQ(Form().RetryBtn->text(), "&Wiederholen");
  EXPECT_EQ(Form().CloseBtn->text(), "S&chließen");
}

// Before a draw the status bar knows no value; its captions are whole from the start.
TEST_F(WindowTest, TheStatusBarShowsNoValueBeforeADrawAndWholeCaptions) {
  for (std::size_t pair = 0; pair < std::size(kStatusPairs); ++pair) {
    EXPECT_EQ(Form().StatusBar->Value(pair), QString::fromLatin1(kUnknown))
        << Form().StatusBar->ReadPair(pair);
  }
  // Every panel's text fits it, a caption's as a value's.
  for (const QLabel* panel : Form().StatusBar->findChildren<QLabel*>()) {
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), panel->contentsRect().width())
        << panel->text();
  }
}

// Every widget of the window that shows, Qt's own parts of the controls included, lies wholly
// inside its parent: where one sticks out, its parent cuts it off.
TEST_F(WindowTest, EveryControlSitsInsideItsParent) {
  Click(Form().ValueBtn);  // shows the verdict labels at their drawn size
  for (const QWidget* control : Form().findChildren<QWidget*>()) {
    if (!control->isVisible() || control->geometry().isEmpty()) continue;
    const QWidget* parent = control->parentWidget();
    EXPECT_TRUE(parent->rect().contains(control->geometry()))
        << control->metaObject()->className() << " " << control->objectName() << " at "
        << testing::PrintToString(control->geometry()) << " in " << parent->objectName() << " of "
        << testing::PrintToString(parent->size());
  }
}

TEST_F(WindowTest, NoTextIsClipped) {
  // ClippedTexts skips hidden labels, so without a draw the verdict labels would go unchecked.
  Click(Form().ValueBtn);
  // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
  // the names of the clipped controls.
  EXPECT_EQ(ClippedTexts(), std::vector<QString>{});
}

// Every font the window asks for is installed: drawn in the family, at the pixel size and in the
// style asked for, not in whatever the system puts in its place.
TEST_F(WindowTest, EveryFontResolvesAsAskedFor) {
  Click(Form().ValueBtn);
  QWidgetList controls = Form().findChildren<QWidget*>();
  controls.push_back(&Form());
  for (const QWidget* control : controls) {
    const QFont& asked = control->font();
    const QFontInfo info(asked);
    const std::string name =
        control->metaObject()->className() + std::string(" ") + control->objectName().toStdString();
    EXPECT_EQ(info.family(), asked.family()) << name;
    EXPECT_EQ(info.pixelSize(), asked.pixelSize()) << name;
    EXPECT_EQ(info.bold(), asked.bold()) << name;
    EXPECT_EQ(info.italic(), asked.italic()) << name;
  }
}

// After a draw of as many values as the count allows, each grid's scroll bar reaches its last
// row and shows it whole, with no row after it: in the value grids the last value's row.
TEST_F(WindowTest, EveryGridsScrollBarReachesItsLastRow) {
  Key(Qt::Key_End);
  const int count = Form().ValScB->maximum();
  ASSERT_EQ(Form().ValueEdit->text(), QString::number(count));
  Click(Form().ValueBtn);
  Click(Form().SortBtn);
  Click(Form().CarryBtn);
  for (StringGrid* grid : Form().findChildren<StringGrid*>()) {
    SCOPED_TRACE(grid->objectName().toStdString());
    QScrollBar* bar = grid->verticalScrollBar();
    for (int click = 0; click < count && bar->value() < bar->maximum(); ++click) {
      ClickPageDown(bar);
    }
    int lowest = -1;
    for (int y = 0; y < grid->viewport()->height(); ++y) lowest = std::max(lowest, grid->rowAt(y));
    ASSERT_EQ(lowest, count - 1);
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
      const QRect cell = grid->visualRect(grid->model()->index(lowest, column));
      EXPECT_TRUE(grid->viewport()->rect().contains(cell))
          << "column " << column << " at " << testing::PrintToString(cell) << " in "
          << testing::PrintToString(grid->viewport()->size());
    }
  }
  const Count drawn = static_cast<Count>(count);
  EXPECT_EQ(Form().StringGridValue->Cell(0, count - 1), QString::number(count));
  EXPECT_EQ(Form().StringGridValue->Cell(1, count - 1),
            QString::number(Form().EstateRecord().ValueArray.UpTo(drawn).back()));
  EXPECT_EQ(Form().StringGridSorted->Cell(1, count - 1),
            QString::number(Form().EstateRecord().SortedArray.UpTo(drawn).back()));
}

TEST_F(WindowTest, OnResizeOnlyTheStatusBarFollowsTheBottomEdge) {
  // Taken before the resize, so the panel is compared with its own earlier place and not with
  // fixed numbers.
  const QRect panel = Form().Panel1->geometry();
  Form().resize(1600, 700);
  EXPECT_EQ(Form().Panel1->geometry(), panel);
  // The bar keeps its height of 19 and takes the new width: its top is at 700 - 19 = 681, so it
  // ends at the bottom edge.
  EXPECT_EQ(Form().StatusBar->geometry(), QRect(0, 700 - 19, 1600, 19));
}

}  // namespace
