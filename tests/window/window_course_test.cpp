// The course of estates through the window, click by click, against the core's record.
#include <QImage>
#include <QPalette>
#include <QScreen>

#include "ui/main_window_tables.h"
#include "window_fixture.h"

namespace {

// These tests drive a real window through draw, sort, credit and retry by simulated clicks, then
// compare what the controls show with the estate record behind them. Drawn values come from a
// script that runs on across retries and starts over when exhausted, so a second estate continues
// where the first stopped. The Expect helpers state what the window must look like after a step,
// and the tests chain them in the order the buttons allow: a draw before a sort, a sort before a
// credit, a retry before the next draw.
constexpr ButtonStates kAtStart{true, false, false, false, true};
// The flags stand for draw, sort, credit, retry and close, in that order. After a draw, crediting
// stays disabled until the sort.
constexpr ButtonStates kDrawn{false, true, false, true, true};
constexpr ButtonStates kSorted{false, false, true, true, true};
// A retry leads back to the same states as the start: only drawing and closing are enabled.
constexpr ButtonStates kRetried{true, false, false, false, true};

const QString kEvenSum = QStringLiteral("... die Gesamtsumme ist gerade");
const QString kOddSum = QStringLiteral("... die Gesamtsumme ist ungerade");
const QString kInherit = QStringLiteral("... die Schwestern könnten also erben!!!");
const QString kConvent = QStringLiteral("... das Erbe fällt dem Kloster zu!!!");
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);

// The helpers read both the controls and the record at the moment of the call, so they belong
// directly after the click they check.
class CourseTest : public WindowTest {
 protected:
  const Estate& Record() { return Form().EstateRecord(); }

  // The unsorted side shows the count drawn values, their tally and their total.
  void ExpectShowsDraw(int count) {
    const auto drawn = Decimals(Record().ValueArray.UpTo(static_cast<Count>(count)));
    EXPECT_EQ(Lines(Form().ListBoxValue), drawn);
    // Filled pads the expected column with empty cells to 100 rows, so this also fails if a row
    // beyond count still holds text.
    EXPECT_EQ(Column(Form().StringGridValue, 0), Filled(PositionTexts(count)));
    EXPECT_EQ(Column(Form().StringGridValue, 1), Filled(drawn));
    // Adding up the shown tallies catches a drawn value that was counted under no denomination or
    // under two.
    int counted = 0;
    for (std::size_t k = 0; k < Denominations.size(); ++k) {
      const QString shown = Form().StatusBar->Value(k);
      EXPECT_EQ(shown, QString::number(Record().DenominationCounts[k])) << "denomination " << k;
      counted += shown.toInt();
    }
    EXPECT_EQ(counted, count);
    // The total is added up again from the lines on display, so the status bar and the record are
    // both held against what the user sees.
    int sum = 0;
    for (const QString& line : Lines(Form().ListBoxValue)) sum += line.toInt();
    EXPECT_EQ(Form().StatusBar->Value(kSumPair), QString::number(sum));
    EXPECT_EQ(sum, Record().ValueSum);
  }

  // The verdict depends on parity alone. Only the main label takes the green or red; the sum label
  // keeps the form's own text colour.
  void ExpectVerdict(bool even) {
    EXPECT_TRUE(Form().SumLabel->isVisible());
    EXPECT_TRUE(Form().MainLabel->isVisible());
    EXPECT_EQ(Form().SumLabel->text(), even ? kEvenSum : kOddSum);
    EXPECT_EQ(Form().MainLabel->text(), even ? kInherit : kConvent);
    EXPECT_EQ(Form().MainLabel->palette().color(QPalette::WindowText), even ? kGreen : kRed);
    EXPECT_EQ(Form().SumLabel->palette().color(QPalette::WindowText),
              Form().palette().color(QPalette::WindowText));
    // A label sized to its text shows all of it.
    EXPECT_GE(Form().MainLabel->width(),
              Form().MainLabel->fontMetrics().horizontalAdvance(Form().MainLabel->text()));
  }

  void ExpectShowsSort(int count) {
    const auto sorted = Decimals(Record().SortedArray.UpTo(static_cast<Count>(count)));
    EXPECT_TRUE(std::ranges::is_sorted(Record().SortedArray.UpTo(static_cast<Count>(count))));
    EXPECT_EQ(Lines(Form().ListBoxSorted), sorted);
    EXPECT_EQ(Column(Form().StringGridSorted, 0), Filled(PositionTexts(count)));
    EXPECT_EQ(Column(Form().StringGridSorted, 1), Filled(sorted));
  }

  // balance is the running total over repeated credits, not the sum of this one, while the grid
  // shows just the count values credited last.
  void ExpectShowsCredit(int count, unsigned balance) {
    const auto credited = Decimals(Record().Sister1Array.UpTo(static_cast<Count>(count)));
    // The credited values must stand in sorted order, not in the order they were drawn.
    EXPECT_EQ(credited, Decimals(Record().SortedArray.UpTo(static_cast<Count>(count))));
    EXPECT_EQ(Column(Form().StringGridSister1, 0), Filled(PositionTexts(count)));
    EXPECT_EQ(Column(Form().StringGridSister1, 1), Filled(credited));
    EXPECT_EQ(Form().Sister1Edit->text(), QString::number(balance));
    EXPECT_EQ(Record().Sister1Balance, balance);
  }

  void ExpectCleared() {
    EXPECT_TRUE(Lines(Form().ListBoxValue).empty());
    EXPECT_TRUE(Lines(Form().ListBoxSorted).empty());
    // Only the value and sorted grids are checked, because a retry leaves the credit grid filled.
    for (const StringGrid* grid : {Form().StringGridValue, Form().StringGridSorted}) {
      EXPECT_EQ(Column(grid, 0), Filled({}));
      EXPECT_EQ(Column(grid, 1), Filled({}));
    }
    EXPECT_FALSE(Form().MainLabel->isVisible());
    EXPECT_FALSE(Form().SumLabel->isVisible());
    // Cleared pairs, the sum included, show the unknown mark rather than 0, which would mean a
    // denomination that was not drawn.
    for (std::size_t pair = 0; pair < std::size(kStatusPairs); ++pair) {
      EXPECT_EQ(Form().StatusBar->Value(pair), QString::fromLatin1(kUnknown))
          << kStatusPairs[pair].caption;
    }
  }
};

TEST_F(CourseTest, DrawSortCreditCreditRetryThenAShorterEstate) {
  // Ten values: 1, 2, 5, 10, 20, 50, 100, 1, 2, 5, an even total of 196.
  MoveScrollBarTo(10);
  Click(Form().ValueBtn);
  EXPECT_EQ(Buttons(), kDrawn);
  ExpectShowsDraw(10);
  EXPECT_EQ(Record().ValueSum, 196);
  ExpectVerdict(true);

  Click(Form().SortBtn);
  EXPECT_EQ(Buttons(), kSorted);
  ExpectShowsSort(10);

  Click(Form().CarryBtn);
  EXPECT_EQ(Buttons(), kSorted);
  ExpectShowsCredit(10, 196);

  Click(Form().CarryBtn);
  EXPECT_EQ(Buttons(), kSorted);
  // Crediting stays enabled after a credit, and a second one adds the same estate again: 196 + 196
  // = 392.
  ExpectShowsCredit(10, 392);

  Click(Form().RetryBtn);
  EXPECT_EQ(Buttons(), kRetried);
  ExpectCleared();
  // Agnes's grid shows the last credit until the next one; her field the balance held, reset.
  EXPECT_EQ(Form().Sister1Edit->text(), "0");
  // Index 9 is the tenth row. Sorted, the estate is 1, 1, 2, 2, 5, 5, 10, 20, 50, 100, so its last
  // value is 100.
  EXPECT_EQ(Column(Form().StringGridSister1, 1)[9], "100");
  EXPECT_EQ(Record().Sister1Balance, 0u);
  EXPECT_EQ(Form().ValueEdit->text(), "10");

  // Four values: 10, 20, 50, 100. The credit shows this estate alone.
  MoveScrollBarTo(4);
  Click(Form().ValueBtn);
  ExpectShowsDraw(4);
  EXPECT_EQ(Record().ValueSum, 180);
  Click(Form().SortBtn);
  ExpectShowsSort(4);
  Click(Form().CarryBtn);
  ExpectShowsCredit(4, 180);
}

TEST_F(CourseTest, DisabledButtonsDoNothing) {
  Click(Form().SortBtn);
  Click(Form().CarryBtn);
  Click(Form().RetryBtn);
  EXPECT_EQ(Buttons(), kAtStart);
  EXPECT_TRUE(Lines(Form().ListBoxSorted).empty());
  EXPECT_EQ(Form().Sister1Edit->text(), "0");

  Click(Form().ValueBtn);
  const std::vector<QString> drawn = Lines(Form().ListBoxValue);
  // Had this click drawn again, the script would have supplied 20, 50, 100, 1 in place of 1, 2, 5,
  // 10, and the list would differ.
  Click(Form().ValueBtn);
  EXPECT_EQ(Lines(Form().ListBoxValue), drawn) << "a second draw needs a retry first";
}

TEST_F(CourseTest, AnOddTotalIsShownInRedThenAnEvenOneInGreen) {
  // The scroll bar starts at 4, so the script splits into two estates: 1 + 2 + 2 + 2 = 7, then 100
  // + 100 + 100 + 2 = 302.
  Open({1, 2, 2, 2, 100, 100, 100, 2});
  Click(Form().ValueBtn);
  EXPECT_EQ(Form().StatusBar->Value(kSumPair), "7");
  ExpectVerdict(false);

  Click(Form().RetryBtn);
  Click(Form().ValueBtn);
  // 302 is even, so the sisters could inherit, although no equal division of it exists.
  EXPECT_EQ(Form().StatusBar->Value(kSumPair), "302");
  ExpectVerdict(true);
  EXPECT_EQ(Form().StatusBar->Value(0), "0") << "a denomination not drawn shows 0";
  EXPECT_EQ(Form().StatusBar->Value(1), "1");
  EXPECT_EQ(Form().StatusBar->Value(6), "3");
}

TEST_F(CourseTest, SortingTakesTheDrawnCountWhereverTheScrollBarHasMoved) {
  MoveScrollBarTo(4);
  Click(Form().ValueBtn);
  MoveScrollBarTo(10);
  EXPECT_EQ(Form().ValueEdit->text(), "10");

  Click(Form().SortBtn);
  ExpectShowsSort(4);
  // Sorting ten positions when four were drawn could bring in zeros, and an ascending sort would
  // put them first.
  EXPECT_FALSE(Lines(Form().ListBoxSorted).front() == "0") << "no value from outside the estate";

  Click(Form().CarryBtn);
  ExpectShowsCredit(4, 1 + 2 + 5 + 10);
}

TEST_F(CourseTest, ARetryDisablesSortingOfTheClearedEstate) {
  Click(Form().ValueBtn);
  Click(Form().RetryBtn);
  EXPECT_EQ(Buttons(), kRetried);

  Click(Form().SortBtn);
  EXPECT_TRUE(Lines(Form().ListBoxSorted).empty());
  EXPECT_FALSE(Form().CarryBtn->isEnabled());
}

TEST_F(CourseTest, ACreditAfterALongerEstateShowsOnlyWhatItCredited) {
  MoveScrollBarTo(30);
  Click(Form().ValueBtn);
  Click(Form().SortBtn);
  Click(Form().CarryBtn);
  // The script's seven values add up to 188, so thirty draws give 4 * 188 + 1 + 2 = 755.
  ExpectShowsCredit(30, Record().Sister1Balance);

  Click(Form().RetryBtn);
  MoveScrollBarTo(6);
  Click(Form().ValueBtn);
  Click(Form().SortBtn);
  Click(Form().CarryBtn);
  // The second estate is 5, 10, 20, 50, 100, 1, so the expected balance is 186. A balance carried
  // over the retry would exceed it.
  int total = 0;
  for (const Value v : Record().SortedArray.UpTo(6)) total += v;
  ExpectShowsCredit(6, static_cast<unsigned>(total));
}

// The rows a shorter credit clears are cleared on the screen too, both columns: the screen shows
// what the grid draws, not a value of the longer credit left standing beside the new balance.
TEST_F(CourseTest, ACreditAfterALongerEstateLeavesNoneOfItOnTheScreen) {
  // The second pass credits four values after five, so row 5 is the one that must be blanked.
  // There is no retry after it, which leaves its credit in place for the comparison.
  for (const int count : {5, 4}) {
    MoveScrollBarTo(count);
    Click(Form().ValueBtn);
    Click(Form().SortBtn);
    Click(Form().CarryBtn);
    if (count == 5) Click(Form().RetryBtn);
  }
  StringGrid* grid = Form().StringGridSister1;
  const QPoint place = grid->mapTo(&Form(), QPoint(0, 0));
  // grab renders the grid afresh, whereas grabWindow below reads the pixels on the screen.
  // Converting both to RGB32 lets the images be compared without a difference in format.
  const QImage drawn = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QImage shown;
  // The screen follows once the window has painted.
  for (int wait = 0; wait < 100 && shown != drawn; ++wait) {
    QTest::qWait(50);
    shown = Form()
                .screen()
                ->grabWindow(Form().winId(), place.x(), place.y(), grid->width(), grid->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
  }
  EXPECT_EQ(shown, drawn) << "the screen shows other pixels than Agnes's grid draws";
}

TEST_F(CourseTest, ListBoxesGatherLinesOnlyBetweenRetries) {
  // Draw, sort, retry, draw, sort: each list shows the one estate since the retry.
  MoveScrollBarTo(5);
  Click(Form().ValueBtn);
  Click(Form().SortBtn);
  Click(Form().RetryBtn);
  Click(Form().ValueBtn);
  Click(Form().SortBtn);
  // The second estate is 50, 100, 1, 2, 5. Lines left from the first would make ten in the list,
  // and the comparison with five would fail.
  ExpectShowsDraw(5);
  ExpectShowsSort(5);
}

}  // namespace
