// An index source for tests: hands out a fixed list of denomination indices, over and over, so
// that a test knows which values a draw will make.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/estate.h"
#include "core/index_source.h"

class ScriptedIndices final : public IndexSource {
 public:
  explicit ScriptedIndices(std::vector<std::uint8_t> indices) : indices_(std::move(indices)) {}

  // The script that draws these values, in this order.
  static ScriptedIndices OfValues(const std::vector<Value>& values) {
    std::vector<std::uint8_t> indices;
    for (const Value value : values) {
      const auto* found = std::ranges::find(Denominations, value);
      indices.push_back(static_cast<std::uint8_t>(found - Denominations.begin()));
    }
    return ScriptedIndices(std::move(indices));
  }

  void Randomize() override { ++randomizeCalls_; }
  std::uint8_t NextIndex() override {
    const std::uint8_t index = indices_[next_];
    next_ = (next_ + 1) % indices_.size();
    return index;
  }

  int RandomizeCalls() const { return randomizeCalls_; }

 private:
  std::vector<std::uint8_t> indices_;
  std::size_t next_ = 0;
  int randomizeCalls_ = 0;
};
