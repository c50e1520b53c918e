// SPDX-License-Identifier: MIT
// One payment of a loan, as AMORT and the amortization schedule both take
// it: interest in whole cents, the rest of the payment off the balance.
#pragma once

#include <cstdint>

namespace zelk::amort {

// The whole part toward zero, as modf gives it (but for the sign of a
// zero, which no sum here can show). A library call costs more than the
// rest of a payment's arithmetic, so the loop converts instead; every
// double from 2^52 up is whole already.
inline double wholePart(double v) {
  const double size = v < 0 ? -v : v;
  if (!(size < 4503599627370496.0)) return v;
  return static_cast<double>(static_cast<int64_t>(v));
}

struct Payment {
  double interest;
  double principal;
};

// Pays `payment` on `balance` at `rate` percent per period: the interest
// rounded to hundredths, a half upward, and what is left of the payment
// taken off the balance. `Whole` cuts to a whole number toward zero.
template <double (*Whole)(double) = wholePart>
inline Payment payOnce(double& balance, double rate, double payment) {
  const double interest = Whole(balance * rate + 0.5) / 100.0;
  const double principal = payment - interest;
  balance = balance - principal;
  return {interest, principal};
}

}  // namespace zelk::amort
