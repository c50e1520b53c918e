// SPDX-License-Identifier: MIT
// A coupon bond between settlement and maturity: the clean price per 100 of
// face for a yield, the yield for a clean price, the interest accrued since
// the previous coupon, and the Macaulay and modified durations, on the five
// day-count bases spreadsheets use for PRICE, YIELD, DURATION and COUP....
#pragma once

#include <optional>
#include <string>

#include "finance/day_count.h"

namespace zelk {

// How days are counted and how long a year is.
enum class DayBasis {
  UsNasd30_360 = 0,    // NOLINT(readability-identifier-naming): US 30/360 (NASD), the default
  ActualActual = 1,    // actual days over the actual coupon period
  Actual360 = 2,       // actual days, 360-day year
  Actual365 = 3,       // actual days, 365-day year
  European30_360 = 4,  // NOLINT(readability-identifier-naming): European 30/360
};

// What the bond is. Rates are in percent a year; the redemption is per 100
// of face; coupons a year are 1, 2 or 4; the basis is 0 to 4 (an int so
// that an outside value can be refused with a reason).
struct BondTerms {
  Date settlement;
  Date maturity;
  double couponPercent = 0;
  double redemption = 100;
  int frequency = 2;
  int basis = 0;
};

// Which input a refusal is about, so a window can say why beside it.
enum class BondField {
  None,
  Settlement,
  Maturity,
  Coupon,
  Yield,
  Price,
  Redemption,
  Frequency,
  Basis,
};

// Everything about the bond at one yield and its clean price. Prices and
// accrued interest are per 100 of face; the yield is in percent a year;
// the durations are in years of the basis.
struct BondFigures {
  double price;  // clean
  double yieldPercent;
  double accrued;   // from the previous coupon date to settlement
  double dirty;     // clean plus accrued
  double duration;  // Macaulay
  double modifiedDuration;
};

// The figures, or why there are none and which input is at fault.
struct BondResult {
  std::optional<BondFigures> figures;
  std::string why;
  BondField field = BondField::None;
};

// The coupon schedule around settlement: the coupon dates before (or on)
// and after settlement, and the number of coupons still to be paid.
struct CouponPeriod {
  Date previous;
  Date next;
  long remaining;  // coupons from `next` to maturity, both counted
};

// Why the terms cannot be used ("" and BondField::None when they can):
// a date outside the calendar, settlement on or after maturity, a negative
// or non-finite coupon or redemption, a bond with neither coupon nor
// redemption (it pays nothing), a frequency other than 1, 2 or 4, a basis
// other than 0 to 4.
BondResult bondTermsProblem(const BondTerms& terms);

// The coupon dates count back from maturity in steps of 12/frequency
// months; a maturity on the last day of a month keeps them on month ends.
// Only for terms bondTermsProblem accepts.
CouponPeriod couponPeriod(const BondTerms& terms);

// Everything at the given yield. Refused, besides the terms' problems: a
// yield that is not finite or makes 1 + yield/frequency zero or less,
// and figures too large (or a price too small) for a double.
BondResult bondAtYield(const BondTerms& terms, double yieldPercent);

// Everything at the given clean price, the yield solved to 1e-10 % or
// better by a bracketed search that never loops past its bound. Refused,
// besides the terms' problems: a negative or non-finite price, and a price
// that no yield reaches.
BondResult bondAtPrice(const BondTerms& terms, double cleanPrice);

}  // namespace zelk
