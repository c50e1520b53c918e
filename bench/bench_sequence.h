// SPDX-License-Identifier: MIT
// A fixed pseudo-random sequence for benchmark data, the same with every
// standard library.
#pragma once

#include <cstdint>

namespace zelk::bench {

class Sequence {
 public:
  explicit Sequence(std::uint64_t seed) : state_(seed) {}
  std::uint32_t next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>(state_ >> 33);
  }

 private:
  std::uint64_t state_;
};

}  // namespace zelk::bench
