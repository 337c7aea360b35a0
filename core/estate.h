// The estate core: the one record of the current estate and every operation on it.
//
// It draws an estate of euro pieces, tallies the denominations, totals them, gives the parity
// verdict, sorts, credits Agnes's account and resets for the next estate. It knows nothing of
// windows, enforces no order of operations (the window's buttons do), never allocates and
// reports values through callbacks. Positions count from 1 to 100 wherever they cross this
// interface.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/index_source.h"

using Value = std::uint8_t;     // one piece, in whole euro; 0 marks a slot never written
using Position = std::uint8_t;  // the place of a value in an estate, from 1
using Count = std::uint8_t;     // a number of positions, up to MaxPieces

inline constexpr Count MaxPieces = 100;

// The seven euro denominations; an index into this table also selects a counter.
inline constexpr std::array<Value, kIndexCount> Denominations{1, 2, 5, 10, 20, 50, 100};

// 100 value slots addressed by position 1 to 100. No operation clears them: a slot keeps the
// last value written, so a shorter estate leaves an earlier, longer estate's values behind.
class PositionSlots {
 public:
  Value& operator[](Position position) {
    assert(position >= 1 && position <= MaxPieces);
    return slots_[position - 1u];
  }
  Value operator[](Position position) const {
    assert(position >= 1 && position <= MaxPieces);
    return slots_[position - 1u];
  }

  // Positions 1 to count, in order.
  std::span<Value> UpTo(Count count) {
    assert(count <= MaxPieces);
    return std::span(slots_).first(count);
  }
  std::span<const Value> UpTo(Count count) const {
    assert(count <= MaxPieces);
    return std::span(slots_).first(count);
  }

  bool operator==(const PositionSlots&) const = default;

 private:
  std::array<Value, MaxPieces> slots_{};
};

// The whole state of the current estate; every field starts at zero.
struct Estate {
  PositionSlots ValueArray;    // the current estate in drawing order
  PositionSlots SortedArray;   // the sorted copy made by SortValues
  PositionSlots Sister1Array;  // the values last credited to Agnes's account
  std::array<std::uint8_t, Denominations.size()> DenominationCounts{};  // drawn since the reset
  std::uint16_t ValueSum = 0;  // the last draw's total; at most 100 x 100, so it never wraps
  Count ValueCount = 0;        // how many values the last CreateValues drew
  Count SortCount = 0;         // how many positions the last SortValues took
  // Agnes's balance. 32 bits, so that crediting never makes it drop: 16 bits would wrap after
  // seven credits of a 10,000-euro estate.
  std::uint32_t Sister1Balance = 0;
};

// One value with its position, as CreateValues and CarryValues report it.
struct ValueDrawn {
  Position position;
  Value value;
};
using ValueCredited = ValueDrawn;

template <class Report>
concept ValueReport = std::invocable<Report, ValueDrawn>;

// Seeds the index source once per run and opens Agnes's account at zero.
void StartEstateCore(Estate& estate, IndexSource& indices);

// Draws count values (1 to 100) into ValueArray positions 1 to count and reports each one in
// drawing order. Adds to DenominationCounts (only ResetEstate clears them), sets ValueSum to
// this draw's total and ValueCount to count. Positions above count keep what they held.
template <ValueReport Report>
void CreateValues(Estate& estate, IndexSource& indices, Count count, Report&& report) {
  assert(count <= MaxPieces);
  estate.ValueSum = 0;
  estate.ValueCount = count;
  for (Position k = 1; k <= count; ++k) {
    const std::uint8_t d = indices.NextIndex();
    assert(d < Denominations.size());
    ++estate.DenominationCounts[d];
    const Value v = Denominations[d];
    estate.ValueArray[k] = v;
    report(ValueDrawn{k, v});
    estate.ValueSum = static_cast<std::uint16_t>(estate.ValueSum + v);
  }
}

// The verdict on the last draw: an even total means the sisters could inherit. It looks at the
// parity alone and does not search for an equal division of the pieces.
bool SumIsEven(const Estate& estate);

// Copies ValueArray positions 1 to count into SortedArray and sorts them ascending; sets
// SortCount. Positions beyond the last draw are copied as they stand (0 if never written).
void SortValues(Estate& estate, Count count);

// Credits SortedArray positions 1 to SortCount to Agnes's account: copies them into
// Sister1Array, reports each in increasing order of position and returns the new balance.
// Nothing is consumed, so a second call credits the same values again.
template <ValueReport Report>
std::uint32_t CarryValues(Estate& estate, Report&& report) {
  for (Position k = 1; k <= estate.SortCount; ++k) {
    estate.Sister1Array[k] = estate.SortedArray[k];
    report(ValueCredited{k, estate.Sister1Array[k]});
    estate.Sister1Balance += estate.Sister1Array[k];
  }
  return estate.Sister1Balance;
}

// Clears Agnes's balance and the denomination counters for the next estate. The arrays,
// ValueSum, ValueCount and SortCount keep their contents; the index source is not reseeded.
void ResetEstate(Estate& estate);
