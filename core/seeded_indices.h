// The program's own random source on a fixed seed that Randomize leaves alone, so that a run can
// be repeated draw for draw: for a class given the same estates, and for tests and tools.
#pragma once

#include <cstdint>

#include "core/index_source.h"
#include "core/random_indices.h"

class SeededIndices final : public IndexSource {
 public:
  explicit SeededIndices(std::uint32_t seed) : random_(seed) {}

  void Randomize() override {}
  std::uint8_t NextIndex() override { return random_.NextIndex(); }

 private:
  RandomIndices random_;
};
