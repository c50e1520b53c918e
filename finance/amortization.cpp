// AMORT, which splits a number of payments into interest and principal,
// and INT, simple interest on 360- and 365-day years.
#include "finance/amortization.h"

#include <cstdint>

#include "engine/calculator.h"
#include "engine/display.h"
#include "engine/errors.h"
#include "engine/mathlib.h"
#include "engine/registers.h"
#include "finance/finance_util.h"

namespace zelk {

namespace {

// One pass per payment: a million keeps the key quick.
constexpr double kMaxPayments = 1000000;

// The whole part toward zero, as modf gives it (but for the sign of a
// zero, which no sum here can show). A library call costs more than the
// rest of a payment's arithmetic, so the loop converts instead; every
// double from 2^52 up is whole already.
inline double wholePart(double v) {
  if (!(fin::magnitude(v) < 4503599627370496.0)) return v;
  return static_cast<double>(static_cast<int64_t>(v));
}

struct Amortized {
  double interest, principal, balance, payments;
};

// One pass per payment, each waiting on the one before: interest charged
// in whole cents (a half cent upward), the rest of the payment taken off
// the balance. The sums run in locals, the same additions in the same order.
template <double (*Whole)(double)>
inline Amortized amortize(double count, double PV, double I, double pmt) {
  Amortized a{0, 0, PV, 0};
  while (a.payments < count) {
    const double intPd = Whole(a.balance * I + 0.5) / 100.0f;
    const double prinPd = pmt - intPd;
    a.interest = a.interest + intPd;
    a.principal = a.principal + prinPd;
    a.balance = a.balance - prinPd;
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
  return amortize<wholePart>(count, PV, I, pmt);
}
#else
Amortized amortizeFastest(double count, double PV, double I, double pmt) {
  return amortize<wholePart>(count, PV, I, pmt);
}
#endif

}  // namespace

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
  const Amortized a = amortizeFastest(count, FIN(calc, Reg_PV), FIN(calc, Reg_I),
                                      fin::magnitude(FIN(calc, Reg_PMT)));
  X(calc) = a.interest;
  Y(calc) = a.principal;
  FIN(calc, Reg_PV) = a.balance;
  FIN(calc, Reg_N) = FIN(calc, Reg_N) + a.payments;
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
