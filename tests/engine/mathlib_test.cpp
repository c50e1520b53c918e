// SPDX-License-Identifier: MIT
// The mathematics library as the operations rely on it: the overflow value
// for results too large, 0 for too small, minus the overflow value for the
// logarithm of 0, NaN for a domain failure, errno untouched, no traps.
#include "engine/mathlib.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cfenv>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "support/row_names.h"

namespace zelk::test {
namespace {

// Holds mathlib calls against agreed results for plain, too large, too small and out-of-domain
// arguments. Each table row carries its call as a function, which one shared test runs between
// setting errno and reading it back. modf is tested apart because it returns two parts. Under
// glibc a last test turns traps on, masks them, and checks that failing calls still return their
// values.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kOverflow = mathlib::kOverflow;

struct LibCase {
  const char* name;
  // Stored as a function so that the call runs inside the test, after errno is set, and not while
  // the table is built.
  std::function<double()> call;
  double expected;  // NaN: any NaN
};

void PrintTo(const LibCase& c, std::ostream* os) {
  *os << c.name << " gives " << shown(c.expected);
}

class MathLib : public ::testing::TestWithParam<LibCase> {};

TEST_P(MathLib, GivesTheAgreedValueAndLeavesErrnoAlone) {
  const LibCase& c = GetParam();
  // Not 0, so a call that clears errno is caught as well as one that sets it.
  errno = 4711;
  const double r = c.call();
  EXPECT_EQ(errno, 4711) << c.name;
  // NaN is unequal even to itself, so an equality check could not pass for these rows.
  if (std::isnan(c.expected)) {
    EXPECT_TRUE(std::isnan(r)) << c.name << " gave " << r;
  } else {
    EXPECT_EQ(r, c.expected) << c.name;
  }
}

// exp(709) still fits a double and exp(710) does not, so these two rows enclose the border. The
// overflow value does not take the sign of the true result: (-10)^401 is negative but gives plus
// kOverflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, MathLib,
    ::testing::Values(
        LibCase{"PowPlain", [] { return mathlib::pow(2, 10); }, 1024},
        LibCase{"PowNegativeBase", [] { return mathlib::pow(-2, 3); }, -8},
        LibCase{"PowZeroBase", [] { return mathlib::pow(0, 2); }, 0},
        LibCase{"PowOverflow", [] { return mathlib::pow(10, 400.5); }, kOverflow},
        LibCase{"PowOverflowOfNegativeBase", [] { return mathlib::pow(-10, 401); }, kOverflow},
        LibCase{"PowOfInfinity", [] { return mathlib::pow(kInf, 2); }, kOverflow},
        LibCase{"PowUnderflow", [] { return mathlib::pow(10, -400.5); }, 0},
        LibCase{"PowDomain", [] { return mathlib::pow(-8, 0.5); }, kNaN},
        LibCase{"ExpPlain", [] { return mathlib::exp(0); }, 1},
        LibCase{"ExpLargestFinite", [] { return mathlib::exp(709); }, std::exp(709.0)},
        LibCase{"ExpOverflow", [] { return mathlib::exp(710); }, kOverflow},
        LibCase{"ExpOfInfinity", [] { return mathlib::exp(kInf); }, kOverflow},
        LibCase{"ExpUnderflow", [] { return mathlib::exp(-800); }, 0},
        LibCase{"LogPlain", [] { return mathlib::log(1); }, 0},
        LibCase{"LogOfZero", [] { return mathlib::log(0); }, -kOverflow},
        LibCase{"LogOfMinusZero", [] { return mathlib::log(-0.0); }, -kOverflow},
        LibCase{"LogOfInfinity", [] { return mathlib::log(kInf); }, kOverflow},
        LibCase{"LogDomain", [] { return mathlib::log(-1); }, kNaN},
        LibCase{"SqrtPlain", [] { return mathlib::sqrt(4); }, 2},
        LibCase{"SqrtDomain", [] { return mathlib::sqrt(-4); }, kNaN}),
    ByRowName());

TEST(MathLibModf, SplitsTowardZeroWithTheSignOfTheArgument) {
  double whole = 0;
  // The expected part is written as -2.7 + 2 because that difference is exact, while the literal
  // -0.7 is a slightly different double.
  EXPECT_EQ(mathlib::modf(-2.7, &whole), -2.7 + 2);
  EXPECT_EQ(whole, -2);
  EXPECT_EQ(mathlib::modf(5.0, &whole), 0);
  EXPECT_EQ(whole, 5);
  EXPECT_EQ(mathlib::modf(-0.5, &whole), -0.5);
  EXPECT_EQ(whole, 0);
  // -0 compares equal to 0, so only the sign bit shows that the whole part kept its sign.
  EXPECT_TRUE(std::signbit(whole));
}

#if defined(__GLIBC__)
// Whatever turned traps on before, masking turns them off, and the
// failures above then raise flags only.
TEST(MathLibMask, TurnsEveryTrapOff) {
  // From here until the mask is set, a failing floating-point operation would end the program with
  // a signal.
  feenableexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
  mathlib::maskFloatingPointExceptions();
  EXPECT_EQ(fegetexcept(), 0);
  // volatile hides the value from the compiler, so the failing arguments are computed at run time
  // with the traps masked.
  volatile double zero = 0;
  EXPECT_EQ(mathlib::log(zero), -kOverflow);
  EXPECT_EQ(mathlib::exp(1000 + zero), kOverflow);
  EXPECT_TRUE(std::isnan(mathlib::sqrt(zero - 1)));
}
#endif

}  // namespace
}  // namespace zelk::test
