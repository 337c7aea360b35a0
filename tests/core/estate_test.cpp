/*
 * These tests drive an estate through its whole cycle: values are drawn into ValueArray, sorted
 * into SortedArray, credited to Sister1Array and Sister1Balance, then reset. Most draws come from
 * a scripted index source, so positions, sums and counters can be compared with exact numbers. The
 * steps share nothing but the Estate passed to them, so the tests also pin what each step leaves
 * behind for the next, including stale slots and counters that go on adding up. The random sources
 * are checked apart from that, for uniformity, reseeding and repeatable sequences.
 */
#include "core/estate.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/random_indices.h"
#include "core/seeded_indices.h"
#include "scripted_indices.h"

namespace {

// Copies the slots into a vector, since std::span has no equality operator and EXPECT_EQ needs
// one.
std::vector<Value> Values(std::span<const Value> slots) { return {slots.begin(), slots.end()}; }

// googletest accepts only letters, digits and underscores in these names and wants them unique
// within a suite, so a case's name must have no spaces.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// All seven denominations, largest first, repeated to fill n positions.
std::vector<Value> Descending(std::size_t n) {
  std::vector<Value> values;
  // The index runs 6 down to 0 and starts again: i = 0 gives 100, i = 6 gives 1, i = 7 gives 100
  // again. For n = 100 that is 14 full rounds and then 100 and 50.
  for (std::size_t i = 0; i < n; ++i) values.push_back(Denominations[6 - i % 7]);
  return values;
}

std::vector<Value> Sorted(std::vector<Value> values) {
  std::ranges::sort(values);
  return values;
}

// Draws count values through the script and returns what CreateValues reported.
std::vector<ValueDrawn> Draw(Estate& estate, ScriptedIndices script, Count count) {
  // The script is taken by value, so a draw moves only its own copy forward. A script shorter than
  // the count starts over when it runs out.
  std::vector<ValueDrawn> reported;
  CreateValues(estate, script, count, [&](ValueDrawn drawn) { reported.push_back(drawn); });
  return reported;
}

// The script may be shorter than count because the source repeats it: {100} with a count of 100
// draws a hundred hundreds.
struct DrawCase {
  const char* name;
  std::vector<Value> script;  // the values the source hands out
  Count count;
  std::vector<Value> expected;  // the values drawn into positions 1 to count
  std::uint16_t sum;
  bool even;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DrawCase.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class CreateValuesTest : public testing::TestWithParam<DrawCase> {};

TEST_P(CreateValuesTest, ReportsInDrawingOrderAndTalliesWhatItReported) {
  const DrawCase& c = GetParam();
  Estate estate;
  const std::vector<ValueDrawn> reported =
      Draw(estate, ScriptedIndices::OfValues(c.script), c.count);

  // An ASSERT, because the loop below indexes the expected values by the number of reports and
  // must not run past them.
  ASSERT_EQ(reported.size(), c.count);
  for (std::size_t i = 0; i < reported.size(); ++i) {
    EXPECT_EQ(reported[i].position, i + 1);
    EXPECT_EQ(reported[i].value, c.expected[i]);
    EXPECT_EQ(estate.ValueArray[reported[i].position], reported[i].value);
  }
  EXPECT_EQ(Values(estate.ValueArray.UpTo(c.count)), c.expected);
  // The estate is fresh, so a slot beyond the count can differ from 0 only if the draw wrote to
  // it. With count equal to MaxPieces the loop has nothing to check.
  for (Position k = static_cast<Position>(c.count + 1); k <= MaxPieces; ++k) {
    EXPECT_EQ(estate.ValueArray[k], 0) << "position " << int{k} << " was written";
  }

  // Sum and counters are rebuilt from the reports alone, so the estate's tallies are held against
  // what the caller was told as well as against the case's own numbers.
  int reportedSum = 0;
  std::array<int, Denominations.size()> reportedCounts{};
  for (const ValueDrawn& d : reported) {
    reportedSum += d.value;
    // A value's place in Denominations is also the place of its counter: 1 counts at 0, 100 at 6.
    ++reportedCounts[static_cast<std::size_t>(std::ranges::find(Denominations, d.value) -
                                              Denominations.begin())];
  }
  EXPECT_EQ(estate.ValueSum, reportedSum);
  EXPECT_EQ(estate.ValueSum, c.sum);
  EXPECT_EQ(estate.ValueCount, c.count);
  for (std::size_t i = 0; i < Denominations.size(); ++i) {
    EXPECT_EQ(estate.DenominationCounts[i], reportedCounts[i]) << "denomination " << i;
  }
  EXPECT_EQ(SumIsEven(estate), c.even);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, CreateValuesTest,
    testing::Values(
        // An even total is inheritable by the verdict although no equal division exists.
        DrawCase{"EvenWithoutEqualDivision", {100, 100, 100, 2}, 4, {100, 100, 100, 2}, 302, true},
        DrawCase{"Odd", {1, 2, 2, 2}, 4, {1, 2, 2, 2}, 7, false},
        DrawCase{"AllHundreds", {100}, 100, std::vector<Value>(100, 100), 10'000, true},
        DrawCase{"EveryDenomination",
                 {1, 2, 5, 10, 20, 50, 100},
                 7,
                 {1, 2, 5, 10, 20, 50, 100},
                 188,
                 true},
        DrawCase{"SingleOddPiece", {5}, 1, {5}, 5, false}),
    CaseName<DrawCase>);

TEST(CreateValues, AllHundredsFillTheCounterOfTheLastDenomination) {
  Estate estate;
  Draw(estate, ScriptedIndices::OfValues({100}), 100);
  EXPECT_EQ(estate.DenominationCounts[6], 100);
  // The counters are unsigned, so a total of 100 with 100 in the last one means that the other six
  // are zero.
  EXPECT_EQ(std::accumulate(estate.DenominationCounts.begin(), estate.DenominationCounts.end(), 0),
            100);
}

TEST(CreateValues, SecondDrawWithoutResetAddsToTheCountersButNotToTheSum) {
  Estate estate;
  Draw(estate, ScriptedIndices::OfValues({1, 2, 2, 2}), 4);
  // Six draws from three values give 2, 100, 100, 2, 100, 100. The sum becomes 404, not 7 + 404,
  // while the counter of the twos goes from 3 to 5.
  Draw(estate, ScriptedIndices::OfValues({2, 100, 100}), 6);

  EXPECT_EQ(estate.ValueSum, 2 * 2 + 4 * 100);
  EXPECT_EQ(estate.ValueCount, 6);
  const std::array<std::uint8_t, 7> expectedCounts{1, 3 + 2, 0, 0, 0, 0, 4};
  EXPECT_EQ(estate.DenominationCounts, expectedCounts);
}

TEST(CreateValues, AShorterEstateLeavesTheLongerOnesSlotsBehind) {
  Estate estate;
  Draw(estate, ScriptedIndices::OfValues({50, 20, 1}), 60);
  const Estate afterLong = estate;
  // No 10 occurs in the longer estate, so its leftovers cannot be mistaken for the new draw:
  // position 11 still holds 20, the second value of the repeated 50, 20, 1.
  Draw(estate, ScriptedIndices::OfValues({10}), 10);

  EXPECT_EQ(Values(estate.ValueArray.UpTo(10)), std::vector<Value>(10, 10));
  for (Position k = 11; k <= 60; ++k) {
    EXPECT_EQ(estate.ValueArray[k], afterLong.ValueArray[k]) << "position " << int{k};
  }
  EXPECT_EQ(estate.ValueArray[61], 0);
}

TEST(RandomIndices, DrawsAreUniformOverTheSevenDenominations) {
  // A fixed seed keeps this check repeatable; the bound is chi-square's 0.9999 quantile for six
  // degrees of freedom, far above what a uniform source gives and far below a biased one.
  RandomIndices indices(20261215);
  Estate estate;
  constexpr int kEstates = 1'000;
  std::array<double, Denominations.size()> counts{};
  for (int i = 0; i < kEstates; ++i) {
    CreateValues(estate, indices, MaxPieces, [](ValueDrawn) {});
    for (std::size_t d = 0; d < Denominations.size(); ++d) {
      counts[d] += estate.DenominationCounts[d];
    }
    // Without the reset the counters would carry over into the next estate, counting pieces twice
    // and soon wrapping past 255 in their eight bits.
    ResetEstate(estate);
  }
  const double expected = kEstates * MaxPieces / 7.0;
  double chiSquare = 0;
  for (const double observed : counts) {
    chiSquare += (observed - expected) * (observed - expected) / expected;
  }
  EXPECT_LT(chiSquare, 27.86);
}

TEST(RandomIndices, RandomizeReseeds) {
  RandomIndices fixed(1);
  RandomIndices randomized(1);
  randomized.Randomize();
  std::vector<std::uint8_t> a, b;
  for (int i = 0; i < 64; ++i) {
    a.push_back(fixed.NextIndex());
    b.push_back(randomized.NextIndex());
  }
  // Both engines began with seed 1 and would give equal lists without Randomize. Now they agree
  // only by chance, as when the clock happens to yield 1 again.
  EXPECT_NE(a, b);
}

// A seed gives a class the same estates on every platform and with every standard library: the
// first draws of a few seeds, as Linux, Windows and the web page draw them.
TEST(SeededIndices, ASeedDrawsTheSameIndicesOnEveryPlatform) {
  // Each entry is a seed and the indices it must yield, not values: 0 means a piece of 1, 6 a
  // piece of 100. Changing the engine, or how NextIndex turns its words into indices, breaks these
  // lists and alters the estates of seeds already in use.
  const std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> cases{
      {7, {0, 1, 5, 2, 3, 6, 5, 3, 6, 2, 3, 1, 3, 0, 0, 2, 1, 0, 3, 3, 4, 6, 5, 2}},
      {1958, {4, 0, 4, 1, 1, 3, 4, 1, 5, 4, 6, 3, 6, 4, 0, 6, 5, 4, 3, 3, 2, 3, 2, 4}},
      {4294967295, {0, 0, 6, 3, 5, 3, 5, 5, 0, 1, 6, 3, 4, 4, 1, 4, 6, 1, 3, 4, 6, 5, 2, 5}}};
  for (const auto& [seed, first] : cases) {
    SeededIndices indices(seed);
    std::vector<std::uint8_t> drawn;
    for (std::size_t i = 0; i < first.size(); ++i) drawn.push_back(indices.NextIndex());
    EXPECT_EQ(drawn, first) << "seed " << seed;
  }
}

TEST(StartEstateCore, SeedsOnceAndOpensAgnessAccountAtZero) {
  Estate estate;
  // A balance other than zero, so that the check below sees the start clear it.
  estate.Sister1Balance = 1234;
  ScriptedIndices script = ScriptedIndices::OfValues({1});
  StartEstateCore(estate, script);
  EXPECT_EQ(script.RandomizeCalls(), 1);
  EXPECT_EQ(estate.Sister1Balance, 0u);

  Draw(estate, ScriptedIndices::OfValues({1}), 4);
  ResetEstate(estate);
  EXPECT_EQ(script.RandomizeCalls(), 1) << "drawing or resetting must not reseed";
}

// drawn and count are independent: the sort takes the first count slots, however many were filled.
struct SortCase {
  const char* name;
  std::vector<Value> drawn;  // ValueArray positions 1 onwards
  Count count;
  std::vector<Value> sorted;  // SortedArray positions 1 to count
};

void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

class SortValuesTest : public testing::TestWithParam<SortCase> {};

TEST_P(SortValuesTest, SortsPositionsOneToCountAscending) {
  const SortCase& c = GetParam();
  Estate estate;
  // The slots are filled directly, without CreateValues, so ValueCount stays as it was and only
  // the count argument tells the sort how far to go.
  for (std::size_t i = 0; i < c.drawn.size(); ++i) {
    estate.ValueArray[static_cast<Position>(i + 1)] = c.drawn[i];
  }
  // Slots above the count hold a marker that sorting must leave alone.
  for (Position k = static_cast<Position>(c.count + 1); k <= MaxPieces; ++k) {
    // 77 is neither a denomination nor the zero of an unwritten slot, so a stray write would show.
    estate.SortedArray[k] = 77;
  }
  const PositionSlots drawnBefore = estate.ValueArray;

  SortValues(estate, c.count);

  EXPECT_EQ(estate.SortCount, c.count);
  EXPECT_EQ(Values(estate.SortedArray.UpTo(c.count)), c.sorted);
  for (Position k = static_cast<Position>(c.count + 1); k <= MaxPieces; ++k) {
    EXPECT_EQ(estate.SortedArray[k], 77) << "position " << int{k};
  }
  EXPECT_EQ(estate.ValueArray, drawnBefore) << "sorting must not touch the drawn values";
}

// CountBelowTheDraw shows that the sort takes the first three drawn, 100, 50 and 1, and not the
// three smallest of all six.
INSTANTIATE_TEST_SUITE_P(
    Sorts, SortValuesTest,
    testing::Values(
        SortCase{"Mixed", {50, 1, 100, 1}, 4, {1, 1, 50, 100}},
        // Four drawn, ten sorted: the six never-written slots come first as zeros.
        SortCase{"CountAboveTheDraw", {20, 2, 100, 5}, 10, {0, 0, 0, 0, 0, 0, 2, 5, 20, 100}},
        SortCase{"CountBelowTheDraw", {100, 50, 1, 2, 5, 1}, 3, {1, 50, 100}},
        SortCase{"AlreadySorted", {1, 2, 5, 10, 20, 50, 100}, 7, {1, 2, 5, 10, 20, 50, 100}},
        SortCase{"AllEqual", {20, 20, 20, 20, 20}, 5, {20, 20, 20, 20, 20}},
        SortCase{"Descending", {100, 50, 20, 10, 5, 2, 1}, 7, {1, 2, 5, 10, 20, 50, 100}},
        SortCase{"CountOne", {50, 1}, 1, {50}},
        SortCase{"FullEstate", Descending(100), 100, Sorted(Descending(100))}),
    CaseName<SortCase>);

// Sorts values drawn through the script and returns the estate ready to credit.
Estate SortedEstate(std::initializer_list<Value> script, Count count) {
  Estate estate;
  Draw(estate, ScriptedIndices::OfValues(script), count);
  // CarryValues takes no count of its own, so the sort has to come before any credit.
  SortValues(estate, count);
  return estate;
}

TEST(CarryValues, ReportsEachSortedValueInOrderThenTheBalance) {
  Estate estate = SortedEstate({100, 100, 100, 2}, 4);
  std::vector<ValueCredited> credited;
  const auto balance = CarryValues(estate, [&](ValueCredited c) { credited.push_back(c); });

  ASSERT_EQ(credited.size(), 4u);
  const std::array<Value, 4> expected{2, 100, 100, 100};
  for (std::size_t i = 0; i < credited.size(); ++i) {
    EXPECT_EQ(credited[i].position, i + 1);
    EXPECT_EQ(credited[i].value, expected[i]);
  }
  EXPECT_EQ(Values(estate.Sister1Array.UpTo(4)), Values(estate.SortedArray.UpTo(4)));
  EXPECT_EQ(balance, 302u);
  EXPECT_EQ(estate.Sister1Balance, 302u);
}

// A credit uses nothing up: the second one writes the same values to the same positions, and the
// balance grows from 302 to 604.
TEST(CarryValues, CreditingTwiceCreditsTheSameValuesAgain) {
  Estate estate = SortedEstate({100, 100, 100, 2}, 4);
  CarryValues(estate, [](ValueCredited) {});
  const PositionSlots firstCredit = estate.Sister1Array;
  EXPECT_EQ(CarryValues(estate, [](ValueCredited) {}), 604u);
  EXPECT_EQ(estate.Sister1Array, firstCredit);
}

TEST(CarryValues, TheBalanceGrowsPastSixteenBits) {
  Estate estate = SortedEstate({100}, 100);
  std::uint32_t balance = 0;
  // Six credits reach 60,000, which still fits in sixteen bits; the seventh makes 70,000, where a
  // sixteen-bit balance would wrap to 4,464.
  for (int credit = 1; credit <= 7; ++credit) {
    const std::uint32_t before = balance;
    balance = CarryValues(estate, [](ValueCredited) {});
    EXPECT_EQ(balance, before + 10'000u) << "credit " << credit;
  }
  EXPECT_EQ(balance, 70'000u);
}

// Four values are drawn, yet nothing is credited: crediting works from what a sort left, not from
// the draw.
TEST(CarryValues, WithoutASortNothingIsCredited) {
  Estate estate;
  Draw(estate, ScriptedIndices::OfValues({50}), 4);
  int reports = 0;
  EXPECT_EQ(CarryValues(estate, [&](ValueCredited) { ++reports; }), 0u);
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(estate.Sister1Array, PositionSlots{});
}

TEST(ResetEstate, ClearsBalanceAndCountersButKeepsTheRest) {
  Estate estate = SortedEstate({1, 2, 5, 10, 20, 50, 100}, 7);
  CarryValues(estate, [](ValueCredited) {});
  // A full copy taken after the credit, so that every array compared below holds values a reset
  // could have wiped.
  const Estate before = estate;

  ResetEstate(estate);

  EXPECT_EQ(estate.Sister1Balance, 0u);
  // The outer parentheses keep the preprocessor from splitting the macro's argument at the comma
  // in the template's argument list.
  EXPECT_EQ(estate.DenominationCounts, (std::array<std::uint8_t, 7>{}));
  EXPECT_EQ(estate.ValueArray, before.ValueArray);
  EXPECT_EQ(estate.SortedArray, before.SortedArray);
  EXPECT_EQ(estate.Sister1Array, before.Sister1Array);
  EXPECT_EQ(estate.ValueSum, before.ValueSum);
  EXPECT_EQ(estate.ValueCount, before.ValueCount);
  EXPECT_EQ(estate.SortCount, before.SortCount);

  // The next credit starts from zero: it shows this sort's total alone.
  EXPECT_EQ(CarryValues(estate, [](ValueCredited) {}), 188u);
}

// The reset leaves ValueArray alone, so the four drawn values are still there to sort although
// their counters are back at zero.
TEST(ResetEstate, ASortAfterTheResetStillSortsTheClearedEstate) {
  Estate estate;
  Draw(estate, ScriptedIndices::OfValues({50, 1, 100, 1}), 4);
  ResetEstate(estate);
  SortValues(estate, 4);
  EXPECT_EQ(Values(estate.SortedArray.UpTo(4)), (std::vector<Value>{1, 1, 50, 100}));
}

}  // namespace
