// SPDX-License-Identifier: MIT
// The silent mathematics library: the standard functions, with infinite
// results turned into the overflow value the operations compare with, and
// errno left as the caller had it.
#include "engine/mathlib.h"

#include <cerrno>
#include <cfenv>
#include <cmath>

namespace zelk::mathlib {

namespace {

// The standard library reports range and domain failures through errno;
// the calculator promises that nothing observable changes, so each call
// puts errno back on the way out.
class KeepErrno {
 public:
  KeepErrno() : saved_(errno) {}
  ~KeepErrno() { errno = saved_; }
  KeepErrno(const KeepErrno&) = delete;
  KeepErrno& operator=(const KeepErrno&) = delete;

 private:
  int saved_;
};

}  // namespace

double sqrt(double v) {
  KeepErrno keep;
  return std::sqrt(v);  // NaN below zero
}

// A result too large in either direction is "the" overflow value, never
// its negative: the power compares with it to refuse the result, and a
// negative base with an odd exponent overflows just as surely. Results too
// small come back as the library gives them (a subnormal, or 0 below the
// smallest one).
double pow(double y, double x) {
  KeepErrno keep;
  const double r = std::pow(y, x);
  return std::isinf(r) ? kOverflow : r;
}

double exp(double v) {
  KeepErrno keep;
  const double r = std::exp(v);
  return std::isinf(r) ? kOverflow : r;
}

// log(0) is minus the overflow value, log(+inf) the overflow value, and a
// negative argument NaN.
double log(double v) {
  KeepErrno keep;
  const double r = std::log(v);
  if (std::isinf(r)) return r > 0 ? kOverflow : -kOverflow;
  return r;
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
