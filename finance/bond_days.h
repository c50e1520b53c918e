// SPDX-License-Identifier: MIT
// The day counts a coupon bond's price needs, on the five spreadsheet
// bases: the days accrued since the previous coupon date (A), the days of
// the coupon period that holds settlement (E) and the days from settlement
// to the next coupon date (DSC), as COUPDAYBS, COUPDAYS and COUPDAYSNC
// give them.
#pragma once

#include <cstdint>

#include "finance/bond.h"
#include "finance/day_count.h"

namespace zelk {

struct CouponDays {
  double sincePrevious;  // A
  double period;         // E
  double toNext;         // DSC
};

// The coupon date `k` periods of 12/frequency months before maturity
// (k = 0 is maturity). Each is counted from maturity itself, so that a
// short month on the way does not pull later dates back: the maturity's
// day, or the month's last day when the month is shorter or when maturity
// is the last day of its month. May fall before kFirstDate (a settlement
// early in the calendar has its previous coupon before it).
Date couponDateBefore(const BondTerms& terms, long k);

// A, E and DSC for settlement within `period` (from couponPeriod), on the
// terms' basis:
//   0  A on US 30/360 (NASD, with its last-of-February rules), E = 360/f,
//      DSC = E - A so that A + DSC = E as the price formula assumes; a
//      separate 30/360 count from settlement to the next coupon can differ
//      from E - A by a day or two around month ends.
//   1  A, E and DSC in actual days; E is the actual length of the period.
//   2  A and DSC in actual days, E = 360/f.
//   3  A and DSC in actual days, E = 365/f.
//   4  A on European 30/360, E = 360/f, DSC = E - A as for basis 0.
// On the 30/360 bases A is kept within 0 .. E.
CouponDays couponDays(const BondTerms& terms, const CouponPeriod& period);

// Days from `from` to `to` on US 30/360 as the bond functions count them:
// both days of 31 become 30; else a first day of 31 becomes 30; else a
// second day of 31 becomes 30 when the first is 30; else when both are the
// last day of February both become 30; else a first day that is the last
// of February becomes 30. Then 360 a year and 30 a month. (days360() in
// day_count.h, which the calculator's key uses, has no February rule.)
int64_t bondDays360Us(const Date& from, const Date& to);

// Days from `from` to `to` on European 30/360: any day of 31 becomes 30.
int64_t bondDays360European(const Date& from, const Date& to);

// Actual days from `from` to `to` on the proleptic Gregorian calendar, for
// dates that may lie before kFirstDate.
int64_t bondActualDays(const Date& from, const Date& to);

}  // namespace zelk
