#include "core/estate.h"

void StartEstateCore(Estate& estate, IndexSource& indices) {
  indices.Randomize();
  estate.Sister1Balance = 0;
}

bool SumIsEven(const Estate& estate) { return (estate.ValueSum & 1u) == 0; }

void SortValues(Estate& estate, Count count) {
  estate.SortCount = count;
  const auto drawn = estate.ValueArray.UpTo(count);
  const auto sorted = estate.SortedArray.UpTo(count);
  std::copy(drawn.begin(), drawn.end(), sorted.begin());
  // For byte values an ascending sort has one result, whichever algorithm makes it.
  std::sort(sorted.begin(), sorted.end());
}

void ResetEstate(Estate& estate) {
  estate.Sister1Balance = 0;
  estate.DenominationCounts.fill(0);
}
