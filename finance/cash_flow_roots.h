// SPDX-License-Identifier: MIT
// The search for the roots of the NPV of cash-flow rows as a function of
// g = log(1 + r): Brent's method on each bracket, and a look for pairs of
// roots or a touching root where |NPV| dips between grid points.
#pragma once

#include <cstddef>
#include <vector>

#include "finance/cash_flow_series.h"
#include "finance/cash_flows.h"

namespace zelk::cashflow {

// The NPV as a function of g = log(1 + r), up to a positive factor: what
// the root search below evaluates. The sums are in doubles for the search
// and in long double for the last polish of a root.
class NpvCurve {
 public:
  virtual ~NpvCurve() = default;
  virtual WeightedSum<double> at(double g) const = 0;
  virtual long double preciseValue(long double g) const = 0;
};

// The NPV of the rows from the first nonzero flow to the last, as a
// function of g, up to a positive factor that keeps every weight within 1:
// valued at the first flow for g >= 0, at the last flow for g < 0. It has
// the NPV's sign and roots. The amounts are scaled by a power of 2 to at
// most 1, so no sum can overflow however many periods there are, and the
// sums are in doubles for speed: the root search evaluates it hundreds of
// times.
class NpvShape : public NpvCurve {
 public:
  NpvShape(const std::vector<CashFlowRow>& rows, std::size_t first, std::size_t last);

  WeightedSum<double> at(double g) const override { return sumAt<double>(g); }
  long double preciseValue(long double g) const override { return sumAt<long double>(g).value; }

  template <class F>
  WeightedSum<F> sumAt(long double g) const {
    if (g >= 0) {
      const GeometricTable<F> table(g);
      return weightedSum(rows_.begin(), rows_.end(), table, anyAmount);
    }
    const GeometricTable<F> table(-g);
    return weightedSum(rows_.rbegin(), rows_.rend(), table, anyAmount);
  }

  // Periods from the first nonzero flow to the last.
  long span() const { return span_; }
  std::size_t rowCount() const { return rows_.size(); }

 private:
  std::vector<CashFlowRow> rows_;
  long span_ = 0;
};

// Collects the roots, in g, found from an ascending grid of g.
class RootSearch {
 public:
  // `allowed`: how many evaluations of the NPV the optional dip searches
  // may bring the total to. Brackets are always refined.
  RootSearch(const NpvCurve& npv, long allowed) : npv_(npv), allowed_(allowed) {}

  // With one change of sign in the flows: the only root, by halving the
  // grid to a bracket.
  void findOnly(const std::vector<double>& grid);
  // Every change of sign between grid points, then local minima of |NPV|
  // between them, while the evaluations allowed last.
  void findAll(const std::vector<double>& grid);

  const std::vector<double>& roots() const { return roots_; }
  long evaluations() const { return used_; }

 private:
  WeightedSum<double> sum(double g);
  double value(double g) { return sum(g).value; }
  // Brent's method on [a, b], where fa and fb have opposite signs.
  void refine(double a, double b, double fa, double fb);
  // Looks between the outer two of three grid points x, where the NPV has
  // one sign (values v, closeness y, lowest in the middle), for a dip
  // through 0 (two roots) or a touch of it (a double root).
  void searchDip(const double x[3], const double v[3], const double y[3]);

  const NpvCurve& npv_;
  long allowed_;
  long used_ = 0;
  std::vector<double> roots_;
};

// A root found in doubles, moved by one secant step taken in long double
// so that the last digits of the rate come out right. A step longer than
// about 1e-12 of the root (a touching root, or sums too noisy to tell) is
// not taken.
long double polishRoot(const NpvCurve& npv, double g);

// Ascending values of g: 0, then a geometric series on each side from
// 0.01/span (below which the NPV is nearly a straight line in g) out to
// kLowestGrowth and `highest`, with as many points a decade as `allowed`
// evaluations leave room for. `span`: the time from the first flow to the
// last, in the unit of the rate (periods, or years).
std::vector<double> growthGrid(double span, double highest, long allowed);

// In g = log(1 + r): 1 + r = 2.3e-16 is about the last rate that a double
// in percent still tells from -100.
inline constexpr double kLowestGrowth = -36;

// The roots found, as rates in percent: polished, kept within
// (-100, kHighestInternalRate], ascending, each once; "no root in the
// range" when none is left.
InternalRates ratesFromRoots(const NpvCurve& npv, const std::vector<double>& roots);

// How many evaluations of an NPV of `rows` terms the search may make.
long evaluationsAllowed(std::size_t rows);

// Every root of the NPV: by halving the grid when the flows change sign
// once (there is exactly one root above -100 %, by Descartes' rule of
// signs), by the full scan otherwise.
InternalRates findInternalRates(const NpvCurve& npv, std::size_t rows, double span, int changes);

}  // namespace zelk::cashflow
