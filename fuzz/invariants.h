// SPDX-License-Identifier: MIT
// What must hold after every key, whatever keys came before.
#pragma once

#include <cstdint>

namespace zelk {

struct Calculator;
class HeadlessFrontEnd;

namespace fuzz {

class CheckedFrontEnd;

// Every register value bit for bit (NaN and -0 included), LAST X too.
struct RegisterImage {
  static constexpr int kCount = 4 + 1 + 20 + 5;
  uint64_t bits[kCount];

  static RegisterImage of(const Calculator& calc);
  bool operator==(const RegisterImage& o) const;
};

// The display string, the display text, the flags and the decimals.
void checkState(const Calculator& calc);

// A key that showed an error changed no register, no LAST X, no tape line.
void checkErrorChangedNothing(const RegisterImage& before, const Calculator& calc,
                              const CheckedFrontEnd& checked, int tapeLengthBefore,
                              int tapeLengthAfter);

// The tape within its limit; line count and selection agree with its text.
// Reads the whole text, so it runs less often than after every key.
void checkTape(HeadlessFrontEnd& fe);

}  // namespace fuzz
}  // namespace zelk
