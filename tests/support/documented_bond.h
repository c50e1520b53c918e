// SPDX-License-Identifier: MIT
// The bond of the spreadsheets' published PRICE example, as the Bonds
// worksheet holds it: settled 2008-02-15, maturing 2017-11-15, a 5.75 %
// coupon, at a yield of 6.5 %.
#pragma once

#include "ui/sheets/bond_sheet.h"

namespace zelk::test {

inline BondSheet documentedBond() {
  BondSheet b;
  b.settlement = Date{2008, 2, 15};
  b.maturity = Date{2017, 11, 15};
  b.couponPercent = 5.75;
  b.given = 6.5;
  return b;
}

}  // namespace zelk::test
