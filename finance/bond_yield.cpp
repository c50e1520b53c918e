// SPDX-License-Identifier: MIT
// The yield at a clean price. In the last coupon period the price formula
// inverts in closed form (spreadsheets' YIELD for one period or less);
// with more periods left a Newton search on u = ln(1 + y/f), kept inside a
// bracket that bisection narrows whenever a Newton step would leave it or
// shrink it too slowly.
#include <cmath>
#include <limits>
#include <string>

#include "finance/bond.h"
#include "finance/bond_flows.h"

namespace zelk {

namespace {

// u = ln(1 + y/f) from -40 (a yield within 5e-16 of -100 % a period, as
// close as a double tells) to 700 (a yield near 1e304 %).
constexpr double kLowestU = -40;
constexpr double kHighestU = 700;
// Bracket ladder steps and Newton steps: each at most this many.
constexpr int kMostLadderSteps = 16;
constexpr int kMostSteps = 200;
// The search stops once a step moves the yield by less than this, in %
// a year (times the yield when it is above 1 %), or once the bracket is as
// narrow as doubles allow. Newton's steps shrink quadratically near the
// root, so the yield is then right to well within 1e-10 %: the price at it
// is the price asked for up to the rounding of the sum, and only a price
// that barely moves with the yield fixes the yield less closely.
constexpr double kYieldTolerance = 1e-12;

BondResult refused(std::string why, BondField field = BondField::Price) {
  return {std::nullopt, std::move(why), field};
}

double yieldOfU(double u, int frequency) { return 100.0 * frequency * std::expm1(u); }

}  // namespace

BondResult bondAtPrice(const BondTerms& terms, double cleanPrice) {
  if (BondResult problem = bondTermsProblem(terms); !problem.why.empty()) return problem;
  if (!std::isfinite(cleanPrice)) return refused("the price must be a finite number");
  if (!(cleanPrice > 0)) return refused("the price must be above 0");
  const BondFlows flows = bondFlows(terms);
  const double f = flows.frequency;
  const double target = cleanPrice + flows.accrued;  // the dirty price asked for
  const double total = flows.coupon + flows.redemption;

  if (flows.count == 1) {
    // Price = (R + 100 c/f) / (1 + DSC/E y/f) - accrued, so
    // y = (R + 100 c/f - dirty) / dirty * f E/DSC.
    if (flows.firstTime == 0) {
      return refused(
          "on this basis settlement counts as the last coupon date, so the price does not "
          "depend on the yield",
          BondField::Settlement);
    }
    const double perPeriod = (total - target) / target / flows.firstTime;
    if (!(1 + perPeriod > 0)) {
      return refused("no yield above -100 % a coupon period gives a price this high");
    }
    return bondFiguresAt(flows, perPeriod * f * 100, &cleanPrice);
  }

  // The dirty price falls as u rises, from +infinity (u -> -infinity) to
  // the coupon paid at once when settlement counts as a coupon date on a
  // 30/360 basis (firstTime 0), or else to 0.
  const double floor = flows.firstTime == 0 ? flows.coupon : 0;
  if (!(target > floor)) return refused("no yield gives a price this low");
  const auto excess = [&](double u) { return discountFlows(flows, u).dirty - target; };

  // Bracket the root: lo where the price is at or above the target, hi
  // where it is at or below. Start at the yield that buys the coupons and
  // the redemption's gain over the bond's life.
  const double years = (static_cast<double>(flows.count) - 1 + flows.firstTime) / f;
  double guess = (flows.coupon * f + (flows.redemption - cleanPrice) / years) /
                 ((flows.redemption + cleanPrice) / 2 + 1e-300) / f;
  if (!(guess > -0.9)) guess = -0.9;
  double u0 = std::log1p(std::fmin(guess, 1.0));
  double lo = u0;
  double hi = u0;
  if (excess(u0) >= 0) {
    double step = 0.1;
    for (int i = 0; excess(hi) > 0; ++i, step *= 2) {
      if (hi >= kHighestU || i == kMostLadderSteps) {
        return refused("the yield for a price this low is too large for a double");
      }
      lo = hi;
      hi = std::fmin(hi + step, kHighestU);
    }
  } else {
    double step = 0.1;
    for (int i = 0; excess(lo) < 0; ++i, step *= 2) {
      if (lo <= kLowestU || i == kMostLadderSteps) {
        return refused("no yield above -100 % a coupon period gives a price this high");
      }
      hi = lo;
      lo = std::fmax(lo - step, kLowestU);
    }
  }

  // Newton from the bracket's middle; a step that leaves the bracket, or
  // that does not at least halve the last but one, bisects instead.
  double u = (lo + hi) / 2;
  double lastStep = hi - lo;
  double step = lastStep;
  for (int i = 0; i < kMostSteps; ++i) {
    const Discounted d = discountFlows(flows, u);
    const double g = d.dirty - target;
    if (g == 0) break;
    if (g > 0) {
      lo = u;
    } else {
      hi = u;
    }
    const double slope = -d.timeWeighted;
    const double newton = u - g / slope;
    const double before = yieldOfU(u, flows.frequency);
    if (std::isfinite(newton) && newton > lo && newton < hi &&
        std::fabs(newton - u) < std::fabs(lastStep) / 2) {
      lastStep = step;
      step = newton - u;
      u = newton;
    } else {
      lastStep = step;
      step = (hi - lo) / 2;
      u = lo + step;
    }
    const double after = yieldOfU(u, flows.frequency);
    if (std::fabs(after - before) <= kYieldTolerance * std::fmax(1.0, std::fabs(after)) ||
        hi - lo <= 4 * std::numeric_limits<double>::epsilon() * std::fmax(1.0, std::fabs(u))) {
      break;
    }
  }
  return bondFiguresAt(flows, yieldOfU(u, flows.frequency), &cleanPrice);
}

}  // namespace zelk
