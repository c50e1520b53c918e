// SPDX-License-Identifier: MIT
// Brent's method, the dip search and the scan of the grid for the roots
// of the NPV of cash-flow rows.
#include "finance/cash_flow_roots.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/mathlib.h"

namespace zelk::cashflow {

namespace {

// Below this |NPV| relative to the sum of its terms' magnitudes, a
// minimum that does not cross 0 counts as touching it: the NPV of 10,000
// rows is good to about that in doubles.
constexpr double kTouchRatio = 1e-11;
constexpr std::size_t kMostDipSearches = 16;
// What a dip search may cost, in evaluations: a touching root takes about
// this many steps of the golden section; a minimum away from 0 is given up
// after a few.
constexpr long kDipSearchCost = 45;
constexpr int kMostIterations = 100;
// What the search may spend, in terms summed: a few milliseconds at 10,000
// rows, and for fewer rows a finer grid and more looks at dips between its
// points.
constexpr double kTermsSummed = 4e6;
constexpr double kFewestPointsPerDecade = 8;
constexpr double kMostPointsPerDecade = 64;
// Each polish costs two sums in long double, slower than the doubles of
// the search: enough for any plausible flows, and a bound on the time.
constexpr std::size_t kMostPolished = 16;

// |NPV| against the sum of its terms' magnitudes: 0 at a root, and
// comparable from one rate to another.
double closeness(const WeightedSum<double>& s) {
  return s.magnitude > 0 ? std::fabs(s.value) / s.magnitude : 1;
}

bool opposite(double a, double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

// The lowest value of the parabola through three points, or minus
// infinity when it opens downwards.
double parabolaLowest(const double x[3], const double y[3]) {
  const double left = (y[1] - y[0]) / (x[1] - x[0]);
  const double right = (y[2] - y[1]) / (x[2] - x[1]);
  const double curvature = (right - left) / (x[2] - x[0]);
  if (!(curvature > 0)) return -HUGE_VAL;
  const double slope = left + curvature * (x[1] - x[0]);  // at x[1]
  return y[1] - slope * slope / (4 * curvature);
}

// Whether the closeness y at three points x of one sign, lowest in the
// middle, dips towards 0: the parabola through them comes down to a
// quarter of the lower outer value. A touching root or two roots between
// the points make it reach about 0 or below; a minimum of |NPV| away from
// 0 stops looking like that once the points close in on it.
bool deepDip(const double x[3], const double y[3]) {
  return y[1] < y[0] && y[1] < y[2] && parabolaLowest(x, y) <= 0.25 * std::min(y[0], y[2]);
}

}  // namespace

NpvShape::NpvShape(const std::vector<CashFlowRow>& rows, std::size_t first, std::size_t last)
    : rows_(rows.begin() + static_cast<std::ptrdiff_t>(first),
            rows.begin() + static_cast<std::ptrdiff_t>(last + 1)) {
  double largest = 0;
  for (const CashFlowRow& row : rows_) largest = std::max(largest, std::fabs(row.amount));
  // A power of 2 that is itself a normal number: scaling by it is exact
  // (short of amounts far below the largest) and raises no range error.
  const double scale = std::ldexp(1.0, -std::clamp(std::ilogb(largest), -1000, 1000));
  for (CashFlowRow& row : rows_) {
    row.amount *= scale;
    span_ += row.count;
  }
  span_ -= 1;
}

void RootSearch::refine(double a, double b, double fa, double fb) {
  double c = b, fc = fb, d = b - a, e = d;
  for (int i = 0; i < kMostIterations; ++i) {
    if (!opposite(fb, fc)) {
      c = a;
      fc = fa;
      d = e = b - a;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const double tol = 4e-15 * std::fabs(b) + 1e-300;
    const double half = 0.5 * (c - b);
    if (std::fabs(half) <= tol || fb == 0) break;
    if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
      // Secant or inverse quadratic step, kept only while it shrinks the
      // bracket fast enough; otherwise halve.
      const double s = fb / fa;
      double p, q;
      if (a == c) {
        p = 2 * half * s;
        q = 1 - s;
      } else {
        const double qa = fa / fc, r = fb / fc;
        p = s * (2 * half * qa * (qa - r) - (b - a) * (r - 1));
        q = (qa - 1) * (r - 1) * (s - 1);
      }
      if (p > 0) q = -q;
      p = std::fabs(p);
      if (2 * p < std::min(3 * half * q - std::fabs(tol * q), std::fabs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = e = half;
      }
    } else {
      d = e = half;
    }
    a = b;
    fa = fb;
    b += std::fabs(d) > tol ? d : std::copysign(tol, half);
    fb = value(b);
  }
  roots_.push_back(b);
}

void RootSearch::searchDip(const double x0[3], const double v0[3], const double y0[3]) {
  // A golden-section search for the lowest closeness, keeping three points
  // with the lowest in the middle. Three steps in, where the parabola
  // through the points starts to tell, it is given up once they stop
  // dipping towards 0.
  constexpr double kGolden = 0.38196601125010515;  // (3 - sqrt 5) / 2
  double x[3] = {x0[0], x0[1], x0[2]}, v[3] = {v0[0], v0[1], v0[2]}, y[3] = {y0[0], y0[1], y0[2]};
  const auto put = [&](int k, double xk, double vk, double yk) {
    x[k] = xk;
    v[k] = vk;
    y[k] = yk;
  };
  for (int i = 0; i < kMostIterations; ++i) {
    if (i >= 3 && !deepDip(x, y) && y[1] > kTouchRatio) return;
    if (x[2] - x[0] <= 1e-9 * std::max(std::fabs(x[0]), std::fabs(x[2]))) break;
    // The new point goes into the longer side.
    const bool right = x[2] - x[1] > x[1] - x[0];
    const double u = right ? x[1] + kGolden * (x[2] - x[1]) : x[1] - kGolden * (x[1] - x[0]);
    const WeightedSum<double> at = sum(u);
    if (at.value == 0) {
      roots_.push_back(u);
      return;
    }
    if (opposite(at.value, v[1])) {
      const std::size_t before = roots_.size();
      refine(x[0], u, v[0], at.value);
      refine(u, x[2], at.value, v[2]);
      // Through 0 and back by no more than the sums' noise: one touch.
      const double middle = (roots_[before] + roots_[before + 1]) / 2;
      if (closeness(sum(middle)) <= kTouchRatio) {
        roots_.resize(before);
        roots_.push_back(middle);
      }
      return;
    }
    if (closeness(at) < y[1]) {
      put(right ? 0 : 2, x[1], v[1], y[1]);
      put(1, u, at.value, closeness(at));
    } else {
      put(right ? 2 : 0, u, at.value, closeness(at));
    }
  }
  if (y[1] <= kTouchRatio) roots_.push_back(x[1]);
}

void RootSearch::findOnly(const std::vector<double>& grid) {
  std::size_t lo = 0, hi = grid.size() - 1;
  double fLo = value(grid[lo]), fHi = value(grid[hi]);
  if (fLo == 0 || fHi == 0) {
    roots_.push_back(fLo == 0 ? grid[lo] : grid[hi]);
    return;
  }
  if (!opposite(fLo, fHi)) return;
  while (hi - lo > 1) {
    const std::size_t mid = lo + (hi - lo) / 2;
    const double f = value(grid[mid]);
    if (f == 0) {
      roots_.push_back(grid[mid]);
      return;
    }
    if (opposite(f, fLo)) {
      hi = mid;
      fHi = f;
    } else {
      lo = mid;
      fLo = f;
    }
  }
  refine(grid[lo], grid[hi], fLo, fHi);
}

void RootSearch::findAll(const std::vector<double>& grid) {
  std::vector<double> value, near;
  for (double g : grid) {
    const WeightedSum<double> at = sum(g);
    value.push_back(at.value);
    near.push_back(closeness(at));
  }
  // Local minima of the closeness: those that dip towards 0 first, then
  // the closest to 0.
  struct Dip {
    bool shallow;
    double closeness;
    std::size_t at;
    bool operator<(const Dip& o) const {
      return shallow != o.shallow ? !shallow : closeness < o.closeness;
    }
  };
  std::vector<Dip> dips;
  for (std::size_t i = 0; i < grid.size(); ++i) {
    if (value[i] == 0) roots_.push_back(grid[i]);
    if (i + 1 < grid.size() && opposite(value[i], value[i + 1])) {
      refine(grid[i], grid[i + 1], value[i], value[i + 1]);
    }
    const bool inside = i > 0 && i + 1 < grid.size();
    if (inside && !opposite(value[i - 1], value[i]) && !opposite(value[i], value[i + 1]) &&
        value[i - 1] != 0 && value[i] != 0 && value[i + 1] != 0 && near[i] < near[i - 1] &&
        near[i] < near[i + 1]) {
      dips.push_back({!deepDip(&grid[i - 1], &near[i - 1]), near[i], i});
    }
  }
  std::sort(dips.begin(), dips.end());
  for (std::size_t d = 0; d < dips.size() && d < kMostDipSearches; ++d) {
    if (used_ + kDipSearchCost > allowed_) break;
    const std::size_t i = dips[d].at;
    searchDip(&grid[i - 1], &value[i - 1], &near[i - 1]);
  }
}

WeightedSum<double> RootSearch::sum(double g) {
  ++used_;
  return npv_.at(g);
}

long double polishRoot(const NpvCurve& npv, double g) {
  if (g == 0) return 0;
  const long double h = std::fabs(g) * 0x1p-40L;
  const long double f0 = npv.preciseValue(g);
  const long double f1 = npv.preciseValue(g + h);
  if (f0 == 0 || f1 == f0) return g;
  const long double step = f0 * h / (f1 - f0);
  return std::fabs(step) <= h ? g - step : g;
}

std::vector<double> growthGrid(double span, double highest, long allowed) {
  const double nearest = 0.01 / span;
  const double decades =
      mathlib::log(highest / nearest * -kLowestGrowth / nearest) / mathlib::log(10);
  const double perDecade = std::clamp(0.4 * static_cast<double>(allowed) / decades,
                                      kFewestPointsPerDecade, kMostPointsPerDecade);
  const double step = mathlib::pow(10, 1 / perDecade);
  std::vector<double> grid{kLowestGrowth};
  std::vector<double> above;
  for (double g = nearest; g < highest; g *= step) above.push_back(g);
  for (double g = nearest; g < -kLowestGrowth; g *= step) grid.push_back(-g);
  std::sort(grid.begin() + 1, grid.end());
  grid.push_back(0);
  grid.insert(grid.end(), above.begin(), above.end());
  grid.push_back(highest);
  return grid;
}

InternalRates ratesFromRoots(const NpvCurve& npv, const std::vector<double>& roots) {
  InternalRates result;
  for (std::size_t k = 0; k < roots.size(); ++k) {
    const double g = roots[k];
    const long double precise = k < kMostPolished ? polishRoot(npv, g) : g;
    double rate = static_cast<double>(std::expm1(precise) * 100);
    // The top of the grid is log1p(100) rounded: a root found a hair
    // above it is the highest rate itself.
    if (rate > kHighestInternalRate && rate <= kHighestInternalRate * (1 + 1e-13)) {
      rate = kHighestInternalRate;
    }
    if (rate > -100 && rate <= kHighestInternalRate) result.rates.push_back(rate);
  }
  std::sort(result.rates.begin(), result.rates.end());
  result.rates.erase(std::unique(result.rates.begin(), result.rates.end()), result.rates.end());
  if (result.rates.empty()) result.why = "no root in the range";
  return result;
}

long evaluationsAllowed(std::size_t rows) {
  return static_cast<long>(kTermsSummed / static_cast<double>(std::max<std::size_t>(rows, 1)));
}

InternalRates findInternalRates(const NpvCurve& npv, std::size_t rows, double span, int changes) {
  const double highest = static_cast<double>(std::log1p(kHighestInternalRate / 100));
  const long allowed = evaluationsAllowed(rows);
  const std::vector<double> grid = growthGrid(span, highest, allowed);
  RootSearch search(npv, allowed);
  if (changes == 1) {
    search.findOnly(grid);
  } else {
    search.findAll(grid);
  }
  return ratesFromRoots(npv, search.roots());
}

}  // namespace zelk::cashflow
