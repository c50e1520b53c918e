// SPDX-License-Identifier: MIT
// Bit-for-bit sameness of doubles, for comparing whole calculator states.
#pragma once

#include <cstdint>
#include <cstring>

namespace zelk {

// Whether two doubles hold the same bits: a NaN equals the same NaN and -0
// differs from 0, as a copy of a state must compare with its original.
inline bool sameBits(double a, double b) {
  std::uint64_t x;
  std::uint64_t y;
  static_assert(sizeof x == sizeof a, "a double is 64 bits");
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return x == y;
}

}  // namespace zelk
