// SPDX-License-Identifier: MIT
// A bond's payments as the price formula sees them, shared by the price at
// a yield (bond.cpp) and the yield at a price (bond_yield.cpp).
#pragma once

#include "finance/bond.h"

namespace zelk {

// The payments left after settlement. Times are in coupon periods from
// settlement: the k-th coupon (k = 1 .. count) is paid at k - 1 + firstTime,
// the redemption with the last one.
struct BondFlows {
  double coupon;         // 100 c/f, each period
  double redemption;     // R
  long count;            // N
  double firstTime;      // DSC/E
  double accrued;        // 100 c/f A/E
  int frequency;         // f
  double logCoupon;      // ln coupon, -infinity for none
  double logRedemption;  // ln R, -infinity for none
};

// Only for terms bondTermsProblem accepts.
BondFlows bondFlows(const BondTerms& terms);

// With more than one coupon left, each payment discounted at
// u = ln(1 + y/f) per period: the dirty price sum(flow e^(-u t)), and the
// sum of t flow e^(-u t), which is minus its slope in u and, over the
// dirty price, the Macaulay duration in periods.
struct Discounted {
  double dirty;
  double timeWeighted;
};
Discounted discountFlows(const BondFlows& flows, double u);

// The figures at the yield, which the caller has checked to be finite with
// 1 + y/f > 0; the clean price is `cleanPrice` when given (a solve keeps
// the price it was asked for), else the one the yield gives.
BondResult bondFiguresAt(const BondFlows& flows, double yieldPercent,
                         const double* cleanPrice = nullptr);

}  // namespace zelk
