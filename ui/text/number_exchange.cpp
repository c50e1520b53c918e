// SPDX-License-Identifier: MIT
// Copy Number and Paste Number.
#include "ui/text/number_exchange.h"

#include <algorithm>

#include "engine/calculator.h"
#include "ui/text/json_text.h"
#include "ui/text/pasted_number.h"

namespace zelk {

// Writes X through shortestNumber, then swaps the point for a comma when asked; the one-argument
// overload takes that choice from the numeric locale, so 2.5 can become "2,5".
std::string copyNumberText(const Calculator& calc, bool commaDecimal) {
  std::string text = shortestNumber(calc.regs.gStackRegs[0].gRegister);
  if (commaDecimal) std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

std::string copyNumberText(const Calculator& calc) {
  return copyNumberText(calc, localeWritesDecimalComma());
}

}  // namespace zelk
