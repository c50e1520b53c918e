// SPDX-License-Identifier: MIT
// The least-squares line through the summed pairs and the two estimates
// read from it, each with the correlation coefficient.
#include <cfloat>
#include <cmath>

#include "engine/calculator.h"
#include "engine/display.h"
#include "engine/errors.h"
#include "engine/mathlib.h"
#include "engine/registers.h"
#include "mathstat/statistics.h"

namespace zelk {

namespace {

struct Line {
  double a = 0;        // slope
  double b = 0;        // intercept
  double coeff_r = 0;  // correlation coefficient
};

// Whether the values summed in `sum` and `sumSq` differ at all, as far as
// the sums can tell. Σv² − (Σv)²/n is the divisor of the slope (for x) or of
// r; values that cannot be held exactly (0.1 entered seven times) leave
// rounding noise of up to about n·ε·Σv² there instead of 0, which would
// pass for a line of arbitrary slope.
bool varies(double n, double sum, double sumSq) {
  const double spread = sumSq - sum * sum / n;
  return std::fabs(spread) > (std::fabs(n) + 3) * DBL_EPSILON * std::fabs(sumSq);
}

// The estimate the key asks for, from the line and the value in X.
using Estimate = double (*)(const Line& line, double v);

// Shared by y,r and x,r. The sums can describe no line at all: one pair or
// all x equal leave the slope without a divisor, all y equal leave r
// without one, a flat line has no x for a given y, and sums or estimate
// may run out of range. Such cases are refused rather than shown as an
// infinity, a NaN or rounding noise.
void estimateWithR(Calculator& calc, Estimate estimate, bool needsSlope) {
  Line line;
  REGRESSION(calc, &line.a, &line.b, &line.coeff_r);
  endEntryAndEnableLift(calc);
  if (DATA(calc, Reg_En) == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "no data points for a line");
    return;
  }
  const double n = DATA(calc, Reg_En);
  if (!varies(n, DATA(calc, Reg_Ex), DATA(calc, Reg_Ex2))) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "the x values do not vary");
    return;
  }
  if (!varies(n, DATA(calc, Reg_Ey), DATA(calc, Reg_Ey2))) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "the y values do not vary");
    return;
  }
  if (needsSlope && line.a == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "a flat line gives no x for a y");
    return;
  }
  const double v = estimate(line, X(calc));
  if (!std::isfinite(line.a) || !std::isfinite(line.b) || !std::isfinite(line.coeff_r) ||
      !std::isfinite(v)) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "the estimate is out of range");
    return;
  }
  LASTX(calc) = X(calc);
  LIFTTHESTACK(calc);
  X(calc) = v;
  Y(calc) = line.coeff_r;
  DRAWLEDONLY(calc);
  INSERTTAPESTR(calc);
}

}  // namespace

// Every intermediate is a stored double and the products run from the
// left, so the last digits are the same on every machine.
void REGRESSION(Calculator& calc, double* a, double* b, double* coeff_r) {
  const double n = DATA(calc, Reg_En);
  const double sx = DATA(calc, Reg_Ex);
  const double sx2 = DATA(calc, Reg_Ex2);
  const double sy = DATA(calc, Reg_Ey);
  const double sy2 = DATA(calc, Reg_Ey2);
  const double sxy = DATA(calc, Reg_Exy);
  const double xbar = sx / n;
  const double ybar = sy / n;
  const double b1 = (sxy - n * xbar * ybar) / (sx2 - n * xbar * xbar);
  const double b0 = ybar - b1 * xbar;
  const double r = (sxy - sx * sy / n) / mathlib::sqrt((sx2 - sx * sx / n) * (sy2 - sy * sy / n));
  *a = b1;
  *b = b0;
  *coeff_r = r;
}

void FUNCT_LINESTYR(Calculator& calc) {
  estimateWithR(
      calc, [](const Line& line, double x) { return x * line.a + line.b; }, false);
}

void FUNCT_LINESTXR(Calculator& calc) {
  estimateWithR(
      calc, [](const Line& line, double y) { return (y - line.b) / line.a; }, true);
}

}  // namespace zelk
