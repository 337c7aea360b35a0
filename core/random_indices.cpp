#include "core/random_indices.h"

#include <chrono>

RandomIndices::RandomIndices(std::uint32_t seed) : engine_(seed) {}

void RandomIndices::Randomize() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  // Folds both halves of the tick count into the seed; a std::seed_seq would allocate.
  const auto bits = static_cast<std::uint64_t>(ticks);
  engine_.seed(static_cast<std::uint32_t>(bits ^ (bits >> 32)));
}

std::uint8_t RandomIndices::NextIndex() { return static_cast<std::uint8_t>(indices_(engine_)); }
