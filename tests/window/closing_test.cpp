// Closing ends the program's event loop with status 0 from every stage of an estate, whichever
// way the user closes.
#include <QTimer>
#include <QWindow>
#include <string>
#include <tuple>

#include "window_fixture.h"

namespace {

// The order matters: the test compares stages with >= to decide which buttons to click.
enum class Stage { Empty, Drawn, Sorted, Credited, Retried };
enum class Way { AltC, CloseButton, WindowFrame };

using ClosingCase = std::tuple<Stage, Way>;

const char* NameOf(Stage stage) {
  // Indexed by the enumerator's number, so the names must stay in the order of Stage.
  constexpr const char* names[] = {"Empty", "Drawn", "Sorted", "Credited", "Retried"};
  return names[static_cast<int>(stage)];
}
const char* NameOf(Way way) {
  constexpr const char* names[] = {"AltC", "CloseButton", "WindowFrame"};
  return names[static_cast<int>(way)];
}
void PrintTo(Stage stage, std::ostream* os) { *os << NameOf(stage); }
void PrintTo(Way way, std::ostream* os) { *os << NameOf(way); }

std::string ClosingName(const testing::TestParamInfo<ClosingCase>& info) {
  // Gives names such as DrawnByAltC. std::get can select by type because the tuple holds each type
  // once.
  return std::string(NameOf(std::get<Stage>(info.param))) + "By" +
         NameOf(std::get<Way>(info.param));
}

class Closing : public WindowTest, public testing::WithParamInterface<ClosingCase> {};

TEST_P(Closing, EndsTheEventLoopWithStatusZero) {
  const auto [stage, way] = GetParam();
  // The steps build on each other: Sorted clicks ValueBtn and SortBtn, Retried clicks all four
  // buttons, and Empty none.
  if (stage >= Stage::Drawn) Click(Form().ValueBtn);
  if (stage >= Stage::Sorted) Click(Form().SortBtn);
  if (stage >= Stage::Credited) Click(Form().CarryBtn);
  if (stage >= Stage::Retried) Click(Form().RetryBtn);

  // Queued with no delay, so the closing happens once exec below is running and there is a loop to
  // end. The init-capture gives the lambda its own copy of way.
  QTimer::singleShot(0, &Form(), [this, way = way] {
    switch (way) {
      case Way::AltC:
        Key(Qt::Key_C, Qt::AltModifier);
        break;
      case Way::CloseButton:
        Click(Form().CloseBtn);
        break;
      case Way::WindowFrame:
        // Closes through the QWindow beneath the widget rather than through a control of the form.
        Form().windowHandle()->close();
        break;
    }
  });
  // Should closing fail, the loop ends with a status that fails the test.
  QTimer::singleShot(10'000, [] { QCoreApplication::exit(1); });
  // Blocks until the loop ends and returns its status: 0 after a normal close, 1 from the timeout
  // above.
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(Form().isVisible());
}

// Five stages times three ways make 15 tests.
INSTANTIATE_TEST_SUITE_P(EveryStage, Closing,
                         testing::Combine(testing::Values(Stage::Empty, Stage::Drawn, Stage::Sorted,
                                                          Stage::Credited, Stage::Retried),
                                          testing::Values(Way::AltC, Way::CloseButton,
                                                          Way::WindowFrame)),
                         ClosingName);

}  // namespace
