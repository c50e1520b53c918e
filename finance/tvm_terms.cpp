// SPDX-License-Identifier: MIT
// The cash-flow terms behind the TVM solves.
#include "finance/tvm_terms.h"

#include "finance/tvm.h"

namespace zelk::fin {

double presentValue(double n, double i, double pmt, double fv, bool beg) {
  // In BEG mode the first payment is made now and the other n - 1 are an
  // ordinary annuity; FV is still discounted over all n periods.
  double pv = 0;
  if (pmt != 0) pv = ANNUITY(beg ? n - 1 : n, i) * pmt;
  if (fv != 0) pv = pv + fv / COMPOUND(n, i);
  if (beg) pv = pv + pmt;
  return pv;
}

double paymentsFutureValue(double n, double i, double pmt, bool beg) {
  double fv = COMPOUND(n, i) * (ANNUITY(n, i) * pmt);
  // Each payment made a period earlier earns one more period's interest.
  if (beg) fv = fv + fv * i;
  return fv;
}

}  // namespace zelk::fin
