// SPDX-License-Identifier: MIT
// The bond worksheet's data: the dates, coupon, redemption, frequency and
// basis, and the yield or the clean price, whichever the user gave last;
// and the figures they make.
#pragma once

#include <optional>

#include "finance/bond.h"

namespace zelk {

struct BondSheet {
  // Empty fields are kept as nothing.
  std::optional<Date> settlement;
  std::optional<Date> maturity;
  std::optional<double> couponPercent;
  std::optional<double> redemption = 100.0;
  int frequency = 2;
  int basis = 0;
  // The yield in percent a year, or with priceGiven the clean price.
  std::optional<double> given;
  bool priceGiven = false;

  bool operator==(const BondSheet& o) const;
};

// The figures at the yield or price given, or why there are none and the
// field at fault: an empty field is named as missing, anything else as
// bondAtYield and bondAtPrice refuse it.
BondResult bondSheetFigures(const BondSheet& sheet);

}  // namespace zelk
