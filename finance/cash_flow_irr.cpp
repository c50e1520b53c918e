// SPDX-License-Identifier: MIT
// The internal rates of return: the rates above -100 % at which the NPV of
// the rows is 0, bracketed on a grid over log(1 + r) and refined by Brent's
// method.
#include <algorithm>
#include <cmath>

#include "engine/mathlib.h"
#include "finance/cash_flow_roots.h"
#include "finance/cash_flows.h"

namespace zelk {

namespace {

// In g = log(1 + r): 1 + r = 2.3e-16 is about the last rate that a double
// in percent still tells from -100.
constexpr double kLowestGrowth = -36;
// What the search may spend, in rows summed: a few milliseconds at 10,000
// rows, and for fewer rows a finer grid and more looks at dips between its
// points.
constexpr double kRowsSummed = 4e6;
constexpr double kFewestPointsPerDecade = 8;
constexpr double kMostPointsPerDecade = 64;
// Each polish costs two sums in long double, slower than the doubles of
// the search: enough for any plausible flows, and a bound on the time.
constexpr std::size_t kMostPolished = 16;

// Ascending values of g: 0, then a geometric series on each side from
// 0.01/span (below which the NPV is nearly a straight line in g) out to
// kLowestGrowth and `highest`, with as many points a decade as `allowed`
// evaluations leave room for.
std::vector<double> growthGrid(long span, double highest, long allowed) {
  const double nearest = 0.01 / static_cast<double>(span);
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

bool opposite(double a, double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

}  // namespace

InternalRates internalRates(const std::vector<CashFlowRow>& rows) {
  const std::string why = cashFlowRowsProblem(rows);
  if (!why.empty()) return {{}, why};
  std::size_t first = rows.size(), last = 0;
  int changes = 0;
  double previous = 0;
  for (std::size_t j = 0; j < rows.size(); ++j) {
    if (rows[j].amount == 0) continue;
    if (first == rows.size()) first = j;
    last = j;
    if (opposite(previous, rows[j].amount)) ++changes;
    previous = rows[j].amount;
  }
  if (first == rows.size()) return {{}, "all flows are zero"};
  if (changes == 0) return {{}, "all flows of one sign"};

  // With one change of sign there is exactly one root above -100 %
  // (Descartes' rule of signs), and no need to look for more.
  const cashflow::NpvShape npv(rows, first, last);
  const double highest = static_cast<double>(std::log1p(kHighestInternalRate / 100));
  const long allowed = static_cast<long>(kRowsSummed / static_cast<double>(npv.rowCount()));
  const std::vector<double> grid = growthGrid(npv.span(), highest, allowed);
  cashflow::RootSearch search(npv, allowed);
  if (changes == 1) {
    search.findOnly(grid);
  } else {
    search.findAll(grid);
  }

  InternalRates result;
  for (std::size_t k = 0; k < search.roots().size(); ++k) {
    const double g = search.roots()[k];
    const long double precise = k < kMostPolished ? cashflow::polishRoot(npv, g) : g;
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

}  // namespace zelk
