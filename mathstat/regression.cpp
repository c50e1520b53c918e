// The least-squares line through the summed pairs and the two estimates
// read from it, each with the correlation coefficient.
#include <cmath>

#include "engine/calculator.h"
#include "engine/display.h"
#include "engine/errors.h"
#include "engine/registers.h"
#include "mathstat/mathlib.h"
#include "mathstat/statistics.h"

namespace zelk {

namespace {

struct Line {
  double a = 0;        // slope
  double b = 0;        // intercept
  double coeff_r = 0;  // correlation coefficient
};

// The estimate the key asks for, from the line and the value in X.
using Estimate = double (*)(const Line& line, double v);

// Shared by y,r and x,r. The sums can describe no line at all: one pair or
// all x equal leave the slope without a divisor, all y equal leave r
// without one, and the estimate itself may run out of range. Such values
// are refused rather than shown as an infinity or NaN.
void estimateWithR(Calculator& calc, Estimate estimate, bool needsSlope) {
  Line line;
  REGRESSION(calc, &line.a, &line.b, &line.coeff_r);
  endEntryAndEnableLift(calc);
  if (DATA(calc, Reg_En) == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "no data points for a line");
    return;
  }
  if (!std::isfinite(line.a) || !std::isfinite(line.b)) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "the x values do not vary");
    return;
  }
  if (!std::isfinite(line.coeff_r)) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "the y values do not vary");
    return;
  }
  if (needsSlope && line.a == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "a flat line gives no x for a y");
    return;
  }
  const double v = estimate(line, X(calc));
  if (!std::isfinite(v)) {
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
