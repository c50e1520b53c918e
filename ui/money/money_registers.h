// SPDX-License-Identifier: MIT
// What the money windows follow: the five financial registers, BEG or END
// and the display's decimals. A window redraws only when these change.
#pragma once

#include <array>

namespace zelk {

struct Calculator;

struct MoneyRegisters {
  std::array<double, 5> regs{};
  int begin = -1;
  int decimals = -1;

  static MoneyRegisters of(const Calculator& calc);
  // Bit for bit: a NaN in a register must not redraw for ever.
  bool operator==(const MoneyRegisters& o) const;
  bool operator!=(const MoneyRegisters& o) const { return !(*this == o); }
};

}  // namespace zelk
