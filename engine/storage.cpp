// SPDX-License-Identifier: MIT
// STO and RCL with their register prompt, and CLR.
#include "engine/storage.h"

#include <cstring>

#include "engine/calculator.h"
#include "engine/display.h"
#include "engine/errors.h"
#include "engine/function_codes.h"
#include "engine/number_entry.h"
#include "engine/registers.h"

namespace zelk {

namespace {

void openPrompt(Calculator& calc, const char* name, uint16_t code) {
  calc.entry.gInputActive = 0;
  INIT_LEDSTR(calc);
  std::memcpy(calc.display.gLEDStr, name, 3);
  calc.display.gLEDStr[4] = '_';
  calc.dispatch.gPromptFlag = 1;
  calc.dispatch.gCurrPromptFunct = code;
  DRAWLEDONLY(calc);
}

// A decimal integer the way atol reads one: blanks, a sign, digits up to
// the first non-digit, 0 when there are none. Stops early once the value
// can no longer be a register number.
long readInteger(const char* s) {
  while (*s == ' ') ++s;
  bool negative = false;
  if (*s == '+' || *s == '-') negative = *s++ == '-';
  long value = 0;
  for (; *s >= '0' && *s <= '9'; ++s) {
    if (value < 1000000) value = value * 10 + (*s - '0');
  }
  return negative ? -value : value;
}

// Register number of the designation: one digit, or a point and a digit.
long designatedRegister(const Calculator& calc) {
  const char* s = calc.display.gLEDStr;
  if (s[4] == '.') return 10 + readInteger(s + 5);
  return readInteger(s + 4);
}

}  // namespace

void FUNCT_STONN(Calculator& calc) {
  if (calc.dispatch.gPromptFlag != 2) {
    openPrompt(calc, "STO", code::kSto);
    return;
  }
  calc.dispatch.gPromptFlag = 0;
  const long r = designatedRegister(calc);
  if (r < 0 || r >= kDataRegCount) {
    DISPLAYERRMSG(calc, ErrorNumber::OutOfRange, "no such register");
    return;
  }
  DATA(calc, static_cast<int16_t>(r)) = X(calc);
}

void FUNCT_RCLNN(Calculator& calc) {
  if (calc.dispatch.gPromptFlag != 2) {
    openPrompt(calc, "RCL", code::kRcl);
    return;
  }
  calc.dispatch.gPromptFlag = 0;
  const double* source = nullptr;
  switch (calc.display.gLEDStr[4]) {
    case 'F': source = &FIN(calc, Reg_FV); break;
    case 'P': source = &FIN(calc, Reg_PMT); break;
    case 'V': source = &FIN(calc, Reg_PV); break;
    case 'N': source = &FIN(calc, Reg_N); break;
    case 'I': source = &FIN(calc, Reg_I); break;
    default: {
      const long r = designatedRegister(calc);
      if (r < 0 || r >= kDataRegCount) {
        DISPLAYERRMSG(calc, ErrorNumber::OutOfRange, "no such register");
        return;
      }
      source = &DATA(calc, static_cast<int16_t>(r));
    }
  }
  const double value = *source;
  LASTX(calc) = X(calc);
  LIFTTHESTACK(calc);
  X(calc) = value;
  DRAWLEDONLY(calc);
  INSERTTAPESTR(calc);
}

void FUNCT_CLEARREGS(Calculator& calc) {
  endEntryAndEnableLift(calc);
  LASTX(calc) = X(calc);
  for (gDataReg& r : calc.regs.gDataRegs) r.gRegister = 0.0;
  for (gDataReg& r : calc.regs.gStackRegs) r.gRegister = 0.0;
  for (gDataReg& r : calc.regs.gFinRegs) r.gRegister = 0.0;
  DRAWLEDONLY(calc);
}

}  // namespace zelk
