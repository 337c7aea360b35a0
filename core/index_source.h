// Where the estate core gets the denomination index (0 to 6) of each piece it draws.
//
// The core only asks: it seeds the source once per run and then takes one index per piece.
// The program uses RandomIndices; a test may hand in a source of its own to fix the draws.
#pragma once

#include <cstdint>

// How many denominations there are to choose from: the indices run from 0 to kIndexCount - 1.
inline constexpr std::uint8_t kIndexCount = 7;

class IndexSource {
 public:
  // Seeds the source from a clock; called once per run.
  virtual void Randomize() = 0;
  // The next index, 0 to 6.
  virtual std::uint8_t NextIndex() = 0;

 protected:
  ~IndexSource() = default;
};
