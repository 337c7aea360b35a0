// The estate core's operations on a full estate of 100 values.
#include <benchmark/benchmark.h>

#include "core/estate.h"
#include "core/random_indices.h"

namespace {

// ResetEstate belongs in the loop because the denomination counters are 8 bits wide and add up
// over draws: one draw of 100 pieces always fits, several might not.
void BM_CreateValues(benchmark::State& state) {
  Estate estate;
  RandomIndices indices(7);
  for (auto _ : state) {
    CreateValues(estate, indices, MaxPieces, [](ValueDrawn d) { benchmark::DoNotOptimize(d); });
    ResetEstate(estate);
  }
}
BENCHMARK(BM_CreateValues);

void BM_SortValues(benchmark::State& state) {
  Estate estate;
  RandomIndices indices(7);
  CreateValues(estate, indices, MaxPieces, [](ValueDrawn) {});
  for (auto _ : state) {
    // Each pass copies the unsorted ValueArray afresh before sorting, so no pass gets input that
    // is already sorted.
    SortValues(estate, MaxPieces);
    benchmark::DoNotOptimize(estate.SortedArray);
  }
}
BENCHMARK(BM_SortValues);

void BM_CarryValues(benchmark::State& state) {
  Estate estate;
  RandomIndices indices(7);
  CreateValues(estate, indices, MaxPieces, [](ValueDrawn) {});
  // Sets SortCount to 100; with the initial 0 CarryValues would loop over nothing.
  SortValues(estate, MaxPieces);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        CarryValues(estate, [](ValueCredited c) { benchmark::DoNotOptimize(c); }));
  }
}
BENCHMARK(BM_CarryValues);

void BM_WholeCycle(benchmark::State& state) {
  Estate estate;
  RandomIndices indices(7);
  StartEstateCore(estate, indices);
  for (auto _ : state) {
    // Each step reads what an earlier one wrote: the parity needs the draw's sum, the sort its
    // values, and the credit the sorted copy and SortCount.
    CreateValues(estate, indices, MaxPieces, [](ValueDrawn d) { benchmark::DoNotOptimize(d); });
    benchmark::DoNotOptimize(SumIsEven(estate));
    SortValues(estate, MaxPieces);
    CarryValues(estate, [](ValueCredited c) { benchmark::DoNotOptimize(c); });
    ResetEstate(estate);
  }
}
BENCHMARK(BM_WholeCycle);

}  // namespace

BENCHMARK_MAIN();
