// SPDX-License-Identifier: MIT
// Copy Number and Paste Number.
#include "ui/text/number_exchange.h"

#include "engine/calculator.h"
#include "ui/text/json_text.h"

namespace zelk {

std::string copyNumberText(const Calculator& calc) {
  return shortestNumber(calc.regs.gStackRegs[0].gRegister);
}

}  // namespace zelk
