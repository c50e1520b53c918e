// SPDX-License-Identifier: MIT
// AMORT, which splits a number of payments into interest and principal,
// and INT, simple interest on 360- and 365-day years.
#include "finance/amortization.h"

#include "engine/calculator.h"
#include "engine/display.h"
#include "engine/errors.h"
#include "engine/mathlib.h"
#include "engine/registers.h"
#include "engine/same_bits.h"
#include "finance/amortization_step.h"
#include "finance/finance_util.h"

namespace zelk {

namespace {

// One pass per payment: a million keeps the key quick.
constexpr double kMaxPayments = 1000000;

struct Amortized {
  double interest, principal, balance, payments;
};

// One pass per payment, each waiting on the one before. The sums run in
// locals, the same additions in the same order.
template <double (*Whole)(double)>
inline Amortized amortize(double count, double PV, double I, double pmt) {
  Amortized a{0, 0, PV, 0};
  while (a.payments < count) {
    const amort::Payment paid = amort::payOnce<Whole>(a.balance, I, pmt);
    a.interest = a.interest + paid.interest;
    a.principal = a.principal + paid.principal;
    a.payments = a.payments + 1;
  }
  return a;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Processors with SSE4.1 cut to a whole number in one instruction, which
// shortens each payment's chain by a third; the result is the same.
__attribute__((target("sse4.1"))) double truncSse41(double v) { return __builtin_trunc(v); }

__attribute__((target("sse4.1"))) Amortized amortizeSse41(double count, double PV, double I,
                                                          double pmt) {
  return amortize<truncSse41>(count, PV, I, pmt);
}

Amortized amortizeFastest(double count, double PV, double I, double pmt) {
  static const bool sse41 = __builtin_cpu_supports("sse4.1");
  if (sse41) return amortizeSse41(count, PV, I, pmt);
  return amortize<amort::wholePart>(count, PV, I, pmt);
}
#else
Amortized amortizeFastest(double count, double PV, double I, double pmt) {
  return amortize<amort::wholePart>(count, PV, I, pmt);
}
#endif

// Adds the payments just amortized to the record, or starts it anew when
// the registers no longer held what the last AMORT left.
void noteAmortized(Calculator& calc, bool goesOn, double balanceBefore, double payments) {
  AmortizedPayments& r = calc.finance.amortized;
  if (!goesOn) {
    r.count = 0;
    r.firstBalance = balanceBefore;
  }
  r.count = r.count + payments;
  r.n = FIN(calc, Reg_N);
  r.balance = FIN(calc, Reg_PV);
  r.rate = FIN(calc, Reg_I);
  r.payment = fin::magnitude(FIN(calc, Reg_PMT));
}

}  // namespace

bool amortizedStillCurrent(const Calculator& calc) {
  const AmortizedPayments& r = calc.finance.amortized;
  const gDataReg* regs = calc.regs.gFinRegs;
  return r.count > 0 && sameBits(r.n, regs[Reg_N].gRegister) &&
         sameBits(r.balance, regs[Reg_PV].gRegister) && sameBits(r.rate, regs[Reg_I].gRegister) &&
         sameBits(r.payment, fin::magnitude(regs[Reg_PMT].gRegister));
}

void FUNCT_AMORT(Calculator& calc) {
  endEntryAndEnableLift(calc);
  const double count = X(calc);
  if (count <= 0 || !fin::isWhole(count)) {
    DISPLAYERRMSG(calc, ErrorNumber::BadFinancialInputs, "the number of payments is not whole");
    return;
  }
  if (FIN(calc, Reg_PV) <= 0) {
    DISPLAYERRMSG(calc, ErrorNumber::BadFinancialInputs, "no loan balance to amortize");
    return;
  }
  if (FIN(calc, Reg_PMT) == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::BadFinancialInputs, "no payment");
    return;
  }
  if (count > kMaxPayments) {
    DISPLAYERRMSG(calc, ErrorNumber::BadFinancialInputs, "more than a million payments");
    return;
  }
  LASTX(calc) = X(calc);
  LIFTTHESTACK(calc);
  LIFTTHESTACK(calc);
  const bool goesOn = amortizedStillCurrent(calc);
  const double before = FIN(calc, Reg_PV);
  const Amortized a =
      amortizeFastest(count, before, FIN(calc, Reg_I), fin::magnitude(FIN(calc, Reg_PMT)));
  X(calc) = a.interest;
  Y(calc) = a.principal;
  FIN(calc, Reg_PV) = a.balance;
  FIN(calc, Reg_N) = FIN(calc, Reg_N) + a.payments;
  noteAmortized(calc, goesOn, before, a.payments);
  DRAWLEDONLY(calc);
  INSERTTAPESTR(calc);
}

void FUNCT_SIMPLEINT(Calculator& calc) {
  endEntryAndEnableLift(calc);
  const double N = FIN(calc, Reg_N);
  const double PV = FIN(calc, Reg_PV);
  const double I = FIN(calc, Reg_I);
  if (!fin::isWhole(N) || PV == 0 || I <= 0 || N <= 0) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "no whole number of days, principal or rate");
    return;
  }
  LASTX(calc) = X(calc);
  T(calc) = X(calc);
  const double x = fin::magnitude(PV);
  X(calc) = N * (I / 100.0f) * x / 360.0f;
  Y(calc) = x;
  Z(calc) = N * (I / 100.0f) * x / 365.0f;
  DRAWLEDONLY(calc);
  INSERTTAPESTR(calc);
}

}  // namespace zelk
