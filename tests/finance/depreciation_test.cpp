// SPDX-License-Identifier: MIT
// SL, SOYD and DB for a cost of 10000, salvage 1000 and a life of 5 years.
#include <cmath>

#include "support/calc_fixture.h"
#include "support/row_names.h"

namespace zelk::test {
namespace {

// Key strings are pressed on the calculator: a setup stores factor, life, cost and salvage, then a
// depreciation key turns the year in X into that year's depreciation in X and the amount left in
// Y. The table also records which keys write the tape and LAST X. A separate test tries the
// largest year.
struct DeprecCase {
  const char* name;
  // Kept as text because it is joined into the key string. With 4.5, SOYD's first year is 9000 ×
  // 4.5 / 12.5 = 3240.
  const char* life;
  const char* keys;
  // For SL and SOYD, Y leaves the salvage out: 9000 - 3 × 1800 = 3600. For DB it is included:
  // 10000 - 4000 = 6000.
  double x, y;
  bool tapes;
  bool setsLastX;
};

void PrintTo(const DeprecCase& c, std::ostream* os) {
  *os << c.name << ": life " << c.life << ", " << shown(c.keys) << " gives X " << shown(c.x)
      << ", Y " << shown(c.y);
}

class Depreciation : public CalcTest, public ::testing::WithParamInterface<DeprecCase> {};

TEST_P(Depreciation, YearFigures) {
  const DeprecCase& c = GetParam();
  // Y = 42 ends in T; LAST X starts at 0.
  press(std::string("200i ") + c.life + "n 10000v 1000f 42\n");
  const size_t lines = tape().size();
  press(c.keys);
  ASSERT_FALSE(errorShown()) << calc.display.lastErrorReason;
  EXPECT_NEAR(x(), c.x, 1e-9);
  EXPECT_NEAR(y(), c.y, 1e-9);
  // The two results push the year up to Z and the 42 up to T.
  EXPECT_EQ(t(), 42);
  EXPECT_EQ(lastx(), c.setsLastX ? z() : 0);
  EXPECT_EQ(tape().size(), lines + 1 + (c.tapes ? 1 : 0)) << "the typed year, then the result";
  EXPECT_EQ(fin(Reg_PV), 10000);
  EXPECT_EQ(fin(Reg_FV), 1000);
}

// SL is TOP FV, SOYD TOP PMT, DB TOP PV; the number typed is the year.
INSTANTIATE_TEST_SUITE_P(
    Keys, Depreciation,
    ::testing::Values(DeprecCase{"SlYear3", "5", "3 tf", 1800, 3600, true, true},
                      DeprecCase{"SlYearBeyondLife", "5", "6 tf", 1800, -1800, true, true},
                      DeprecCase{"SoydYear3", "5", "3 tp", 1800, 1800, false, false},
                      DeprecCase{"SoydYear1", "5", "1 tp", 3000, 6000, false, false},
                      DeprecCase{"SoydYear6", "5", "6 tp", 0, 0, false, false},
                      DeprecCase{"SoydYearsPastTheLifeDepreciateNothing", "5", "7 tp", 0, 0, false,
                                 false},
                      DeprecCase{"SoydPartLife", "4.5", "1 tp", 3240, 5760, false, false},
                      DeprecCase{"SoydPartLifeLastPart", "4.5", "5 tp", 360, 0, false, false},
                      DeprecCase{"DbYear3", "5", "3 tv", 1440, 2160, true, true},
                      DeprecCase{"DbYear1", "5", "1 tv", 4000, 6000, true, true},
                      DeprecCase{"DbYear5", "5", "5 tv", 518.4, 777.6, true, true}),
    ByRowName());

using DepreciationLimits = CalcTest;

TEST_F(DepreciationLimits, Year32767IsTheLastAccepted) {
  press("200i 32767n 10000000v 1000f 32767 tv");
  ASSERT_FALSE(errorShown());
  EXPECT_EQ(z(), 32767);
  EXPECT_GT(x(), 0);
  // X is the last year's depreciation and Y the value after it, so their sum is the value after
  // 32766 years.
  EXPECT_NEAR(x() + y(), 10000000 * std::pow(1 - 2.0 / 32767, 32766), 1e-3);
  press("32767 tp");
  ASSERT_FALSE(errorShown());
  EXPECT_EQ(z(), 32767);
  // The quotient is about 0.0186, so this exact comparison needs the rounding to cents.
  EXPECT_EQ(x(), 0.02) << "9999000 / (32767 × 32768 / 2), in cents";
}

}  // namespace
}  // namespace zelk::test
