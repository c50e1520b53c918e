// SPDX-License-Identifier: MIT
// Function code to operation: the one table the dispatcher reads.
#include "keys/function_table.h"

#include <array>

#include "engine/arithmetic.h"
#include "engine/number_entry.h"
#include "engine/registers.h"
#include "engine/storage.h"
#include "finance/amortization.h"
#include "finance/depreciation.h"
#include "finance/tvm.h"
#include "keys/dispatcher.h"
#include "mathstat/math_functions.h"
#include "mathstat/statistics.h"

namespace zelk {

namespace {

// Builds the code-to-operation array at compile time, indexed by the function code itself.
// DISPATCHPART asks operationFor for each code and calls the result only when it is not null. A
// code without an entry here therefore runs nothing, though the keystroke counter still moves on.
constexpr std::array<Operation, kHighestFunctionCode + 1> kOperations = [] {
  // The braces make every slot null first, so the gaps at 0, 26 to 29, 42 to 48 and 76 need no
  // line of their own.
  std::array<Operation, kHighestFunctionCode + 1> t{};
  t[1] = FUNCT_ONE;
  t[2] = FUNCT_TWO;
  t[3] = FUNCT_THREE;
  t[4] = FUNCT_FOUR;
  t[5] = FUNCT_FIVE;
  t[6] = FUNCT_SIX;
  t[7] = FUNCT_SEVEN;
  t[8] = FUNCT_EIGHT;
  t[9] = FUNCT_NINE;
  t[10] = FUNCT_ZERO;
  t[11] = FUNCT_ENTER;
  t[12] = FUNCT_CHS;
  t[13] = FUNCT_EEX;
  t[14] = FUNCT_DECIMALPT;
  t[15] = FUNCT_CLEARXREG;
  t[16] = FUNCT_ADD;
  t[17] = FUNCT_SUBTRACT;
  t[18] = FUNCT_MULTIPLY;
  t[19] = FUNCT_DIVIDE;
  t[20] = FUNCT_STONN;
  t[21] = FUNCT_RCLNN;
  t[22] = FUNCT_CLEARREGS;
  t[23] = FUNCT_PERCENT;
  t[24] = FUNCT_DELTAPCT;
  t[25] = FUNCT_PERCENTT;
  t[30] = FUNCT_CLRFINREGS;
  t[31] = FUNCT_BEG;
  t[32] = FUNCT_END;
  t[33] = FUNCT_SIMPLEINT;
  t[34] = FUNCT_FINN;
  t[35] = FUNCT_12MULTIPLY;
  t[36] = FUNCT_FINI;
  t[37] = FUNCT_12DIVIDE;
  t[38] = FUNCT_FINPV;
  t[39] = FUNCT_FINPMT;
  t[40] = FUNCT_FINFV;
  t[41] = FUNCT_AMORT;
  t[49] = FUNCT_SL;
  t[50] = FUNCT_SOYD;
  t[51] = FUNCT_DB;
  t[52] = FUNCT_CLRSTATREGS;
  t[53] = FUNCT_EPSILONPLUS;
  t[54] = FUNCT_EPSILONLESS;
  t[55] = FUNCT_CALCMEAN;
  t[56] = FUNCT_WEIGHTEDAVG;
  t[57] = FUNCT_CALCSTDDEV;
  t[58] = FUNCT_LINESTYR;
  t[59] = FUNCT_LINESTXR;
  t[60] = FUNCT_SQUAREROOT;
  t[61] = FUNCT_YTOXPOWER;
  t[62] = FUNCT_RECIPROCAL;
  t[63] = FUNCT_NFACTORIAL;
  t[64] = FUNCT_ETOXPOWER;
  t[65] = FUNCT_NATURALLOG;
  t[66] = FUNCT_ROUND;
  t[67] = FUNCT_INTG;
  t[68] = FUNCT_FRAC;
  t[69] = FUNCT_SWAPXYREGS;
  t[70] = FUNCT_ROLLSTKDOWN;
  t[71] = FUNCT_LASTX;
  // EXECUTEPART clears both shift flags after a key whose plain code is not a shift code, so the
  // flag set by either of these two lasts for one following key.
  t[72] = FUNCT_TOPSHIFT;
  t[73] = FUNCT_BOTSHIFT;
  t[74] = FUNCT_CLEARPREFIX;
  t[75] = FUNCT_DISPMANTISS;
  t[77] = FUNCT_UNDERSCORE;
  return t;
}();

}  // namespace

Operation operationFor(uint16_t code) {
  // A code beyond the array gives nullptr instead of a read past its end; the unsigned type leaves
  // no negative index to test.
  return code < kOperations.size() ? kOperations[code] : nullptr;
}

}  // namespace zelk
