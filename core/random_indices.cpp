#include "core/random_indices.h"

#include <chrono>

RandomIndices::RandomIndices(std::uint32_t seed) : engine_(seed) {}

void RandomIndices::Randomize() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  // Folds both halves of the tick count into the seed; a std::seed_seq would allocate.
  const auto bits = static_cast<std::uint64_t>(ticks);
  engine_.seed(static_cast<std::uint32_t>(bits ^ (bits >> 32)));
}

std::uint8_t RandomIndices::NextIndex() {
  // The engine's words are specified, std::uniform_int_distribution's use of them is not: libc++
  // draws other indices from the same words than libstdc++, so a seed gave a web page other
  // estates than Linux and Windows. Lemire's multiply-and-shift ("Fast Random Integer Generation
  // in an Interval", 2019) is uniform, the same everywhere, and draws what libstdc++ drew, so a
  // seed keeps its estates: a word times the count, whose high half is the index, rejected
  // where its low half falls among the 2^32 mod 7 values that would favour some indices.
  constexpr std::uint32_t kRejected = (0u - kIndexCount) % kIndexCount;
  std::uint64_t product = 0;
  do {
    product = std::uint64_t{engine_()} * kIndexCount;
  } while (static_cast<std::uint32_t>(product) < kRejected);
  return static_cast<std::uint8_t>(product >> 32);
}
