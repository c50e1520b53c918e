// SPDX-License-Identifier: MIT
// The cash-flow terms behind the TVM solves. Payments fall at the end of
// each period, or at its beginning in BEG mode; PV always stands at the
// start and FV at the end of period n, whatever the mode.
#pragma once

namespace zelk::fin {

// What n payments of pmt and a final fv are worth now at rate i:
// pmt × ANNUITY + fv / COMPOUND, the payment term one period earlier in
// BEG mode.
double presentValue(double n, double i, double pmt, double fv, bool beg);

// What n payments of pmt are worth at the end of period n.
double paymentsFutureValue(double n, double i, double pmt, bool beg);

}  // namespace zelk::fin
