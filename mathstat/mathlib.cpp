// The silent mathematics library: the standard functions, with infinite
// results turned into the overflow value the operations compare with.
#include "mathstat/mathlib.h"

#include <cfenv>
#include <cmath>

namespace zelk::mathlib {

namespace {

// A finite argument whose result overflowed gives the overflow value,
// with the sign the result had.
double clampOverflow(double r) {
  if (std::isinf(r)) return r > 0 ? kOverflow : -kOverflow;
  return r;
}

}  // namespace

double sqrt(double v) { return std::sqrt(v); }

double pow(double y, double x) { return clampOverflow(std::pow(y, x)); }

double exp(double v) { return clampOverflow(std::exp(v)); }

double log(double v) {
  // log(0) is minus the overflow value, log(+inf) the overflow value.
  return clampOverflow(std::log(v));
}

double modf(double v, double* ip) { return std::modf(v, ip); }

void maskFloatingPointExceptions() {
  // Exceptions are masked by default on this platform; make sure nothing
  // turned traps on, and start with clear flags.
  std::feclearexcept(FE_ALL_EXCEPT);
#if defined(__GLIBC__)
  fedisableexcept(FE_ALL_EXCEPT);
#endif
}

}  // namespace zelk::mathlib
