// SPDX-License-Identifier: MIT
// A coupon bond's terms checked, and its price, accrued interest and
// durations at a yield, as spreadsheets' PRICE, ACCRINT (from the previous
// coupon), DURATION and MDURATION define them.
#include "finance/bond.h"

#include <cmath>
#include <limits>

#include "finance/bond_days.h"
#include "finance/bond_flows.h"

namespace zelk {

namespace {

BondResult refused(std::string why, BondField field) {
  return {std::nullopt, std::move(why), field};
}

bool dateProblem(const Date& date, const char* what, BondField field, BondResult& result) {
  std::string why;
  if (checkDate(date, why)) return false;
  result = refused(std::string(what) + ": " + why, field);
  return true;
}

bool fits(double v) { return std::isfinite(v); }

constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

BondResult bondTermsProblem(const BondTerms& terms) {
  BondResult result;
  if (dateProblem(terms.settlement, "settlement", BondField::Settlement, result)) return result;
  if (dateProblem(terms.maturity, "maturity", BondField::Maturity, result)) return result;
  if (bondActualDays(terms.settlement, terms.maturity) <= 0) {
    return refused("settlement must come before maturity", BondField::Settlement);
  }
  if (!std::isfinite(terms.couponPercent)) {
    return refused("the coupon must be a finite number", BondField::Coupon);
  }
  if (terms.couponPercent < 0) return refused("the coupon cannot be negative", BondField::Coupon);
  if (!std::isfinite(terms.redemption)) {
    return refused("the redemption must be a finite number", BondField::Redemption);
  }
  if (terms.redemption < 0) {
    return refused("the redemption cannot be negative", BondField::Redemption);
  }
  if (terms.couponPercent == 0 && terms.redemption == 0) {
    return refused("a bond with no coupon and no redemption pays nothing", BondField::Redemption);
  }
  if (terms.frequency != 1 && terms.frequency != 2 && terms.frequency != 4) {
    return refused("coupons a year must be 1, 2 or 4", BondField::Frequency);
  }
  if (terms.basis < 0 || terms.basis > 4) {
    return refused("the day-count basis must be 0 to 4", BondField::Basis);
  }
  return result;
}

BondFlows bondFlows(const BondTerms& terms) {
  const CouponPeriod period = couponPeriod(terms);
  const CouponDays days = couponDays(terms, period);
  const double coupon = terms.couponPercent / terms.frequency;  // per 100 of face
  return BondFlows{coupon,
                   terms.redemption,
                   period.remaining,
                   days.toNext / days.period,
                   coupon * days.sincePrevious / days.period,
                   terms.frequency,
                   coupon > 0 ? std::log(coupon) : -kInfinity,
                   terms.redemption > 0 ? std::log(terms.redemption) : -kInfinity};
}

namespace {

// e^(-u t) for t = firstTime, firstTime + 1, ...: one exp, then a
// multiplication a period. Only where every e^(-u t) is a normal double.
Discounted discountDirectly(const BondFlows& flows, double u) {
  const double perPeriod = std::exp(-u);
  double factor = std::exp(-u * flows.firstTime);
  double time = flows.firstTime;
  double coupons = 0;
  double weighted = 0;
  for (long k = 1; k <= flows.count; ++k) {
    coupons += factor;
    weighted += time * factor;
    if (k < flows.count) {
      factor *= perPeriod;
      time += 1;
    }
  }
  // `factor` and `time` are now the last payment's.
  const double dirty = flows.coupon * coupons + flows.redemption * factor;
  return Discounted{dirty, flows.coupon * weighted + flows.redemption * time * factor};
}

// A long bond at a high (or a negative) yield takes e^(-u t) out of the
// doubles' range, or into the subnormals where it keeps a bit or two,
// while the price itself is an ordinary number. So every payment,
// e^(ln flow - u t), is taken relative to the largest, e^top, and the sums
// walk away from it: from the first payment when the yield is at or above
// 0, from the last when it is below. Terms too small to count then fall to
// 0 harmlessly. The logarithms cost a few units in the last place, so this
// is only for what the direct sums cannot do.
Discounted discountScaled(const BondFlows& flows, double u) {
  const double first = flows.firstTime;
  const double last = first + static_cast<double>(flows.count - 1);
  const bool forward = u >= 0;
  const double start = forward ? first : last;
  const double top = std::fmax(flows.logCoupon - u * start, flows.logRedemption - u * last);
  const double perStep = std::exp(forward ? -u : u);
  double factor = std::exp(flows.logCoupon - u * start - top);  // a coupon's share of e^top
  double time = start;
  const double step = forward ? 1 : -1;
  double sum = std::exp(flows.logRedemption - u * last - top);
  double weighted = last * sum;
  for (long k = 0; k < flows.count; ++k) {
    sum += factor;
    weighted += time * factor;
    factor *= perStep;
    time += step;
  }
  const double dirty = std::exp(top + std::log(sum));
  return Discounted{dirty, dirty * (weighted / sum)};
}

}  // namespace

Discounted discountFlows(const BondFlows& flows, double u) {
  // e^-700 and e^700 are well inside the normal doubles.
  const double last = flows.firstTime + static_cast<double>(flows.count - 1);
  const double smallest = -u * (u >= 0 ? last : flows.firstTime);
  const double largest = -u * (u >= 0 ? flows.firstTime : last);
  if (smallest > -700 && largest < 700) return discountDirectly(flows, u);
  return discountScaled(flows, u);
}

BondResult bondFiguresAt(const BondFlows& flows, double yieldPercent, const double* cleanPrice) {
  const double f = flows.frequency;
  const double perPeriod = yieldPercent / 100 / f;  // y/f
  double dirty = 0;
  double periods = 0;  // Macaulay duration in coupon periods
  if (flows.count == 1) {
    // In the last period spreadsheets discount with simple interest:
    // (R + 100 c/f) / (1 + DSC/E y/f). One payment is left, so the Macaulay
    // duration is its time, DSC/E periods, whatever the discounting.
    const double denominator = 1 + flows.firstTime * perPeriod;
    if (!(denominator > 0)) {
      return refused(
          "at this yield the last period's discount, 1 + (DSC/E)(yield/f), is zero or less",
          BondField::Yield);
    }
    dirty = (flows.redemption + flows.coupon) / denominator;
    periods = flows.firstTime;
  } else {
    const Discounted d = discountFlows(flows, std::log1p(perPeriod));
    dirty = d.dirty;
    periods = d.timeWeighted / d.dirty;
  }
  if (!fits(dirty) || !fits(periods)) {
    return refused("at this yield the price is too large for a double", BondField::Yield);
  }
  // Below the smallest normal double a price keeps too few digits to show.
  if (!(dirty >= std::numeric_limits<double>::min())) {
    return refused("at this yield the price is too small for a double", BondField::Yield);
  }
  BondFigures figures{};
  figures.yieldPercent = yieldPercent;
  figures.accrued = flows.accrued;
  if (cleanPrice) {
    figures.price = *cleanPrice;
    figures.dirty = *cleanPrice + flows.accrued;
  } else {
    figures.price = dirty - flows.accrued;
    figures.dirty = dirty;
  }
  figures.duration = periods / f;
  figures.modifiedDuration = figures.duration / (1 + perPeriod);
  if (!fits(figures.price) || !fits(figures.dirty) || !fits(figures.modifiedDuration)) {
    return refused("a figure is too large for a double", BondField::Yield);
  }
  return BondResult{figures, "", BondField::None};
}

BondResult bondAtYield(const BondTerms& terms, double yieldPercent) {
  if (BondResult problem = bondTermsProblem(terms); !problem.why.empty()) return problem;
  if (!std::isfinite(yieldPercent)) {
    return refused("the yield must be a finite number", BondField::Yield);
  }
  if (!(1 + yieldPercent / 100 / terms.frequency > 0)) {
    return refused("the yield must be above -100 % a coupon period (-" +
                       std::to_string(100 * terms.frequency) + " % a year here)",
                   BondField::Yield);
  }
  return bondFiguresAt(bondFlows(terms), yieldPercent);
}

}  // namespace zelk
