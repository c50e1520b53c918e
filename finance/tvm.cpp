// SPDX-License-Identifier: MIT
// The five store-or-solve keys and the small financial operations.
#include "finance/tvm.h"

#include "engine/calculator.h"
#include "engine/function_codes.h"
#include "engine/mathlib.h"
#include "engine/number_entry.h"
#include "finance/tvm_solve.h"

namespace zelk {

namespace {

using Solve = void (*)(Calculator&);

// The entry step every TVM key shares. During an RCL prompt the key only
// names its register. Otherwise it stores X when the key before it was
// not a financial key, and solves when it was; while a STO prompt is
// open it always stores, so a prompt text never reaches the tape.
void tvmKey(Calculator& calc, char letter, int16_t reg, Solve solve) {
  DispatchState& d = calc.dispatch;
  if (d.gPromptFlag == 1 && d.gCurrPromptFunct == code::kRcl) {
    INSERTPROMPTCHAR(calc, letter);
    return;
  }
  endEntryAndEnableLift(calc);
  const bool storePromptOpen = d.gPromptFlag != 0 && d.gCurrPromptFunct == code::kSto;
  if (d.gFinStoCalc != 2 || storePromptOpen) {
    FIN(calc, reg) = X(calc);
  } else {
    solve(calc);
  }
  d.gFinStoCalc = 1;
}

}  // namespace

void FUNCT_FINN(Calculator& calc) { tvmKey(calc, 'N', Reg_N, solveN); }
void FUNCT_FINI(Calculator& calc) { tvmKey(calc, 'I', Reg_I, solveI); }
void FUNCT_FINPV(Calculator& calc) { tvmKey(calc, 'V', Reg_PV, solvePV); }
void FUNCT_FINPMT(Calculator& calc) { tvmKey(calc, 'P', Reg_PMT, solvePMT); }
void FUNCT_FINFV(Calculator& calc) { tvmKey(calc, 'F', Reg_FV, solveFV); }

void FUNCT_12MULTIPLY(Calculator& calc) {
  endEntryAndEnableLift(calc);
  FIN(calc, Reg_N) = X(calc) * 12.0f;
  calc.dispatch.gFinStoCalc = 1;
}

void FUNCT_12DIVIDE(Calculator& calc) {
  endEntryAndEnableLift(calc);
  FIN(calc, Reg_I) = X(calc) / 12.0f;
  calc.dispatch.gFinStoCalc = 1;
}

void FUNCT_BEG(Calculator& calc) {
  endEntryAndEnableLift(calc);
  calc.finance.gBegEndFlag = 1;
}

void FUNCT_END(Calculator& calc) {
  endEntryAndEnableLift(calc);
  calc.finance.gBegEndFlag = 0;
}

void FUNCT_CLRFINREGS(Calculator& calc) {
  endEntryAndEnableLift(calc);
  for (gDataReg& r : calc.regs.gFinRegs) r.gRegister = 0.0;
}

double COMPOUND(double n, double i) { return mathlib::pow(1 + i, n); }

double ANNUITY(double n, double i) {
  if (i == 0) return 0;
  const double v = mathlib::pow(1 + i, n);
  return (1 - 1 / v) / i;
}

}  // namespace zelk
