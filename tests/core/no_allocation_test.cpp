// The core promises to allocate nothing. This binary counts every call of the global operator
// new, so the check sees allocations made anywhere below the operations too.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/estate.h"
#include "core/random_indices.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(NoAllocation, NoCoreOperationAllocates) {
  Estate estate;
  RandomIndices indices;
  int sink = 0;
  const long before = allocations.load();

  StartEstateCore(estate, indices);
  for (int round = 0; round < 3; ++round) {
    CreateValues(estate, indices, MaxPieces, [&](ValueDrawn d) { sink += d.value; });
    sink += SumIsEven(estate) ? 1 : 0;
    SortValues(estate, MaxPieces);
    CarryValues(estate, [&](ValueCredited c) { sink += c.value; });
    ResetEstate(estate);
  }

  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_GT(sink, 0);
}

}  // namespace
