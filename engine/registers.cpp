// SPDX-License-Identifier: MIT
// The stack moves and the stack operations.
#include "engine/registers.h"

#include "engine/calculator.h"
#include "engine/display.h"

namespace zelk {

void LIFTTHESTACK(Calculator& calc) {
  gDataReg* s = calc.regs.gStackRegs;
  // Runs from the top down so that no level is overwritten before it is copied: 1 2 3 4, X to T,
  // becomes 1 1 2 3 and the old T is lost.
  for (int level = 3; level >= 1; --level) s[level] = s[level - 1];
}

void DROPTHESTACK(Calculator& calc) {
  gDataReg* s = calc.regs.gStackRegs;
  // Runs upward for the same reason; T keeps its value, so 1 2 3 4 becomes 2 3 4 4.
  for (int level = 0; level <= 2; ++level) s[level] = s[level + 1];
}

void FUNCT_ENTER(Calculator& calc) {
  calc.entry.gInputActive = 0;
  LIFTTHESTACK(calc);
  DRAWLEDONLY(calc);
  // A number typed next replaces the copy left in X.
  calc.entry.gStackLiftEnabled = 0;
}

void FUNCT_CLEARXREG(Calculator& calc) {
  endEntryAndEnableLift(calc);
  // Must precede the clearing, so that FUNCT_LASTX can bring the value back.
  LASTX(calc) = X(calc);
  X(calc) = 0.0;
  DRAWLEDONLY(calc);
}

void FUNCT_SWAPXYREGS(Calculator& calc) {
  endEntryAndEnableLift(calc);
  const double x = X(calc);
  X(calc) = Y(calc);
  Y(calc) = x;
  DRAWLEDONLY(calc);
}

void FUNCT_ROLLSTKDOWN(Calculator& calc) {
  endEntryAndEnableLift(calc);
  const double x = X(calc);
  DROPTHESTACK(calc);
  // Overwrites the duplicate the drop leaves in T, completing the rotation: 1 2 3 4 becomes 2 3 4
  // 1.
  T(calc) = x;
  DRAWLEDONLY(calc);
}

void FUNCT_LASTX(Calculator& calc) {
  endEntryAndEnableLift(calc);
  X(calc) = LASTX(calc);
  DRAWLEDONLY(calc);
  INSERTTAPESTR(calc);
}

}  // namespace zelk
