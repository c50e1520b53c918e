// SPDX-License-Identifier: MIT
// The registers the money windows follow.
#include "ui/money/money_registers.h"

#include <algorithm>

#include "engine/calculator.h"
#include "engine/same_bits.h"

namespace zelk {

// Copies the five register values, the payment-timing flag and the decimals out of the calculator,
// so that two such copies taken at different times show whether anything changed.
MoneyRegisters MoneyRegisters::of(const Calculator& calc) {
  MoneyRegisters m;
  for (size_t k = 0; k < m.regs.size(); ++k) m.regs[k] = calc.regs.gFinRegs[k].gRegister;
  m.begin = calc.finance.gBegEndFlag;
  m.decimals = calc.display.wDecPlaces;
  return m;
}

bool MoneyRegisters::operator==(const MoneyRegisters& o) const {
  return std::equal(regs.begin(), regs.end(), o.regs.begin(), sameBits) && begin == o.begin &&
         decimals == o.decimals;
}

}  // namespace zelk
