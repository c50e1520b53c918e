// SPDX-License-Identifier: MIT
// The start state and the front end a calculator reports to.
#include "engine/calculator.h"

#include <cstring>

#include "engine/c_locale.h"
#include "engine/front_end.h"
#include "engine/same_bits.h"

namespace zelk {

// Gives a calculator its start state, compares two calculators and connects a front end. Both
// constructors set the front end first and then reset, which replaces each group of state but
// keeps that pointer. The comparison works group by group through the small helpers, taking
// doubles by their bits.
NullFrontEnd& NullFrontEnd::instance() {
  // Built on first use, so a Calculator that is itself a static object can be constructed before
  // main.
  static NullFrontEnd none;
  return none;
}

Calculator::Calculator() : frontEnd(&NullFrontEnd::instance()) { resetToStartState(*this); }

Calculator::Calculator(FrontEnd& fe) : frontEnd(&fe) { resetToStartState(*this); }

void resetToStartState(Calculator& calc) {
  FrontEnd* fe = calc.frontEnd;
  calc.regs = Registers{};
  calc.entry = EntryState{};
  calc.dispatch = DispatchState{};
  // Must come before the text is formatted below, since this assignment replaces gLEDStr along
  // with the rest of the group.
  calc.display = DisplayState{};
  calc.finance = FinanceState{};
  // 0 in the start-up format: ten blanks, 0.00, the terminator at 14.
  formatInCLocale(calc.display.gLEDStr, kLEDStrSize, "%14.2f", 0.0);
  calc.frontEnd = fe;
}

namespace {

// Bitwise, so that NaN and -0 compare as what they are.
bool sameReg(const gDataReg& a, const gDataReg& b) {
  return sameBits(a.gRegister, b.gRegister) && a.gRegFlags == b.gRegFlags;
}

bool sameRegs(const gDataReg* a, const gDataReg* b, int n) {
  for (int k = 0; k < n; ++k) {
    if (!sameReg(a[k], b[k])) return false;
  }
  return true;
}

// Equal pointers settle it at once; otherwise the words are compared, so the same reason held at
// two addresses still matches. If the pointers differ, neither may be null.
bool sameReason(const char* a, const char* b) { return a == b || std::strcmp(a, b) == 0; }

bool sameRegisters(const Registers& a, const Registers& b) {
  return sameRegs(a.gStackRegs, b.gStackRegs, kStackSize) && sameReg(a.gLastXReg, b.gLastXReg) &&
         sameRegs(a.gDataRegs, b.gDataRegs, kDataRegCount) &&
         sameRegs(a.gFinRegs, b.gFinRegs, kFinRegCount);
}

bool sameStart(const EntryStart& a, const EntryStart& b) {
  return sameRegs(a.stack, b.stack, kStackSize) &&
         std::memcmp(a.ledStr, b.ledStr, sizeof a.ledStr) == 0 &&
         a.gStackLiftEnabled == b.gStackLiftEnabled && a.gFinStoCalc == b.gFinStoCalc &&
         a.gMsgActive == b.gMsgActive && a.lastErrorNumber == b.lastErrorNumber &&
         sameReason(a.lastErrorReason, b.lastErrorReason);
}

bool sameEntry(const EntryState& a, const EntryState& b) {
  if (a.gStackLiftEnabled != b.gStackLiftEnabled || a.gInputActive != b.gInputActive) return false;
  // Without an active entry the start and the marks are leftovers that backspaceEntry refuses to
  // use, so differences in them do not count.
  if (a.gInputActive == 0) return true;
  // Equal counts let one bound serve both arrays below. Marks past the count are stale: after
  // three marks and one backspace the count is 2, while marks[2] still holds its old text.
  if (a.markCount != b.markCount || !sameStart(a.start, b.start)) return false;
  for (int k = 0; k < a.markCount; ++k) {
    const EntryMark& m = a.marks[k];
    const EntryMark& n = b.marks[k];
    if (std::memcmp(m.text, n.text, sizeof m.text) != 0 || !sameBits(m.x, n.x)) return false;
  }
  return true;
}

bool sameDispatch(const DispatchState& a, const DispatchState& b) {
  return a.gTopShift == b.gTopShift && a.gBotShift == b.gBotShift &&
         a.gPromptFlag == b.gPromptFlag && a.gCurrPromptFunct == b.gCurrPromptFunct &&
         a.gFinStoCalc == b.gFinStoCalc;
}

bool sameDisplay(const DisplayState& a, const DisplayState& b) {
  // Compares the whole buffers, so bytes after the terminator count too.
  return std::memcmp(a.gLEDStr, b.gLEDStr, sizeof a.gLEDStr) == 0 && a.gMsgActive == b.gMsgActive &&
         a.wDecPlaces == b.wDecPlaces && std::memcmp(a.wFormat, b.wFormat, sizeof a.wFormat) == 0 &&
         a.lastErrorNumber == b.lastErrorNumber && sameReason(a.lastErrorReason, b.lastErrorReason);
}

bool sameAmortized(const AmortizedPayments& a, const AmortizedPayments& b) {
  return sameBits(a.count, b.count) && sameBits(a.firstBalance, b.firstBalance) &&
         sameBits(a.n, b.n) && sameBits(a.balance, b.balance) && sameBits(a.rate, b.rate) &&
         sameBits(a.payment, b.payment);
}

}  // namespace

// The front end is left out: two calculators in the same state are equal even when they report to
// different ones.
bool sameCalculatorState(const Calculator& a, const Calculator& b) {
  return sameRegisters(a.regs, b.regs) && sameEntry(a.entry, b.entry) &&
         sameDispatch(a.dispatch, b.dispatch) && sameDisplay(a.display, b.display) &&
         a.finance.gBegEndFlag == b.finance.gBegEndFlag &&
         sameAmortized(a.finance.amortized, b.finance.amortized);
}

// Null selects the shared NullFrontEnd, so code such as putBackEntryStart can call through the
// pointer unchecked. Only the address is stored, so the front end must outlive its use here.
void installFrontEnd(Calculator& calc, FrontEnd* fe) {
  calc.frontEnd = fe != nullptr ? fe : &NullFrontEnd::instance();
}

}  // namespace zelk
