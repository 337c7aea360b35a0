// The keyboard and the mouse on the window's controls: the scroll bar, mnemonics, Enter, Space
// and Tab.
#include <QGroupBox>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include "window_fixture.h"

namespace {

// Drives the real window with keys and mouse clicks, most of them sent through its window handle,
// and then checks the focus, the scroll position, the lists and the button states. The fixture
// opens a fresh, active window before a test runs, with scripted draws and the scroll bar at 4.
// The course is draw (ValueBtn), sort (SortBtn), credit (CarryBtn) and retry (RetryBtn); a step
// enables what comes after it, so the clicks have to keep that order. Presses that might block run
// under a watchdog guard, which ends the run and names the action.
TEST_F(WindowTest, TheFirstFocusIsOnTheScrollBar) {
  EXPECT_EQ(QApplication::focusWidget(), Form().ValScB);
}

struct ScrollKeyCase {
  const char* name;
  // Reached from the minimum by single steps to the right, so it has to lie between 4 and 100 or
  // MoveScrollBarTo fails.
  int from;
  Qt::Key key;
  int to;
};

// GoogleTest finds this through the namespace of its argument, so it has to stay beside
// ScrollKeyCase. Without it a failure would print the case as raw bytes.
void PrintTo(const ScrollKeyCase& c, std::ostream* os) { *os << c.name; }

// The result becomes the last part of the test's name, as in
// Keys/ScrollKeys.MoveTheScrollBarAndShowItsPosition/RightStepsUp. GoogleTest wants letters,
// digits and underscores there, without duplicates, so a case name can hold no spaces.
std::string ScrollKeyName(const testing::TestParamInfo<ScrollKeyCase>& info) {
  return info.param.name;
}

class ScrollKeys : public WindowTest, public testing::WithParamInterface<ScrollKeyCase> {};

// MoveScrollBarTo sends its keys straight to the scroll bar, while the key under test goes through
// the window to whatever has the focus. The test therefore relies on the scroll bar having the
// focus from the start.
TEST_P(ScrollKeys, MoveTheScrollBarAndShowItsPosition) {
  const ScrollKeyCase& c = GetParam();
  MoveScrollBarTo(c.from);
  Key(c.key);
  EXPECT_EQ(Form().ValScB->value(), c.to);
  EXPECT_EQ(Form().ValueEdit->text(), QString::number(c.to));
}

// The range is 4 to 100 and a page is 20: 4 + 20 gives 24 and 50 - 20 gives 30, while 90 + 20
// would be 110 and is held at 100. Down raises the value and Up lowers it.
INSTANTIATE_TEST_SUITE_P(
    Keys, ScrollKeys,
    testing::Values(ScrollKeyCase{"RightStepsUp", 4, Qt::Key_Right, 5},
                    ScrollKeyCase{"LeftStepsDown", 50, Qt::Key_Left, 49},
                    ScrollKeyCase{"DownStepsUp", 4, Qt::Key_Down, 5},
                    ScrollKeyCase{"UpStepsDown", 50, Qt::Key_Up, 49},
                    ScrollKeyCase{"PageDownPagesUp", 4, Qt::Key_PageDown, 24},
                    ScrollKeyCase{"PageUpPagesDown", 50, Qt::Key_PageUp, 30},
                    ScrollKeyCase{"EndGoesToTheMaximum", 4, Qt::Key_End, 100},
                    ScrollKeyCase{"HomeGoesToTheMinimum", 50, Qt::Key_Home, 4},
                    ScrollKeyCase{"NothingBelowTheMinimum", 4, Qt::Key_Left, 4},
                    ScrollKeyCase{"PageStopsAtTheMaximum", 90, Qt::Key_PageDown, 100}),
    ScrollKeyName);

// The point 30 pixels from the right edge has to miss both the arrow button at that end and the
// thumb, also after the first page. Two clicks go from 4 to 24 to 44.
TEST_F(WindowTest, AClickOnTheTrackMovesByAPage) {
  ScrollBar* bar = Form().ValScB;
  // Right of the thumb, which stands at the left end at start.
  Click(bar, QPoint(bar->width() - 30, bar->height() / 2));
  EXPECT_EQ(bar->value(), 24);
  EXPECT_EQ(Form().ValueEdit->text(), "24");
  Click(bar, QPoint(bar->width() - 30, bar->height() / 2));
  EXPECT_EQ(Form().ValueEdit->text(), "44");
}

// Four pixels from either end lies on an arrow button and not on the track, so the value goes from
// 4 to 5 and back instead of moving by 20.
TEST_F(WindowTest, TheArrowButtonsStepByOne) {
  ScrollBar* bar = Form().ValScB;
  Click(bar, QPoint(bar->width() - 4, bar->height() / 2));
  EXPECT_EQ(Form().ValueEdit->text(), "5");
  Click(bar, QPoint(4, bar->height() / 2));
  EXPECT_EQ(Form().ValueEdit->text(), "4");
}

TEST_F(WindowTest, ARightClickOnAScrollBarOpensNoMenu) {
  // A hundred drawn values are more than the list can show at once, which gives it a vertical
  // scroll bar to click.
  MoveScrollBarTo(100);
  Click(Form().ValueBtn);
  const std::pair<QScrollBar*, const char*> bars[] = {
      {Form().ValScB, "ValScB"},
      {Form().ListBoxValue->verticalScrollBar(), "ListBoxValue's scroll bar"},
      {Form().StringGridValue->verticalScrollBar(), "StringGridValue's scroll bar"}};
  for (const auto& [bar, name] : bars) {
    ASSERT_TRUE(bar->isVisible()) << name;
    // A menu would wait for the user and hold the click.
    Watchdog::Guard guard(Hangs(), std::string("right click on ") + name);
    Click(bar, {}, Qt::RightButton);
    // Catches a menu that opens without blocking, which the guard would not notice.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
}

TEST_F(WindowTest, AltWRetriesOnlyWhileTheRetryButtonIsEnabled) {
  // Nothing has been drawn yet, so the retry button is disabled and its mnemonic must leave the
  // window as it is.
  Key(Qt::Key_W, Qt::AltModifier);
  EXPECT_TRUE(Form().ValueBtn->isEnabled());

  Click(Form().ValueBtn);
  ASSERT_TRUE(Form().RetryBtn->isEnabled());
  Key(Qt::Key_W, Qt::AltModifier);
  // The mnemonic has done its work when the key returns.
  EXPECT_TRUE(Form().ValueBtn->isEnabled());
  EXPECT_FALSE(Form().RetryBtn->isEnabled());
  EXPECT_EQ(Form().ListBoxValue->count(), 0);
}

TEST_F(WindowTest, AltShiftWRetriesAsAltWDoes) {
  Click(Form().ValueBtn);
  Key(Qt::Key_W, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_TRUE(Form().ValueBtn->isEnabled());
  EXPECT_EQ(Form().ListBoxValue->count(), 0);
}

// The close button is enabled when the window opens, so the test has to disable it by hand.
TEST_F(WindowTest, AltCDoesNothingWhileTheCloseButtonIsDisabled) {
  Form().CloseBtn->setEnabled(false);
  Key(Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(Form().isVisible());
}

TEST_F(WindowTest, EnterOutsideAButtonClicksTheFirstEnabledDefaultButton) {
  // The scroll bar has the focus: Enter draws.
  Key(Qt::Key_Return);
  EXPECT_EQ(Form().ListBoxValue->count(), 4);
  Click(Form().SortBtn);

  // With drawing disabled, Enter from a list credits.
  Form().ListBoxValue->setFocus();
  Key(Qt::Key_Enter);
  EXPECT_EQ(Form().Sister1Edit->text(), QString::number(Form().EstateRecord().Sister1Balance));
  EXPECT_NE(Form().Sister1Edit->text(), "0");

  // With neither enabled, as after a draw before its sort, Enter does nothing.
  Click(Form().RetryBtn);
  Click(Form().ValueBtn);
  ASSERT_FALSE(Form().ValueBtn->isEnabled());
  ASSERT_FALSE(Form().CarryBtn->isEnabled());
  Form().StringGridValue->setFocus();
  const int lines = Form().ListBoxValue->count();
  Key(Qt::Key_Return);
  EXPECT_EQ(Form().ListBoxValue->count(), lines);
  EXPECT_TRUE(Form().SortBtn->isEnabled());
}

// Enter held with another key is another key: it clicks no default button, neither from the
// scroll bar nor from a list, and the plain Enter after it still draws.
TEST_F(WindowTest, EnterWithCtrlAltOrShiftClicksNoDefaultButton) {
  for (QWidget* focused : std::vector<QWidget*>{Form().ValScB, Form().ListBoxValue}) {
    for (const Qt::KeyboardModifier held :
         {Qt::ControlModifier, Qt::AltModifier, Qt::ShiftModifier, Qt::MetaModifier}) {
      focused->setFocus();
      Key(Qt::Key_Return, held);
      Key(Qt::Key_Enter, held | Qt::KeypadModifier);
      EXPECT_EQ(Form().ListBoxValue->count(), 0)
          << "from " << focused->objectName().toStdString() << " with modifier " << held;
    }
  }
  Key(Qt::Key_Return);
  EXPECT_EQ(Form().ListBoxValue->count(), 4);
}

// Some desktops' themes make a group box take Enter as the key that presses a button, before the
// window would see it; Enter must draw all the same. Here every group box swallows Enter.
TEST_F(WindowTest, EnterReachesTheDefaultButtonPastControlsThatWouldTakeIt) {
  // Returning true from an event filter ends the delivery of the event. A key press that the
  // focused control leaves alone climbs to its parents, so an Enter that gets as far as a group
  // box is lost here.
  struct SwallowEnter : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() != QEvent::KeyPress) return false;
      const int key = static_cast<QKeyEvent*>(event)->key();
      return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
  } swallowEnter;
  for (QGroupBox* group : Form().findChildren<QGroupBox*>())
    group->installEventFilter(&swallowEnter);
  // The scroll bar sits inside GroupBox1, so an unhandled Enter would climb straight into a box
  // that swallows it.
  ASSERT_EQ(QApplication::focusWidget(), Form().ValScB);
  Key(Qt::Key_Return);
  EXPECT_EQ(Form().ListBoxValue->count(), 4);
  Click(Form().SortBtn);
  // The keypad's Enter, from the green list.
  Click(Form().ListBoxValue);
  // The keypad's Enter carries KeypadModifier, so code that accepts Enter only without modifiers
  // would miss it.
  Key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_NE(Form().Sister1Edit->text(), "0");
}

// A screen reader's bridge watches the application's keys before any window does, takes the
// spontaneous ones its reader wants for itself (Orca's own keys, the keypad's Enter among them)
// and hands back the others, no longer spontaneous. A key the reader keeps must not draw.
class ReaderOnTheKeys : public WindowTest {
 protected:
  // Qt runs the filter installed last first. Installing the bridge before the window is built puts
  // it behind any filter the window adds to the application, which is the harder order: such a
  // filter sees the key before the reader has taken it.
  void SetUp() override {
    QApplication::instance()->installEventFilter(&bridge_);
    WindowTest::SetUp();
  }
  // The application outlives the test, so the filter comes off before bridge_ is destroyed.
  void TearDown() override { QApplication::instance()->removeEventFilter(&bridge_); }

 private:
  struct TakesEnter : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
      // Spontaneous events come from the window system, as those sent through the window handle
      // do. An event passed to sendEvent is not spontaneous, and that is how a key handed back
      // gets past this filter.
      if (event->type() != QEvent::KeyPress || !event->spontaneous()) return false;
      const int key = static_cast<QKeyEvent*>(event)->key();
      return key == Qt::Key_Enter || key == Qt::Key_Return;
    }
  } bridge_;
};

TEST_F(ReaderOnTheKeys, EnterTheReaderKeepsDrawsNothingAndEnterItHandsBackDraws) {
  Key(Qt::Key_Enter, Qt::KeypadModifier);
  Key(Qt::Key_Return);
  EXPECT_EQ(Form().ListBoxValue->count(), 0);
  // sendEvent delivers before it returns, so the event can live on the stack.
  QKeyEvent handedBack(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
  QApplication::sendEvent(QApplication::focusWidget(), &handedBack);
  EXPECT_EQ(Form().ListBoxValue->count(), 4);
}

// Only the left button focuses a push button: after a right or middle click on "Schließen" or
// "Wiederholen", Enter goes on with the course instead of closing or clearing.
TEST_F(WindowTest, OnlyALeftClickFocusesAButton) {
  // Drawing and sorting leave the three buttons below enabled; a disabled button could not take
  // the focus and would prove nothing.
  Click(Form().ValueBtn);
  Click(Form().SortBtn);
  for (BitmapButton* button : {Form().CloseBtn, Form().RetryBtn, Form().CarryBtn}) {
    for (const Qt::MouseButton mouse : {Qt::RightButton, Qt::MiddleButton}) {
      Click(button, {}, mouse);
      EXPECT_EQ(QApplication::focusWidget(), Form().ValScB)
          << button->objectName() << ", mouse button " << mouse;
    }
  }
  // Drawing is disabled and crediting enabled at this point, so Enter credits: the window stays
  // open, the list keeps its 4 lines and the balance leaves 0.
  Key(Qt::Key_Return);
  EXPECT_TRUE(Form().isVisible());
  EXPECT_EQ(Form().ListBoxValue->count(), 4);
  EXPECT_NE(Form().Sister1Edit->text(), "0");
  Click(Form().RetryBtn);
  EXPECT_EQ(QApplication::focusWidget(), Form().ValScB) << "a disabled button hands it back";
  Click(Form().CloseBtn);
  EXPECT_FALSE(Form().isVisible());
}

// A cleared grid starts at its top again, as the cleared list does.
// Scrolled two ways: by the keys, which move the current cell to the end, and by clicks on the
// grid's scroll bar, which leave the current cell at the top, where a retry that only moved the
// current cell to the top would leave the grid scrolled.
TEST_F(WindowTest, ARetryTakesTheValueGridsBackToTheirTop) {
  MoveScrollBarTo(100);
  Key(Qt::Key_Return);
  Click(Form().SortBtn);
  Click(Form().StringGridValue);
  Key(Qt::Key_End, Qt::ControlModifier);
  ASSERT_GT(Form().StringGridValue->verticalScrollBar()->value(), 0);
  QScrollBar* sortedBar = Form().StringGridSorted->verticalScrollBar();
  for (int page = 0; page < 3; ++page) ClickPageDown(sortedBar);
  ASSERT_GT(sortedBar->value(), 0);
  ASSERT_EQ(Form().StringGridSorted->currentIndex().row(), 0);
  Key(Qt::Key_W, Qt::AltModifier);
  MoveScrollBarTo(24);
  Key(Qt::Key_Return);
  for (StringGrid* grid : {Form().StringGridValue, Form().StringGridSorted}) {
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0) << grid->objectName();
    EXPECT_EQ(grid->currentIndex().row(), 0) << grid->objectName();
  }
}

// Qt would hand the focus of a disabled button on along the tab chain: into the green list
// after a draw, onto the close button after a retry.
TEST_F(WindowTest, AFocusedButtonThatIsDisabledHandsTheFocusToTheScrollBar) {
  const auto expectFocusOnScrollBar = [this](const char* after) {
    EXPECT_EQ(QApplication::focusWidget(), Form().ValScB)
        << "after " << after << ", focus on " << QApplication::focusWidget()->objectName();
  };
  Click(Form().ValueBtn);
  expectFocusOnScrollBar("drawing");
  Click(Form().SortBtn);
  expectFocusOnScrollBar("sorting");
  // Crediting leaves CarryBtn enabled and focused. The next click moves the focus to RetryBtn,
  // which the retry then disables.
  Click(Form().CarryBtn);
  Click(Form().RetryBtn);
  expectFocusOnScrollBar("a retry by click");
  Click(Form().ValueBtn);
  Click(Form().SortBtn);
  Click(Form().CarryBtn);
  ASSERT_EQ(QApplication::focusWidget(), Form().CarryBtn);
  // The mnemonic is pressed while CarryBtn has the focus, so here the retry disables a focused
  // button other than its own.
  Key(Qt::Key_W, Qt::AltModifier);
  expectFocusOnScrollBar("Alt+W on the credit button");
}

TEST_F(WindowTest, EnterRightAfterARetryDrawsTheNextEstate) {
  for (const bool byMnemonic : {false, true}) {
    SCOPED_TRACE(byMnemonic ? "retry by Alt+W" : "retry by click");
    // The script is as long as one draw at position 4, so it starts again for the draw after the
    // retry and gives 1, 2, 5, 10 once more. With the fixture's seven values the second draw would
    // go on at 20.
    Open({1, 2, 5, 10});
    Click(Form().ValueBtn);
    Click(Form().SortBtn);
    Click(Form().CarryBtn);
    if (byMnemonic) {
      Key(Qt::Key_W, Qt::AltModifier);
    } else {
      Click(Form().RetryBtn);
    }
    ASSERT_TRUE(Form().ValueBtn->isEnabled());
    Key(Qt::Key_Return);
    EXPECT_TRUE(Form().isVisible());
    EXPECT_EQ(Lines(Form().ListBoxValue), (std::vector<QString>{"1", "2", "5", "10"}));
    EXPECT_FALSE(Form().ValueBtn->isEnabled());
  }
}

TEST_F(WindowTest, EnterAndSpaceClickTheFocusedButton) {
  Click(Form().ValueBtn);
  // The draw has handed the focus to the scroll bar, where Enter would go to a default button, so
  // SortBtn has to be focused explicitly.
  Form().SortBtn->setFocus();
  Key(Qt::Key_Return);
  EXPECT_EQ(Form().ListBoxSorted->count(), 4) << "Enter on Sortieren sorts, it does not draw";

  Form().CarryBtn->setFocus();
  Key(Qt::Key_Space);
  EXPECT_NE(Form().Sister1Edit->text(), "0");
}

// The keys that move through a list or a grid.
constexpr Qt::Key kNavigationKeys[] = {Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Left,
                                       Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown,
                                       Qt::Key_Home,  Qt::Key_End};

class NavigationKeys : public WindowTest, public testing::WithParamInterface<bool> {};

TEST_P(NavigationKeys, ReturnInEveryListAndGridAndKeepTheFocusThere) {
  // The empty run presses the keys in lists without a line; the filled one has a hundred lines to
  // move through.
  const bool filled = GetParam();
  if (filled) {
    MoveScrollBarTo(100);
    Click(Form().ValueBtn);
    Click(Form().SortBtn);
    Click(Form().CarryBtn);
  }
  // Lists and grids have different types, so the braces need their common base spelled out.
  for (QAbstractItemView* control : std::initializer_list<QAbstractItemView*>{
           Form().ListBoxValue, Form().StringGridValue, Form().ListBoxSorted,
           Form().StringGridSorted, Form().StringGridSister1, Form().StringGridSister2}) {
    Click(control);
    ASSERT_EQ(QApplication::focusWidget(), control);
    for (const Qt::Key key : kNavigationKeys) {
      for (const Qt::KeyboardModifiers modifiers :
           {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier),
            Qt::KeyboardModifiers(Qt::ShiftModifier),
            Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)}) {
        const QString name = QKeySequence(key | modifiers).toString();
        // Made anew before a key is pressed, so a hang is reported with its exact combination and
        // control, such as "Ctrl+Shift+End in ListBoxValue". Eight keys with four sets of
        // modifiers make 32 presses in a control.
        Watchdog::Guard guard(Hangs(), (name + " in " + control->objectName()).toStdString());
        Key(key, modifiers);
        EXPECT_EQ(QApplication::focusWidget(), control) << name.toStdString();
      }
    }
  }
}

std::string FillName(const testing::TestParamInfo<bool>& filled) {
  return filled.param ? "Filled" : "Empty";
}

INSTANTIATE_TEST_SUITE_P(EmptyAndFilled, NavigationKeys, testing::Bool(), FillName);

TEST_F(WindowTest, PageKeysMoveTheCurrentLineOfAListByAPage) {
  MoveScrollBarTo(100);
  Click(Form().ValueBtn);
  Click(Form().SortBtn);
  for (ListBox* list : {Form().ListBoxValue, Form().ListBoxSorted}) {
    SCOPED_TRACE(list->objectName().toStdString());
    // visualItemRect is in the viewport's coordinates, so the click is aimed at the viewport and
    // not at the list around it.
    Click(list->viewport(), list->visualItemRect(list->item(0)).center());
    ASSERT_EQ(list->currentRow(), 0);
    // A page keeps one line of the last view in sight.
    const int page = list->viewport()->height() / 18 - 1;
    ASSERT_GE(page, 4);
    // The steps build on one another, so their order matters. With a page of 5 the current row
    // goes 5, 10, 5, 99, 94, 0.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_PageDown, page}, {Qt::Key_PageDown, 2 * page}, {Qt::Key_PageUp, page},
        {Qt::Key_End, 99},        {Qt::Key_PageUp, 99 - page},  {Qt::Key_Home, 0}};
    for (const auto& [key, row] : steps) {
      Watchdog::Guard guard(
          Hangs(), (QKeySequence(key).toString() + " in " + list->objectName()).toStdString());
      Key(key);
      EXPECT_EQ(list->currentRow(), row) << QKeySequence(key).toString().toStdString();
    }
  }
}

class TabChain : public WindowTest {
 protected:
  // Tabs on from the focused control and records names until the focus is back where it began, so
  // the caller has to put it on the scroll bar first. The limit of 40 names turns a chain that
  // does not come back into a failed comparison instead of an endless loop.
  std::vector<QString> FromScrollBar() {
    std::vector<QString> chain;
    QWidget* start = QApplication::focusWidget();
    do {
      chain.push_back(QApplication::focusWidget()->objectName());
      Key(Qt::Key_Tab);
    } while (QApplication::focusWidget() != start && chain.size() < 40);
    return chain;
  }
};

TEST_F(TabChain, VisitsTheControlsParentByParent) {
  // The sort, credit and retry buttons are missing because Tab passes over disabled controls.
  const std::vector<QString> atStart{
      "ValScB",        "ValueBtn",         "ListBoxValue",      "StringGridValue",
      "ListBoxSorted", "StringGridSorted", "StringGridSister1", "StringGridSister2",
      "CloseBtn"};
  EXPECT_EQ(FromScrollBar(), atStart);

  Click(Form().ValueBtn);
  Form().ValScB->setFocus();
  // The draw puts SortBtn in the place of ValueBtn and adds RetryBtn, so the chain grows from 9 to
  // 10.
  const std::vector<QString> afterDraw{
      "ValScB",        "SortBtn",          "ListBoxValue",      "StringGridValue",
      "ListBoxSorted", "StringGridSorted", "StringGridSister1", "StringGridSister2",
      "RetryBtn",      "CloseBtn"};
  EXPECT_EQ(FromScrollBar(), afterDraw);

  // The walk ended on the scroll bar, the first of the chain, so going backwards wraps round to
  // the last.
  Key(Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), Form().CloseBtn);
}

}  // namespace
