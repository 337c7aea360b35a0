// Long random sequences of real user actions on the real window, each step checked against a
// small reference model written without the window's or the core's code.
//
// NACHLASSWAAGE_ACTIONS sets how many actions to run in all (default 20,000, spread over
// several seeds); NACHLASSWAAGE_SEED replays the one seed a failure named.
#include <QKeyEvent>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <random>
#include <string>

#include "seeded_indices.h"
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
  kControlCount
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

  int NextFocus(int from, int direction) const {
    int next = from;
    do next = (next + direction + kControlCount) % kControlCount;
    while (!Enabled(next));
    return next;
  }

  // A focused control that gets disabled hands the focus on along the tab chain.
  void Set(int control, bool on) {
    enabled[ButtonIndex(control)] = on;
    if (!on && focus == control) focus = NextFocus(control, +1);
  }

  // The button table: a -1 leaves a button as it is.
  void Switch(std::array<int, 5> row) {
    constexpr std::array<int, 5> buttons{kValueBtn, kSortBtn, kCarryBtn, kRetryBtn, kCloseBtn};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (row[i] >= 0) Set(buttons[i], row[i] == 1);
    }
  }

  // The button's click, if it is enabled; drawnValues gives the values the program drew.
  void Click(int button, const std::function<std::vector<int>(int)>& drawnValues) {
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
        balance = 0;
        Switch({1, 0, 0, 0, -1});
        drawn.clear();
        sortedShown.clear();
        break;
      case kCloseBtn:
        closed = true;
        break;
    }
  }
};

std::vector<QString> Texts(const std::vector<int>& values) {
  std::vector<QString> texts;
  for (const int v : values) texts.push_back(QString::number(v));
  return texts;
}

class RandomActions : public WindowTest {
 protected:
  void OpenOnSeed(std::uint32_t seed) {
    seeded_ = std::make_unique<SeededIndices>(seed);
    form_ = std::make_unique<TForm1>(*seeded_);
    ShowMainWindow(*form_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    model_ = Model{};
  }

  QWidget* ControlWidget(int control) {
    return Form().findChild<QWidget*>(
        QString::fromLatin1(kTabChain[static_cast<std::size_t>(control)]));
  }

  std::vector<int> DrawnValues(int count) {
    std::vector<int> values;
    for (const Value v : Form().EstateRecord().ValueArray.UpTo(static_cast<Count>(count))) {
      values.push_back(v);
    }
    return values;
  }

  void ClickButton(int button) {
    QTest::mouseClick(ControlWidget(button), Qt::LeftButton);
    // A click gives an enabled button the focus before it acts.
    if (model_.Enabled(button)) model_.focus = button;
    model_.Click(button, [this](int count) { return DrawnValues(count); });
  }

  void PressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  void Focus(int control) {
    ControlWidget(control)->setFocus(Qt::OtherFocusReason);
    model_.focus = control;
  }

  // Carries out one random action on the window and on the model; returns its name.
  std::string Act(std::mt19937& random) {
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    auto drawn = [this](int count) { return DrawnValues(count); };
    switch (pick(15)) {
      case 0:
        ClickButton(kValueBtn);
        return "click ValueBtn";
      case 1:
        ClickButton(kSortBtn);
        return "click SortBtn";
      case 2:
        ClickButton(kCarryBtn);
        return "click CarryBtn";
      case 3:
        ClickButton(kRetryBtn);
        return "click RetryBtn";
      case 4:
        // Closing ends the run of this window; keep it rarer than the rest.
        if (pick(8) == 0) {
          ClickButton(kCloseBtn);
          return "click CloseBtn";
        }
        return Act(random);
      case 5:
        PressOnFocus(Qt::Key_W, Qt::AltModifier);
        model_.Click(kRetryBtn, drawn);
        return "Alt+W";
      case 6: {
        std::vector<int> buttons;
        for (const int b : {kValueBtn, kSortBtn, kCarryBtn, kRetryBtn}) {
          if (model_.Enabled(b)) buttons.push_back(b);
        }
        if (buttons.empty()) return Act(random);
        const int button =
            buttons[static_cast<std::size_t>(pick(static_cast<int>(buttons.size())))];
        Focus(button);
        PressOnFocus(pick(2) ? Qt::Key_Return : Qt::Key_Enter);
        model_.Click(button, drawn);
        return "Enter on " + std::string(kTabChain[static_cast<std::size_t>(button)]);
      }
      case 7: {
        constexpr std::array<int, 7> others{
            kValScB,           kListBoxValue,      kStringGridValue,  kListBoxSorted,
            kStringGridSorted, kStringGridSister1, kStringGridSister2};
        const int control = others[static_cast<std::size_t>(pick(static_cast<int>(others.size())))];
        Focus(control);
        PressOnFocus(Qt::Key_Return);
        model_.Click(model_.Enabled(kValueBtn) ? kValueBtn : kCarryBtn, drawn);
        return "Enter on " + std::string(kTabChain[static_cast<std::size_t>(control)]);
      }
      case 8: {
        const int focus = model_.focus;
        PressOnFocus(Qt::Key_Space);
        if (IsButton(focus)) model_.Click(focus, drawn);
        return "Space on " + std::string(kTabChain[static_cast<std::size_t>(focus)]);
      }
      case 9:
        PressOnFocus(Qt::Key_Tab);
        model_.focus = model_.NextFocus(model_.focus, +1);
        return "Tab";
      case 10:
        PressOnFocus(Qt::Key_Backtab, Qt::ShiftModifier);
        model_.focus = model_.NextFocus(model_.focus, -1);
        return "Shift+Tab";
      case 11:
      case 12: {
        constexpr std::array<std::pair<Qt::Key, int>, 6> keys{{{Qt::Key_Left, -1},
                                                               {Qt::Key_Right, +1},
                                                               {Qt::Key_PageUp, -20},
                                                               {Qt::Key_PageDown, +20},
                                                               {Qt::Key_Home, -100},
                                                               {Qt::Key_End, +100}}};
        const auto [key, step] =
            keys[static_cast<std::size_t>(pick(static_cast<int>(keys.size())))];
        Focus(kValScB);
        PressOnFocus(key);
        model_.position = std::clamp(model_.position + step, 4, 100);
        return "key " + QKeySequence(key).toString().toStdString() + " on ValScB";
      }
      case 13: {
        // A click at an end of the track, away from the thumb, pages towards it.
        ScrollBar* bar = Form().ValScB;
        const bool right = model_.position <= 76 && (model_.position < 28 || pick(2));
        const int x = right ? bar->width() - bar->height() - 3 : bar->height() + 3;
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, bar->height() / 2));
        model_.position += right ? 20 : -20;
        model_.focus = kValScB;
        return right ? "track click right" : "track click left";
      }
      default: {
        const QSize size(200 + pick(1600), 150 + pick(800));
        Form().resize(size);
        return "resize to " + std::to_string(size.width()) + "x" + std::to_string(size.height());
      }
    }
    return "nothing";
  }

  void ExpectMatchesModel() {
    EXPECT_EQ(Buttons(), (ButtonStates{model_.enabled[0], model_.enabled[1], model_.enabled[2],
                                       model_.enabled[3], model_.enabled[4]}));
    EXPECT_EQ(QApplication::focusWidget(), ControlWidget(model_.focus))
        << "focus on " << QApplication::focusWidget()->objectName() << ", expected "
        << kTabChain[static_cast<std::size_t>(model_.focus)];
    EXPECT_EQ(Form().ValScB->value(), model_.position);
    EXPECT_EQ(Form().ValueEdit->text(), QString::number(model_.position));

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
    int counted = 0;
    for (std::size_t k = 0; k < 7; ++k) {
      const QString text = Form().StatusBar->PanelText(static_cast<int>(2 * k + 1));
      const auto count = std::count(model_.drawn.begin(), model_.drawn.end(), Denominations[k]);
      EXPECT_EQ(text, drawnShown ? QString::number(count) : QStringLiteral("?"))
          << "panel " << 2 * k + 1;
      counted += text.toInt();
    }
    const int sum = std::accumulate(model_.drawn.begin(), model_.drawn.end(), 0);
    EXPECT_EQ(counted, static_cast<int>(model_.drawn.size()));
    EXPECT_EQ(Form().StatusBar->PanelText(15), drawnShown ? QString::number(sum) : "?");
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
      const std::string action = Act(random);
      SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step) + ": " +
                   action + " (replay with NACHLASSWAAGE_SEED=" + std::to_string(seed) + ")");
      if (model_.closed) {
        EXPECT_FALSE(Form().isVisible()) << "the close button must close the window";
        OpenOnSeed(seed + static_cast<std::uint32_t>(step));
      }
      ExpectMatchesModel();
      if (HasFailure()) return false;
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
