// SPDX-License-Identifier: MIT
// The indicators above the display bezel: TOP or BOT while a shift is
// pending, BEG while payments fall at the beginning of periods. They take
// the free strip above the bezel and nothing outside it.
#pragma once

#include "ui/platform/canvas.h"

namespace zelk {

struct Calculator;

// Client x 9 to 171, y 1 to 10.
inline constexpr Rect kIndicatorStrip{9, 1, 172, 11};

struct Indicators {
  bool top = false;
  bool bot = false;
  bool beg = false;
  friend bool operator==(const Indicators& a, const Indicators& b) {
    return a.top == b.top && a.bot == b.bot && a.beg == b.beg;
  }
  friend bool operator!=(const Indicators& a, const Indicators& b) { return !(a == b); }
};

Indicators indicatorsOf(const Calculator& calc);

// Lays the background over the strip and draws the lit labels; with
// nothing lit the strip is plain background again.
void drawIndicators(Canvas& c, const Indicators& lit);

}  // namespace zelk
