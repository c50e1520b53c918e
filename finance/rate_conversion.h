// SPDX-License-Identifier: MIT
// One interest rate written three ways: nominal a year with m compoundings,
// effective a year, and continuous a year; and the rate per payment period
// for p payments a year, which is what goes into i for the TVM keys.
#pragma once

#include <optional>
#include <string>

namespace zelk {

enum class RateKind { Nominal, Effective, Continuous };

// The most compoundings or payments a year taken: far beyond daily, and a
// whole number that a double holds exactly.
inline constexpr double kMostTimesAYear = 1e9;

// All in percent. With m compoundings and effective rate e:
//   1 + e = (1 + nominal/m)^m = exp(continuous) = (1 + perPayment)^p.
struct RateFigures {
  double nominal;
  double effective;
  double continuous;
  std::optional<double> perPayment;  // when payments a year are given
};

struct RateConversion {
  std::optional<RateFigures> figures;
  std::string why;  // when there are no figures
};

// Why `times` cannot be a number of compoundings or payments a year ("" when
// it can): it must be a whole number from 1 to kMostTimesAYear. `what`
// names it in the message ("compoundings a year").
std::string timesAYearProblem(double times, const std::string& what);

// The rate `ratePercent` of the given kind as all three, the nominal one
// with `compoundings` a year (also the basis of a nominal rate given), and
// with `payments` the rate per payment period. Refused: a rate that is not
// finite or is at or below -100 % effective (for a nominal rate: at or
// below -100 m %), payments and then compoundings as timesAYearProblem
// says (payments first: a caller may take the compoundings from them), and
// a figure too large for a double.
RateConversion convertRate(RateKind kind, double ratePercent, double compoundings,
                           std::optional<double> payments);

}  // namespace zelk
