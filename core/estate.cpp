#include "core/estate.h"

void StartEstateCore(Estate& estate, IndexSource& indices) {
  indices.Randomize();
  estate.Sister1Balance = 0;
}

bool SumIsEven(const Estate& estate) { return (estate.ValueSum & 1u) == 0; }

void SortValues(Estate& estate, Count count) {
  estate.SortCount = count;
  std::ranges::copy(estate.ValueArray.UpTo(count), estate.SortedArray.UpTo(count).begin());
  // For byte values an ascending sort has one result, whichever algorithm makes it.
  std::ranges::sort(estate.SortedArray.UpTo(count));
}

void ResetEstate(Estate& estate) {
  estate.Sister1Balance = 0;
  estate.DenominationCounts.fill(0);
}
