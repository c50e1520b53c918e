// SPDX-License-Identifier: MIT
// Every refusal of the statistics and mathematics keys: its error number,
// and that it changes no register and writes no tape line.
#include <string>
#include <utility>
#include <vector>

#include "mathstat/stat_keys.h"
#include "support/calc_fixture.h"
#include "support/row_names.h"

namespace zelk::test {
namespace {

struct ErrorCase {
  const char* name;
  std::string setup;  // mostly ends with a number still being typed
  const char* keys;
  int error;
  const char* reason = nullptr;  // checked where it tells cases apart
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
  *os << c.name << ": " << shown(c.keys) << " is error " << c.error;
}

class MathStatError : public CalcTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(MathStatError, RefusesAndChangesNothing) {
  const ErrorCase& c = GetParam();
  press(c.setup);
  ASSERT_FALSE(errorShown()) << c.name;
  const Snapshot before(calc, fe);
  press(c.keys);
  EXPECT_TRUE(errorShown()) << c.name;
  EXPECT_EQ(errorNumber(), c.error) << c.name;
  if (c.reason != nullptr) {
    EXPECT_STREQ(calc.display.lastErrorReason, c.reason) << c.name;
  }
  EXPECT_TRUE(Snapshot(calc, fe) == before) << c.name;
  // The entry was ended and the lift enabled before the test failed.
  EXPECT_EQ(calc.entry.gInputActive, 0) << c.name;
  EXPECT_EQ(calc.entry.gStackLiftEnabled, 1) << c.name;
}

const std::string kOnePair = sigmaPlusKeys({{2, 3}});
const std::string kEqualX = sigmaPlusKeys({{5, 1}, {5, 3}});
const std::string kEqualY = sigmaPlusKeys({{1, 4}, {2, 4}, {3, 4}});
const std::string kFlat = sigmaPlusKeys({{1, 1}, {2, 4}, {3, 1}});
// Seven pairs with x = 0.1 (or y = 0.1): equal values that doubles cannot
// hold exactly, so the sums leave rounding noise where the divisor is 0.
std::string sevenPairs(bool equalX) {
  std::vector<std::pair<double, double>> pairs;
  for (int k = 1; k <= 7; ++k) pairs.emplace_back(equalX ? 0.1 : k, equalX ? k : 0.1);
  return sigmaPlusKeys(pairs);
}
const char kNoXSpread[] = "the x values do not vary";
const char kNoYSpread[] = "the y values do not vary";

// Slope 1e99 through the origin, then 1e297 in X: the estimate overflows.
const std::string kSteep = sigmaPlusKeys({{0, 0}, {1, 1e99}}) + "1x99\n1x99*1x99*";

INSTANTIATE_TEST_SUITE_P(
    Statistics, MathStatError,
    ::testing::Values(
        ErrorCase{"MeanOfNoData", "5", "bg", 2}, ErrorCase{"WeightedMeanOfNoData", "5", "bm", 2},
        ErrorCase{"WeightedMeanOfWeightsSummingToZero", sigmaPlusKeys({{1, 2}, {-1, 3}}) + "5",
                  "bm", 2},
        ErrorCase{"DeviationOfNoData", "5", "b!", 1},
        ErrorCase{"DeviationOfOnePair", kOnePair + "5", "b!", 1},
        ErrorCase{"DeviationOfEqualX", kEqualX + "5", "b!", 1},
        ErrorCase{"EstimateOfYOfNoData", "5", ">", 1},
        ErrorCase{"EstimateOfXOfNoData", "5", "b>", 1},
        // Sums that describe no line: refused rather than shown as inf or NaN.
        ErrorCase{"EstimateOfYOfOnePair", kOnePair + "5", ">", 1, kNoXSpread},
        ErrorCase{"EstimateOfXOfOnePair", kOnePair + "5", "b>", 1, kNoXSpread},
        ErrorCase{"EstimateOfYOfEqualX", kEqualX + "5", ">", 1, kNoXSpread},
        ErrorCase{"EstimateOfXOfEqualX", kEqualX + "5", "b>", 1, kNoXSpread},
        ErrorCase{"EstimateOfYOfEqualY", kEqualY + "5", ">", 1, kNoYSpread},
        ErrorCase{"EstimateOfXOfEqualY", kEqualY + "5", "b>", 1, kNoYSpread},
        ErrorCase{"EstimateOfYOfInexactEqualX", sevenPairs(true) + "5", ">", 1, kNoXSpread},
        ErrorCase{"EstimateOfXOfInexactEqualY", sevenPairs(false) + "5", "b>", 1, kNoYSpread},
        ErrorCase{"EstimateOfXOfAFlatLine", kFlat + "5", "b>", 1, "a flat line gives no x for a y"},
        ErrorCase{"EstimateOfYOutOfRange", kSteep, ">", 1, "the estimate is out of range"}),
    ByRowName());

INSTANTIATE_TEST_SUITE_P(
    Mathematics, MathStatError,
    ::testing::Values(ErrorCase{"RootOfNegative", "4h", "by", 1},
                      ErrorCase{"NegativePowerOfZero", "0\n1h", "y", 1},
                      ErrorCase{"ZeroToTheZero", "0\n0", "y", 1},
                      ErrorCase{"NegativeBaseFractionalExponent", "8h\n.5", "y", 1},
                      ErrorCase{"ZeroToAPositivePower", "0\n2", "y", 1},
                      ErrorCase{"PowerOverflows", "10\n400.5", "y", 1},
                      ErrorCase{"PowerUnderflows", "10\n400.5h", "y", 1},
                      // An odd power of a negative base overflows downward.
                      ErrorCase{"NegativePowerOverflows", "10h\n401", "y", 1},
                      ErrorCase{"ReciprocalOfZero", "0", "c", 1},
                      ErrorCase{"FactorialOfAFraction", "3.5", "!", 6},
                      ErrorCase{"FactorialOfNegative", "1h", "!", 6},
                      ErrorCase{"FactorialOf100", "100", "!", 6},
                      ErrorCase{"FactorialOfNegativeFraction", "1.5h", "!", 6},
                      ErrorCase{"ExponentialOverflows", "710", "bc", 6},
                      ErrorCase{"LogOfZero", "0", "bL", 1},
                      ErrorCase{"LogOfNegative", "1h", "bL", 1},
                      ErrorCase{"LogOfInfinity", "1x99\n1x99*1x99*1x99*", "bL", 1}),
    ByRowName());

}  // namespace
}  // namespace zelk::test
