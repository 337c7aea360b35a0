// The program's source of denomination indices: uniform over 0 to 6, from a standard engine.
//
// It is seeded from the clock by Randomize; a fixed seed given at construction makes the
// sequence repeatable for as long as nobody calls Randomize, and the same on every platform.
#pragma once

#include <cstdint>
#include <random>

#include "core/index_source.h"

class RandomIndices final : public IndexSource {
 public:
  explicit RandomIndices(std::uint32_t seed = std::mt19937::default_seed);

  void Randomize() override;
  std::uint8_t NextIndex() override;

 private:
  std::mt19937 engine_;
};
