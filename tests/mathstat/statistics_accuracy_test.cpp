// SPDX-License-Identifier: MIT
// The statistics keys against an independent computation (two-pass mean
// and variance, least squares from centred sums, in long double) on
// reference data sets, with the number of significant digits each keeps.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "mathstat/stat_keys.h"
#include "mathstat/statistics.h"
#include "support/calc_fixture.h"

namespace zelk::test {
namespace {

// One data file: rows of numbers and the "# certified name = value" lines.
struct DataSet {
  std::vector<std::vector<double>> rows;
  std::map<std::string, double> certified;
};

DataSet load(const std::string& name) {
  DataSet set;
  std::ifstream in(std::string(ZELK_TEST_DATA_DIR) + "/nist-strd/" + name + ".txt");
  EXPECT_TRUE(in.good()) << "cannot read " << name;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("# certified ", 0) == 0) {
      const auto eq = line.find(" = ");
      set.certified[line.substr(12, eq - 12)] = std::stod(line.substr(eq + 3));
    } else if (!line.empty() && line[0] != '#') {
      std::istringstream fields(line);
      std::vector<double> row;
      for (double v; fields >> v;) row.push_back(v);
      set.rows.push_back(row);
    }
  }
  return set;
}

// Significant digits of `got` that agree with `ref` (17 when equal).
double digitsKept(double got, long double ref) {
  const long double rel = std::fabs((got - ref) / ref);
  return rel == 0 ? 17.0 : std::fmin(17.0, static_cast<double>(-std::log10(rel)));
}

void report(const char* what, double digits) {
  ::testing::Test::RecordProperty(what, std::to_string(digits));
  std::printf("[ digits   ] %-28s %5.1f\n", what, digits);
}

// Relative error of the one-pass variance is about n·ε·κ², κ = |mean| / s
// (the sums carry their rounding into a difference of two nearly equal
// terms); the deviation keeps half of that in relative terms.
double expectedDeviationDigits(double n, long double mean, long double s) {
  const long double kappa = std::fabs(mean) / s;
  return static_cast<double>(-std::log10(n * 0x1p-53L * kappa * kappa / 2));
}

class Univariate : public CalcTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Univariate, MeanAndDeviationAgainstTwoPass) {
  const std::string name = GetParam();
  const DataSet set = load(name);
  ASSERT_FALSE(set.rows.empty());
  std::string keys;
  long double sum = 0;
  for (const auto& row : set.rows) {
    keys += typed(row[0]) + "\n" + typed(row[0]) + "e";  // x = y = the value
    sum += row[0];
  }
  const long double n = set.rows.size();
  const long double mean = sum / n;
  long double squares = 0, deviations = 0;
  for (const auto& row : set.rows) {
    squares += (row[0] - mean) * (row[0] - mean);
    deviations += row[0] - mean;
  }
  // The corrected two-pass formula, on the values as doubles.
  const long double s = std::sqrt((squares - deviations * deviations / n) / (n - 1));
  // Against the certified decimals, allow for the values' own rounding to
  // doubles, which moves the deviation by about κ·ε.
  const double kappa = static_cast<double>(std::fabs(mean) / s);
  EXPECT_NEAR(static_cast<double>(mean), set.certified.at("mean"),
              1e-14 * std::fabs(set.certified.at("mean")));
  EXPECT_NEAR(static_cast<double>(s), set.certified.at("sd"),
              std::fmax(1e-14, 4 * kappa * 0x1p-52) * set.certified.at("sd"));

  press(keys);
  ASSERT_EQ(reg(Reg_En), set.rows.size());
  press("bg");
  const double meanDigits = digitsKept(x(), mean);
  report((name + " mean").c_str(), meanDigits);
  EXPECT_GE(meanDigits, 13.5);
  EXPECT_EQ(x(), y());  // the same values went into x and y

  press("b!");
  const double expected = expectedDeviationDigits(n, mean, s);
  std::printf("[ digits   ] %-28s %5.1f (kappa %.3g)\n", (name + " sd, n*eps*kappa^2").c_str(),
              expected, kappa);
  if (errorShown()) {
    // The one-pass numerator came out not positive: every digit lost.
    report((name + " sd").c_str(), 0);
    EXPECT_EQ(errorNumber(), 1);
    EXPECT_LT(expected, 1) << "refused a deviation the sums should still give";
    return;
  }
  std::printf("[ digits   ] %-28s %.17g against %.17Lg\n", (name + " sd shown").c_str(), x(), s);
  const double sdDigits = digitsKept(x(), s);
  report((name + " sd").c_str(), sdDigits);
  if (expected >= 1) {
    EXPECT_GE(sdDigits, std::fmin(expected, 15.0) - 1);
  } else {
    // Nothing to expect of the digits; the value must still be a number.
    EXPECT_TRUE(std::isfinite(x()) && x() > 0);
  }
  EXPECT_EQ(x(), y());
}

INSTANTIATE_TEST_SUITE_P(Nist, Univariate,
                         ::testing::Values("NumAcc1", "Michelso", "NumAcc3", "NumAcc4"),
                         [](const auto& info) { return std::string(info.param); });

// Least squares from centred sums, the reference for REGRESSION.
struct Line {
  long double slope, intercept, r;
  long double xbar, sx;  // mean and sample deviation of x
};

Line centredLine(const std::vector<std::pair<double, double>>& xy) {
  long double sx = 0, sy = 0;
  for (const auto& [x, y] : xy) sx += x, sy += y;
  const long double n = xy.size(), xbar = sx / n, ybar = sy / n;
  long double sxx = 0, syy = 0, sxy = 0;
  for (const auto& [x, y] : xy) {
    sxx += (x - xbar) * (x - xbar);
    syy += (y - ybar) * (y - ybar);
    sxy += (x - xbar) * (y - ybar);
  }
  const long double slope = sxy / sxx;
  return {slope, ybar - slope * xbar, sxy / std::sqrt(sxx * syy), xbar, std::sqrt(sxx / (n - 1))};
}

// Norris as given, and with 1e5 added to every x: the same slope and r,
// but large x with a small spread.
TEST_F(CalcTest, RegressionAgainstCentredSumsOnNorris) {
  const DataSet set = load("Norris");
  ASSERT_EQ(set.rows.size(), 36u);
  for (const double shift : {0.0, 1e5}) {
    std::vector<std::pair<double, double>> xy;
    for (const auto& row : set.rows) xy.emplace_back(row[1] + shift, row[0]);
    const Line ref = centredLine(xy);
    if (shift == 0) {
      EXPECT_NEAR(static_cast<double>(ref.slope), set.certified.at("slope"), 1e-14);
      EXPECT_NEAR(static_cast<double>(ref.intercept), set.certified.at("intercept"), 1e-13);
      EXPECT_NEAR(static_cast<double>(ref.r * ref.r), set.certified.at("rsquared"), 1e-14);
    }
    resetToStartState(calc);
    press(sigmaPlusKeys(xy));
    double a = 0, b = 0, r = 0;
    REGRESSION(calc, &a, &b, &r);
    const std::string tag = shift == 0 ? "Norris " : "Norris x+1e5 ";
    const double slopeDigits = digitsKept(a, ref.slope);
    const double rDigits = digitsKept(r, ref.r);
    report((tag + "slope").c_str(), slopeDigits);
    report((tag + "intercept").c_str(), digitsKept(b, ref.intercept));
    report((tag + "r").c_str(), rDigits);
    // The slope's divisor Σx² − n·x̄² loses digits as the deviation's
    // numerator does; the shift makes κ of x about 300.
    const double floor = std::fmin(expectedDeviationDigits(xy.size(), ref.xbar, ref.sx), 15.0) - 1;
    std::printf("[ digits   ] %-28s %5.1f\n", (tag + "floor").c_str(), floor);
    EXPECT_GE(slopeDigits, floor) << tag;
    EXPECT_GE(rDigits, floor) << tag;

    // The keys give the same line: y,r at x = 500, x,r at y = 500.
    press(typed(500 + shift) + ">");
    ASSERT_FALSE(errorShown()) << tag;
    EXPECT_EQ(x(), (500 + shift) * a + b) << tag;
    EXPECT_EQ(y(), r) << tag;
    press(typed(500) + "b>");
    ASSERT_FALSE(errorShown()) << tag;
    EXPECT_EQ(x(), (500 - b) / a) << tag;
  }
}

}  // namespace
}  // namespace zelk::test
