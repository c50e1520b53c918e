// The start state and the front end a calculator reports to.
#include "engine/calculator.h"

#include "engine/c_locale.h"
#include "engine/front_end.h"

namespace zelk {

NullFrontEnd& NullFrontEnd::instance() {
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
  calc.display = DisplayState{};
  calc.finance = FinanceState{};
  // 0 in the start-up format: ten blanks, 0.00, the terminator at 14.
  formatInCLocale(calc.display.gLEDStr, kLEDStrSize, "%14.2f", 0.0);
  calc.frontEnd = fe;
}

void installFrontEnd(Calculator& calc, FrontEnd* fe) {
  calc.frontEnd = fe != nullptr ? fe : &NullFrontEnd::instance();
}

}  // namespace zelk
