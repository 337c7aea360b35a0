// Long random sequences of user actions on the real window, each step checked against a small
// reference model written without the window's or the core's code.
//
// The actions are the user's whole alphabet. Every key goes to whatever has the focus, wherever
// the walk has put it: the arrows, Page Up and Page Down, Home and End, with and without Ctrl
// and Shift; Tab and Shift+Tab; Enter, Space and Escape; letters and digits; Alt with each
// letter of the button captions, with and without Shift. Clicks, double clicks, right and middle
// clicks land wherever they point, on any control, list line, grid cell or scroll bar, and so
// does the wheel. Keys and
// clicks travel through the window, as the user's do. A watchdog ends a run that hangs and
// names the seed, the step and the action.
//
// NACHLASSWAAGE_ACTIONS sets how many actions to run in all, spread over several seeds;
// NACHLASSWAAGE_SEED replays the one seed a failure named, up to the step it names. The default
// keeps the everyday run short and still reaches every fault of a planted round that a walk
// twice as long reached, with room: half as long, a change that reshuffles the walk would miss
// the slowest of them one time in four. States that take thousands of steps per seed, such as a
// shorter credit after a longer one across a retry, are the ones a shorter walk misses first;
// .ci/run walks longer.
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <random>
#include <string>

#include "core/seeded_indices.h"
#include "ui/main_window_tables.h"
#include "window_fixture.h"

namespace {

enum Control {
  kValScB,
  kValueBtn,
  kSortBtn,
  kListBoxValue,
  kStringGridValue,
  kListBoxSorted,
  kStringGridSorted,
  kStringGridSister1,
  kStringGridSister2,
  kCarryBtn,
  kRetryBtn,
  kCloseBtn,
  kControlCount,
  kElsewhere = kControlCount  // a place that takes no focus: a label, a frame, an edit
};

// The controls that take the focus, in the order Tab visits them.
constexpr std::array<const char*, kControlCount> kTabChain{
    "ValScB",           "ValueBtn",          "SortBtn",
    "ListBoxValue",     "StringGridValue",   "ListBoxSorted",
    "StringGridSorted", "StringGridSister1", "StringGridSister2",
    "CarryBtn",         "RetryBtn",          "CloseBtn"};

bool IsButton(int control) {
  return control == kValueBtn || control == kSortBtn || control == kCarryBtn ||
         control == kRetryBtn || control == kCloseBtn;
}

// What a press of the left button does to the scroll bar, by the part under the pointer.
int StepOfPart(QStyle::SubControl part) {
  switch (part) {
    case QStyle::SC_ScrollBarSubLine:
      return -1;
    case QStyle::SC_ScrollBarAddLine:
      return +1;
    case QStyle::SC_ScrollBarSubPage:
      return -20;
    case QStyle::SC_ScrollBarAddPage:
      return +20;
    case QStyle::SC_ScrollBarFirst:
      return -100;
    case QStyle::SC_ScrollBarLast:
      return +100;
    default:
      return 0;
  }
}

// What the user should see, predicted from the user's actions alone; the drawn values are
// the one thing it reads from the program.
struct Model {
  // The five buttons, in the order ValueBtn, SortBtn, CarryBtn, RetryBtn, CloseBtn.
  std::array<bool, 5> enabled{true, false, false, false, true};
  int position = 4;
  int focus = kValScB;
  bool closed = false;
  std::vector<int> drawn;          // since the last retry
  std::vector<int> sortedShown;    // since the last retry
  std::vector<int> credited;       // Agnes's grid, from the last credit
  std::string balanceShown = "0";  // Sister1Edit
  long balance = 0;                // since the last retry
  int drawnCountForSort = 0;
  bool cleared = false;                              // by the last action
  std::function<std::vector<int>(int)> drawnValues;  // the values the program drew

  static std::size_t ButtonIndex(int control) {
    switch (control) {
      case kValueBtn:
        return 0;
      case kSortBtn:
        return 1;
      case kCarryBtn:
        return 2;
      case kRetryBtn:
        return 3;
      default:
        return 4;
    }
  }
  bool Enabled(int control) const { return !IsButton(control) || enabled[ButtonIndex(control)]; }
  bool TakesFocus(int control) const { return control != kElsewhere && Enabled(control); }

  int NextFocus(int from, int direction) const {
    int next = from;
    do next = (next + direction + kControlCount) % kControlCount;
    while (!Enabled(next));
    return next;
  }

  void MoveScrollBar(int step) { position = std::clamp(position + step, 4, 100); }

  // A focused button that gets disabled hands the focus to the scroll bar.
  void Set(int control, bool on) {
    enabled[ButtonIndex(control)] = on;
    if (!on && focus == control) focus = kValScB;
  }

  // The button table: a -1 leaves a button as it is.
  void Switch(std::array<int, 5> row) {
    constexpr std::array<int, 5> buttons{kValueBtn, kSortBtn, kCarryBtn, kRetryBtn, kCloseBtn};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (row[i] >= 0) Set(buttons[i], row[i] == 1);
    }
  }

  // The button's click, if it is enabled.
  void Click(int button) {
    if (!Enabled(button)) return;
    switch (button) {
      case kValueBtn:
        Switch({0, 1, -1, 1, -1});
        drawn = drawnValues(position);
        drawnCountForSort = position;
        break;
      case kSortBtn: {
        Switch({-1, 0, 1, -1, -1});
        std::vector<int> sorted(drawn.begin(), drawn.begin() + drawnCountForSort);
        std::sort(sorted.begin(), sorted.end());
        sortedShown.insert(sortedShown.end(), sorted.begin(), sorted.end());
        break;
      }
      case kCarryBtn: {
        credited.assign(sortedShown.end() - drawnCountForSort, sortedShown.end());
        balance += std::accumulate(credited.begin(), credited.end(), 0L);
        balanceShown = std::to_string(balance);
        break;
      }
      case kRetryBtn:
        cleared = true;
        balance = 0;
        balanceShown = "0";
        Switch({1, 0, 0, 0, -1});
        drawn.clear();
        sortedShown.clear();
        break;
      case kCloseBtn:
        closed = true;
        break;
    }
  }

  // A key pressed where the focus is.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::AltModifier) {
      // The buttons' mnemonics, with or without Shift; Alt with any other letter does nothing.
      if (key == Qt::Key_W) Click(kRetryBtn);
      if (key == Qt::Key_C) Click(kCloseBtn);
      return;
    }
    switch (key) {
      case Qt::Key_Tab:
        focus = NextFocus(focus, +1);
        return;
      case Qt::Key_Backtab:
        focus = NextFocus(focus, -1);
        return;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // A focused button clicks itself; elsewhere Enter clicks the first enabled default
        // button.
        if (IsButton(focus)) {
          Click(focus);
        } else {
          Click(Enabled(kValueBtn) ? kValueBtn : kCarryBtn);
        }
        return;
      case Qt::Key_Space:
        if (IsButton(focus)) Click(focus);
        return;
      default:
        break;
    }
    if (focus == kValScB) {
      switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up:
          MoveScrollBar(-1);
          break;
        case Qt::Key_Right:
        case Qt::Key_Down:
          MoveScrollBar(+1);
          break;
        case Qt::Key_PageUp:
          MoveScrollBar(-20);
          break;
        case Qt::Key_PageDown:
          MoveScrollBar(+20);
          break;
        case Qt::Key_Home:
          MoveScrollBar(-100);
          break;
        case Qt::Key_End:
          MoveScrollBar(+100);
          break;
        default:
          break;
      }
    } else if (IsButton(focus)) {
      // The arrows move from button to button along the tab chain.
      if (key == Qt::Key_Left || key == Qt::Key_Up) focus = NextFocus(focus, -1);
      if (key == Qt::Key_Right || key == Qt::Key_Down) focus = NextFocus(focus, +1);
    }
    // In a list or a grid the keys move the current line or cell only.
  }

  // A press of any mouse button gives the focus to the control under the pointer, if it takes
  // it, but only the left button focuses a push button; the left button then acts. partAt tells
  // which part of the scroll bar lies under the pointer at a position of the scroll bar.
  void Press(int control, Qt::MouseButton button,
             const std::function<QStyle::SubControl(int)>& partAt) {
    if (TakesFocus(control) && (button == Qt::LeftButton || !IsButton(control))) focus = control;
    if (button != Qt::LeftButton) return;
    if (control == kValScB) MoveScrollBar(StepOfPart(partAt(position)));
  }
  // A press and a release of the left button, on the same control.
  void LeftClick(int control, const std::function<QStyle::SubControl(int)>& partAt) {
    Press(control, Qt::LeftButton, partAt);
    if (IsButton(control)) Click(control);
  }

  // The wheel moves the scroll bar under the pointer by three steps a notch, or by a page with
  // Ctrl or Shift; lists and grids scroll, which the model does not follow.
  void Wheel(int control, int notches, Qt::KeyboardModifiers modifiers) {
    if (control != kValScB) return;
    const int step = modifiers & (Qt::ControlModifier | Qt::ShiftModifier) ? 20 : 3;
    MoveScrollBar(-notches * step);
  }
};

std::vector<QString> Texts(const std::vector<int>& values) {
  std::vector<QString> texts;
  for (const int v : values) texts.push_back(QString::number(v));
  return texts;
}

// A widget's name, or its kind where it has none.
std::string Name(const QWidget* widget) {
  return widget->objectName().isEmpty() ? widget->metaObject()->className()
                                        : widget->objectName().toStdString();
}

// The scroll bar's own style option, which tells the style where its parts lie.
class ScrollBarParts : public ScrollBar {
 public:
  using ScrollBar::initStyleOption;
};

// One user action, ready to be carried out on the window and on the model.
struct Action {
  enum class Kind { Key, Click, DoubleClick, RightClick, MiddleClick, Wheel, Resize };
  Kind kind;
  Qt::Key key = Qt::Key_unknown;
  QString text = {};  // what the key types, if anything
  Qt::KeyboardModifiers modifiers = {};
  QPoint point = {};  // in the window, for the mouse
  int notches = 0;
  QSize size = {};  // for a resize
};

// The keys of the alphabet, each with the text it types.
struct KeyDef {
  Qt::Key key;
  const char* text;
};
constexpr KeyDef kNavigationKeys[] = {
    {Qt::Key_Up, ""},     {Qt::Key_Down, ""},     {Qt::Key_Left, ""}, {Qt::Key_Right, ""},
    {Qt::Key_PageUp, ""}, {Qt::Key_PageDown, ""}, {Qt::Key_Home, ""}, {Qt::Key_End, ""}};
constexpr KeyDef kOtherKeys[] = {
    {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"}, {Qt::Key_Space, " "}, {Qt::Key_Escape, "\x1b"}};
// Every letter of the button captions, "Eurowerte erstellen", "Sortieren", "Gutschrift Agnes
// Konto", "Wiederholen" and "Schließen", for Alt.
constexpr const char* kCaptionLetters = "eurowtslnigchfakdß";

class RandomActions : public WindowTest {
 protected:
  void OpenOnSeed(std::uint32_t seed) {
    seeded_ = std::make_unique<SeededIndices>(seed);
    form_ = std::make_unique<TForm1>(*seeded_);
    ShowMainWindow(*form_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    model_ = Model{};
    model_.drawnValues = [this](int count) { return DrawnValues(count); };
  }

  QWidget* ControlWidget(int control) {
    return Form().findChild<QWidget*>(
        QString::fromLatin1(kTabChain[static_cast<std::size_t>(control)]));
  }

  // The control of the tab chain that holds the point, if any: what a click there reaches.
  int ControlAt(QPoint point) {
    for (QWidget* widget = Form().childAt(point); widget != nullptr && widget != &Form();
         widget = widget->parentWidget()) {
      const auto found =
          std::find(kTabChain.begin(), kTabChain.end(), widget->objectName().toStdString());
      if (found != kTabChain.end()) return static_cast<int>(found - kTabChain.begin());
    }
    return kElsewhere;
  }

  // The part of the scroll bar under a point, were the scroll bar at a position.
  std::function<QStyle::SubControl(int)> ScrollBarPartAt(QPoint point) {
    return [this, point](int position) {
      ScrollBar* bar = Form().ValScB;
      QStyleOptionSlider option;
      (bar->*&ScrollBarParts::initStyleOption)(&option);
      option.sliderPosition = position;
      option.sliderValue = position;
      return bar->style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option,
                                                 bar->mapFrom(&Form(), point), bar);
    };
  }

  std::vector<int> DrawnValues(int count) {
    std::vector<int> values;
    for (const Value v : Form().EstateRecord().ValueArray.UpTo(static_cast<Count>(count))) {
      values.push_back(v);
    }
    return values;
  }

  // A point the mouse may go to: inside some control, a list line or grid cell, or anywhere.
  QPoint PickPoint(std::mt19937& random) {
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const QRect window = Form().rect();
    const auto inside = [&](QWidget* widget, QRect area) {
      const QRect placed = QRect(widget->mapTo(&Form(), area.topLeft()), area.size()) & window;
      if (placed.isEmpty()) return QPoint(pick(window.width()), pick(window.height()));
      return QPoint(placed.left() + pick(placed.width()), placed.top() + pick(placed.height()));
    };
    switch (pick(4)) {
      case 0: {
        const QList<QWidget*> all = Form().findChildren<QWidget*>();
        QWidget* widget = all[pick(static_cast<int>(all.size()))];
        if (!widget->isVisible()) break;
        return inside(widget, widget->rect());
      }
      case 1: {
        QWidget* widget = ControlWidget(pick(kControlCount));
        return inside(widget, widget->rect());
      }
      case 2: {
        constexpr std::array<int, 6> views{kListBoxValue,      kStringGridValue,
                                           kListBoxSorted,     kStringGridSorted,
                                           kStringGridSister1, kStringGridSister2};
        auto* view = static_cast<QAbstractItemView*>(
            ControlWidget(views[static_cast<std::size_t>(pick(6))]));
        const int rows = view->model()->rowCount();
        if (rows == 0) break;
        const QModelIndex index =
            view->model()->index(pick(rows), pick(view->model()->columnCount()));
        const QRect cell = view->visualRect(index) & view->viewport()->rect();
        if (cell.isEmpty()) break;
        return inside(view->viewport(), cell);
      }
      default:
        break;
    }
    return QPoint(pick(window.width()), pick(window.height()));
  }

  Action Pick(std::mt19937& random) {
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const auto keyAction = [](const KeyDef& def, Qt::KeyboardModifiers modifiers) {
      return Action{.kind = Action::Kind::Key,
                    .key = def.key,
                    .text = QString::fromUtf8(def.text),
                    .modifiers = modifiers};
    };
    const int group = pick(100);
    if (group < 30) {
      constexpr Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ControlModifier,
                                                     Qt::ShiftModifier,
                                                     Qt::ControlModifier | Qt::ShiftModifier};
      return keyAction(kNavigationKeys[pick(std::size(kNavigationKeys))], modifiers[pick(4)]);
    }
    if (group < 38) {
      return pick(2) ? keyAction({Qt::Key_Tab, "\t"}, Qt::NoModifier)
                     : keyAction({Qt::Key_Backtab, ""}, Qt::ShiftModifier);
    }
    if (group < 48) return keyAction(kOtherKeys[pick(std::size(kOtherKeys))], Qt::NoModifier);
    if (group < 55) {
      // A letter or a digit, as a list answers by searching its lines.
      const int n = pick(36);
      const char c = static_cast<char>(n < 26 ? 'a' + n : '0' + (n - 26));
      return Action{.kind = Action::Kind::Key,
                    .key = static_cast<Qt::Key>(n < 26 ? Qt::Key_A + n : Qt::Key_0 + (n - 26)),
                    .text = QString(QChar::fromLatin1(c))};
    }
    if (group < 60) {
      const QString letters = QString::fromUtf8(kCaptionLetters);
      const QChar letter = letters[pick(static_cast<int>(letters.size()))];
      const Qt::Key key = letter == u'ß'
                              ? Qt::Key_ssharp
                              : static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - 'a'));
      const bool shifted = pick(2);
      return Action{.kind = Action::Kind::Key,
                    .key = key,
                    .text = shifted ? letter.toUpper() : letter,
                    .modifiers = shifted ? Qt::AltModifier | Qt::ShiftModifier : Qt::AltModifier};
    }
    if (group < 85) return Action{.kind = Action::Kind::Click, .point = PickPoint(random)};
    if (group < 90) return Action{.kind = Action::Kind::DoubleClick, .point = PickPoint(random)};
    if (group < 92) return Action{.kind = Action::Kind::RightClick, .point = PickPoint(random)};
    if (group < 94) return Action{.kind = Action::Kind::MiddleClick, .point = PickPoint(random)};
    if (group < 99) {
      constexpr Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ControlModifier,
                                                     Qt::ShiftModifier};
      return Action{.kind = Action::Kind::Wheel,
                    .modifiers = modifiers[pick(3)],
                    .point = PickPoint(random),
                    .notches = pick(2) ? 1 : -1};
    }
    return Action{.kind = Action::Kind::Resize, .size = QSize(200 + pick(1600), 150 + pick(800))};
  }

  std::string Describe(const Action& action) {
    const auto at = [&] {
      const int control = ControlAt(action.point);
      QWidget* widget = Form().childAt(action.point);
      return " at " + std::to_string(action.point.x()) + "," + std::to_string(action.point.y()) +
             " (" + (widget ? Name(widget) : std::string("window")) +
             (control != kElsewhere
                  ? std::string(" in ") + kTabChain[static_cast<std::size_t>(control)]
                  : std::string()) +
             ")";
    };
    switch (action.kind) {
      case Action::Kind::Key: {
        const QKeySequence keys(action.key | action.modifiers);
        QWidget* focus = QApplication::focusWidget();
        return "key " + keys.toString().toStdString() + " on " +
               (focus ? focus->objectName().toStdString() : std::string("nothing"));
      }
      case Action::Kind::Click:
        return "click" + at();
      case Action::Kind::DoubleClick:
        return "double click" + at();
      case Action::Kind::RightClick:
        return "right click" + at();
      case Action::Kind::MiddleClick:
        return "middle click" + at();
      case Action::Kind::Wheel:
        return std::string(action.modifiers & Qt::ControlModifier ? "Ctrl+" : "") +
               (action.modifiers & Qt::ShiftModifier ? "Shift+" : "") + "wheel " +
               (action.notches > 0 ? "up" : "down") + at();
      case Action::Kind::Resize:
        return "resize to " + std::to_string(action.size.width()) + "x" +
               std::to_string(action.size.height());
    }
    return "nothing";
  }

  // Carries out an action on the model; control is what the mouse pointed at before it.
  void Predict(const Action& action, int control) {
    switch (action.kind) {
      case Action::Kind::Key:
        model_.Key(action.key, action.modifiers);
        break;
      case Action::Kind::Click:
        model_.LeftClick(control, ScrollBarPartAt(action.point));
        break;
      case Action::Kind::DoubleClick:
        model_.LeftClick(control, ScrollBarPartAt(action.point));
        if (!model_.closed) model_.LeftClick(control, ScrollBarPartAt(action.point));
        break;
      case Action::Kind::RightClick:
        model_.Press(control, Qt::RightButton, ScrollBarPartAt(action.point));
        break;
      case Action::Kind::MiddleClick:
        model_.Press(control, Qt::MiddleButton, ScrollBarPartAt(action.point));
        break;
      case Action::Kind::Wheel:
        model_.Wheel(control, action.notches, action.modifiers);
        break;
      case Action::Kind::Resize:
        break;
    }
  }

  // Carries out an action on the window, as the user's input arrives.
  void Perform(const Action& action) {
    QWindow* window = Form().windowHandle();
    switch (action.kind) {
      case Action::Kind::Key:
        QTest::sendKeyEvent(QTest::Click, window, action.key, action.text, action.modifiers);
        break;
      case Action::Kind::Click:
        QTest::mouseClick(window, Qt::LeftButton, {}, action.point);
        break;
      case Action::Kind::DoubleClick:
        QTest::mouseDClick(window, Qt::LeftButton, {}, action.point);
        break;
      case Action::Kind::RightClick:
        QTest::mouseClick(window, Qt::RightButton, {}, action.point);
        break;
      case Action::Kind::MiddleClick:
        QTest::mouseClick(window, Qt::MiddleButton, {}, action.point);
        break;
      case Action::Kind::Wheel: {
        // The wheel goes to the widget under the pointer and from there up to whichever takes it.
        QWidget* target = Form().childAt(action.point);
        if (target == nullptr) target = &Form();
        const QPointF global = Form().mapToGlobal(QPointF(action.point));
        QWheelEvent wheel(target->mapFromGlobal(global), global, {}, {0, 120 * action.notches},
                          Qt::NoButton, action.modifiers, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QApplication::sendEvent(target, &wheel);
        break;
      }
      case Action::Kind::Resize:
        Form().resize(action.size);
        break;
    }
  }

  void ExpectMatchesModel() {
    ASSERT_EQ(Form().isVisible(), !model_.closed) << "the window is open until it is closed";
    if (model_.closed) return;
    EXPECT_EQ(Buttons(), (ButtonStates{model_.enabled[0], model_.enabled[1], model_.enabled[2],
                                       model_.enabled[3], model_.enabled[4]}));
    EXPECT_EQ(QApplication::focusWidget(), ControlWidget(model_.focus))
        << "focus on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "nothing")
        << ", expected " << kTabChain[static_cast<std::size_t>(model_.focus)];
    EXPECT_EQ(Form().ValScB->value(), model_.position);
    EXPECT_EQ(Form().ValueEdit->text(), QString::number(model_.position));
    // A list or grid with the focus shows its focus mark: on its current line or cell, or, in
    // an empty list, on its first line's place.
    if (auto* view = qobject_cast<QAbstractItemView*>(QApplication::focusWidget())) {
      EXPECT_TRUE(view->model()->rowCount() == 0 || view->currentIndex().isValid())
          << view->objectName() << " has the focus but no current item";
    }
    // Cleared value grids start at their top.
    if (model_.cleared) {
      for (StringGrid* grid : {Form().StringGridValue, Form().StringGridSorted}) {
        EXPECT_EQ(grid->verticalScrollBar()->value(), 0) << grid->objectName();
      }
    }

    // The unsorted side: exactly the drawn values, in drawing order.
    const std::vector<QString> drawn = Texts(model_.drawn);
    EXPECT_EQ(Lines(Form().ListBoxValue), drawn);
    EXPECT_EQ(Column(Form().StringGridValue, 0),
              Filled(PositionTexts(static_cast<int>(model_.drawn.size()))));
    EXPECT_EQ(Column(Form().StringGridValue, 1), Filled(drawn));

    // The sorted side: ascending, and a permutation of the drawn values.
    std::vector<int> sorted = model_.sortedShown;
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    if (!sorted.empty()) {
      EXPECT_TRUE(std::is_permutation(sorted.begin(), sorted.end(), model_.drawn.begin(),
                                      model_.drawn.end()));
    }
    EXPECT_EQ(Lines(Form().ListBoxSorted), Texts(sorted));
    EXPECT_EQ(Column(Form().StringGridSorted, 0),
              Filled(PositionTexts(static_cast<int>(sorted.size()))));
    EXPECT_EQ(Column(Form().StringGridSorted, 1), Filled(Texts(sorted)));

    // The tally and the verdict.
    const bool drawnShown = !model_.drawn.empty();
    const QString unknown = QString::fromLatin1(kUnknown);
    int counted = 0;
    for (std::size_t k = 0; k < Denominations.size(); ++k) {
      const QString text = Form().StatusBar->Value(k);
      const auto count = std::count(model_.drawn.begin(), model_.drawn.end(), Denominations[k]);
      EXPECT_EQ(text, drawnShown ? QString::number(count) : unknown)
          << "the count of " << int{Denominations[k]};
      counted += text.toInt();
    }
    const int sum = std::accumulate(model_.drawn.begin(), model_.drawn.end(), 0);
    EXPECT_EQ(counted, static_cast<int>(model_.drawn.size()));
    EXPECT_EQ(Form().StatusBar->Value(kSumPair), drawnShown ? QString::number(sum) : unknown);
    EXPECT_EQ(Form().MainLabel->isVisible(), drawnShown);
    EXPECT_EQ(Form().SumLabel->isVisible(), drawnShown);
    if (drawnShown) {
      const bool even = sum % 2 == 0;
      EXPECT_EQ(Form().MainLabel->text().contains("erben"), even);
      EXPECT_EQ(Form().MainLabel->palette().color(QPalette::WindowText),
                even ? QColor(0, 128, 0) : QColor(255, 0, 0));
      EXPECT_EQ(Form().SumLabel->text().endsWith(even ? " gerade" : " ungerade"), true);
    }

    // Agnes's account.
    EXPECT_EQ(Column(Form().StringGridSister1, 0),
              Filled(PositionTexts(static_cast<int>(model_.credited.size()))));
    EXPECT_EQ(Column(Form().StringGridSister1, 1), Filled(Texts(model_.credited)));
    EXPECT_EQ(Form().Sister1Edit->text().toStdString(), model_.balanceShown);
  }

  // Runs actions on one seed; false once a check failed.
  bool Run(std::uint32_t seed, long actions) {
    std::mt19937 random(seed);
    OpenOnSeed(seed);
    for (long step = 1; step <= actions; ++step) {
      const Action action = Pick(random);
      const std::string where = "seed " + std::to_string(seed) + ", step " + std::to_string(step) +
                                ": " + Describe(action) +
                                " (replay with NACHLASSWAAGE_SEED=" + std::to_string(seed) +
                                " NACHLASSWAAGE_ACTIONS=" + std::to_string(step) + ")";
      SCOPED_TRACE(where);
      const int control = ControlAt(action.point);
      {
        Watchdog::Guard guard(Hangs(), where);
        Perform(action);
      }
      model_.cleared = false;
      Predict(action, control);
      ExpectMatchesModel();
      if (HasFailure()) return false;
      if (model_.closed) OpenOnSeed(seed + static_cast<std::uint32_t>(step));
    }
    return true;
  }

  std::unique_ptr<SeededIndices> seeded_;
  Model model_;
};

long EnvironmentNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text ? std::atol(text) : fallback;
}

TEST_F(RandomActions, EveryStepMatchesTheModel) {
  const long actions = EnvironmentNumber("NACHLASSWAAGE_ACTIONS", 20'000);
  const long replay = EnvironmentNumber("NACHLASSWAAGE_SEED", -1);
  if (replay >= 0) {
    Run(static_cast<std::uint32_t>(replay), actions);
    return;
  }
  constexpr std::uint32_t kSeeds = 4;
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    if (!Run(seed, actions / kSeeds)) return;
  }
}

}  // namespace
