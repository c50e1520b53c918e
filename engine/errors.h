// SPDX-License-Identifier: MIT
// Error numbers of the calculator. Every error shows the same text; the
// number (and a short reason) tells which failure it was.
#pragma once

#include <cstdint>

namespace zelk {

struct Calculator;

enum class ErrorNumber : int16_t {
  // Undefined for its operands (zero divisor, missing values, ...) or overflow.
  Undefined = 1,
  // A mean with nothing to divide by.
  NoMean = 2,
  // The financial inputs do not describe a valid problem.
  BadFinancialInputs = 5,
  // An argument outside the range the operation accepts.
  OutOfRange = 6,
};

// Shows " ERROR " on the display and sets gMsgActive. `reason` is a short
// plain-words cause kept for tooltips and scripts; it must be a literal.
void DISPLAYERRMSG(Calculator& calc, ErrorNumber number, const char* reason = "");

}  // namespace zelk
