// SPDX-License-Identifier: MIT
// The whole state of one calculator: registers, entry and dispatch flags,
// the display string and the payment mode, gathered in one object.
#pragma once

#include <cstdint>

namespace zelk {

class FrontEnd;

// One register: its value and a flags word that travels with it through
// the two stack moves (nothing ever sets it).
struct gDataReg {
  double gRegister = 0.0;
  int16_t gRegFlags = 0;
};

// Indexes of the financial registers in gFinRegs.
inline constexpr int16_t Reg_N = 0;
inline constexpr int16_t Reg_I = 1;
inline constexpr int16_t Reg_PV = 2;
inline constexpr int16_t Reg_PMT = 3;
inline constexpr int16_t Reg_FV = 4;
// Indexes of the statistics sums in gDataRegs.
inline constexpr int16_t Reg_En = 1;
inline constexpr int16_t Reg_Ex = 2;
inline constexpr int16_t Reg_Ex2 = 3;
inline constexpr int16_t Reg_Ey = 4;
inline constexpr int16_t Reg_Ey2 = 5;
inline constexpr int16_t Reg_Exy = 6;

inline constexpr int kStackSize = 4;
inline constexpr int kDataRegCount = 20;
inline constexpr int kFinRegCount = 5;

struct Registers {
  gDataReg gStackRegs[kStackSize];  // 0 = X, 1 = Y, 2 = Z, 3 = T
  gDataReg gLastXReg;
  gDataReg gDataRegs[kDataRegCount];
  gDataReg gFinRegs[kFinRegCount];
};

// 20 characters and the terminator: the longest fixed-point text
// (nine decimals, ten integer digits and a sign) fits.
inline constexpr int kLEDStrSize = 21;
inline constexpr int kDisplayWidth = 14;
inline constexpr int kErrorTextWidth = 7;

// A running number entry as it stood before one of its characters: the
// typed text and the value X held, for Backspace to go back to.
struct EntryMark {
  char text[kDisplayWidth];
  double x;
};
// More than a 14-character entry with a sign change after every
// character needs; beyond it the oldest marks go.
inline constexpr int kEntryMarkCount = 32;

// What the first character of a number changed: the stack before its
// lift, the display string, and the keystroke counter and the error as
// the key found them before clearing them.
struct EntryStart {
  gDataReg stack[kStackSize];
  char ledStr[kDisplayWidth + 1];
  int16_t gStackLiftEnabled;
  int16_t gFinStoCalc;
  int16_t gMsgActive;
  int16_t lastErrorNumber;
  const char* lastErrorReason;
  // 1 while a key press is running and the fields above hold what it found.
  int16_t keyNoted;
};

// Number entry and the stack-lift protocol, and what Backspace needs to
// take typed characters back; the last two mean something only while a
// number is being typed.
struct EntryState {
  int16_t gStackLiftEnabled = 1;
  int16_t gInputActive = 0;
  int16_t markCount = 0;
  EntryStart start{};
  EntryMark marks[kEntryMarkCount]{};
};

// Shift keys, the register prompt of STO and RCL, and the keystroke
// counter that decides whether a financial key stores or solves.
struct DispatchState {
  int16_t gTopShift = 0;
  int16_t gBotShift = 0;
  int16_t gPromptFlag = 0;  // 0 closed, 1 open, 2 complete
  uint16_t gCurrPromptFunct = 0;
  int16_t gFinStoCalc = 0;
};

struct DisplayState {
  char gLEDStr[kLEDStrSize] = {};
  int16_t gMsgActive = 0;
  int16_t wDecPlaces = 2;
  char wFormat[10] = "%#14.2lf";
  // Which error is on the display and why, for tooltips and scripts;
  // 0 and empty while no error has been shown since the last key.
  int16_t lastErrorNumber = 0;
  const char* lastErrorReason = "";
};

// What AMORT has taken off the loan in the financial registers since the
// balance it started from: the count of payments, that balance, and n, PV,
// i and |PMT| as the last AMORT left and used them, so that a reader can
// tell whether the registers still describe that loan. Kept for this
// session only; none of the keys reads it.
struct AmortizedPayments {
  double count = 0;  // 0: no payment amortized
  double firstBalance = 0;
  double n = 0;
  double balance = 0;
  double rate = 0;
  double payment = 0;
};

struct FinanceState {
  int16_t gBegEndFlag = 0;  // 1: payments at the beginning of periods
  AmortizedPayments amortized;
};

struct Calculator {
  Registers regs;
  EntryState entry;
  DispatchState dispatch;
  DisplayState display;
  FinanceState finance;
  FrontEnd* frontEnd;  // never null: a do-nothing front end stands in

  Calculator();
  explicit Calculator(FrontEnd& fe);
};

// Puts every register and flag back to its start value; the display
// string holds 0 in the start-up format. The front end stays installed.
void resetToStartState(Calculator& calc);

// Whether two calculators are in the same state, bit for bit: every
// register, flag, string and setting, and Backspace's record of a running
// entry (only its live part, and only while a number is being typed).
// The front end is not compared.
bool sameCalculatorState(const Calculator& a, const Calculator& b);

// Installs a front end; nullptr puts back the do-nothing one.
void installFrontEnd(Calculator& calc, FrontEnd* fe);

inline double& X(Calculator& c) { return c.regs.gStackRegs[0].gRegister; }
inline double& Y(Calculator& c) { return c.regs.gStackRegs[1].gRegister; }
inline double& Z(Calculator& c) { return c.regs.gStackRegs[2].gRegister; }
inline double& T(Calculator& c) { return c.regs.gStackRegs[3].gRegister; }
inline double& LASTX(Calculator& c) { return c.regs.gLastXReg.gRegister; }
inline double& FIN(Calculator& c, int16_t reg) { return c.regs.gFinRegs[reg].gRegister; }
inline double& DATA(Calculator& c, int16_t reg) { return c.regs.gDataRegs[reg].gRegister; }

// The prologue that nearly every operation starts with: a running number
// entry ends and the next typed number pushes the stack.
inline void endEntryAndEnableLift(Calculator& c) {
  c.entry.gInputActive = 0;
  c.entry.gStackLiftEnabled = 1;
}

}  // namespace zelk
