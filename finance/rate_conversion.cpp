// SPDX-License-Identifier: MIT
// Converting interest rates through the continuous rate log(1 + e), in
// long double, with log1p and expm1 so that small rates keep their digits.
#include "finance/rate_conversion.h"

#include <cmath>
#include <limits>

namespace zelk {

namespace {

constexpr char kTooLarge[] = "a figure is too large for a double";

bool fitsDouble(long double v) {
  return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<double>::max();
}

}  // namespace

std::string timesAYearProblem(double times, const std::string& what) {
  if (!(times >= 1 && times <= kMostTimesAYear) || std::floor(times) != times) {
    return what + " must be a whole number from 1 to 1000000000";
  }
  return "";
}

RateConversion convertRate(RateKind kind, double ratePercent, double compoundings,
                           std::optional<double> payments) {
  if (payments) {
    if (std::string why = timesAYearProblem(*payments, "payments a year"); !why.empty()) {
      return {std::nullopt, why};
    }
  }
  if (std::string why = timesAYearProblem(compoundings, "compoundings a year"); !why.empty()) {
    return {std::nullopt, why};
  }
  if (!std::isfinite(ratePercent)) return {std::nullopt, "the rate must be a finite number"};
  const long double m = compoundings;
  const long double rate = static_cast<long double>(ratePercent) / 100;
  // The continuous rate a year, as a fraction: log(1 + e).
  long double continuous = 0;
  switch (kind) {
    case RateKind::Nominal:
      if (rate / m <= -1) {
        return {std::nullopt,
                "a nominal rate at or below -100 % times the compoundings a year "
                "is at or below -100 % effective"};
      }
      continuous = m * std::log1p(rate / m);
      break;
    case RateKind::Effective:
      if (rate <= -1) return {std::nullopt, "an effective rate must be above -100 %"};
      continuous = std::log1p(rate);
      break;
    case RateKind::Continuous: continuous = rate; break;
  }
  // e^continuous must exceed 0 and stay a double: past about 709 it does
  // not, and below about -37 the effective rate is -100 % to a double.
  const long double effective = continuous > 11000 ? HUGE_VALL : std::expm1(continuous);
  if (!fitsDouble(effective * 100)) return {std::nullopt, kTooLarge};
  if (static_cast<double>(effective * 100) <= -100) {
    return {std::nullopt, "the rate is so low that it is -100 % effective to a double"};
  }
  const long double nominal = m * std::expm1(continuous / m);
  RateFigures figures{static_cast<double>(nominal * 100), static_cast<double>(effective * 100),
                      static_cast<double>(continuous * 100), std::nullopt};
  if (!fitsDouble(nominal * 100)) return {std::nullopt, kTooLarge};
  if (payments) {
    const long double perPayment = std::expm1(continuous / *payments);
    figures.perPayment = static_cast<double>(perPayment * 100);
  }
  // A nominal rate given comes back as itself, not as its round trip.
  if (kind == RateKind::Nominal) figures.nominal = ratePercent;
  if (kind == RateKind::Effective) figures.effective = ratePercent;
  if (kind == RateKind::Continuous) figures.continuous = ratePercent;
  return {figures, ""};
}

}  // namespace zelk
