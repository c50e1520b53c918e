// SPDX-License-Identifier: MIT
// The bond worksheet's figures: an empty field is named as missing, the
// yield or the price is the input as the sheet says, and the maths'
// refusals come through with the field at fault.
#include "ui/sheets/bond_sheet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/documented_bond.h"

namespace zelk::test {
namespace {

// Spoils a complete bond one field at a time and reads back from bondSheetFigures either figures
// or a field with a reason. documentedBond() gives each case a fresh sheet, so the one change a
// case makes is the sole cause of its result. The member `given` holds a yield or a price and
// priceGiven says which, so both tables try it under both meanings.
TEST(BondSheet, EmptyFieldsAreNamed) {
  const struct {
    const char* name;
    void (*clear)(BondSheet&);
    BondField field;
  } cases[] = {
      {"settlement", [](BondSheet& b) { b.settlement.reset(); }, BondField::Settlement},
      {"maturity", [](BondSheet& b) { b.maturity.reset(); }, BondField::Maturity},
      {"coupon", [](BondSheet& b) { b.couponPercent.reset(); }, BondField::Coupon},
      {"redemption", [](BondSheet& b) { b.redemption.reset(); }, BondField::Redemption},
      {"yield", [](BondSheet& b) { b.given.reset(); }, BondField::Yield},
      {"price",
       [](BondSheet& b) {
         // Without the switch to priceGiven the empty input would be reported as Yield, as in the
         // case before.
         b.given.reset();
         b.priceGiven = true;
       },
       BondField::Price},
  };
  for (const auto& c : cases) {
    BondSheet b = documentedBond();
    c.clear(b);
    const BondResult r = bondSheetFigures(b);
    EXPECT_FALSE(r.figures.has_value()) << c.name;
    EXPECT_EQ(r.field, c.field) << c.name;
    EXPECT_NE(r.why.find("Type the"), std::string::npos) << c.name << ": " << r.why;
  }
}

// A round trip: 6.5 % gives a price near 94.634, and that price must give 6.5 % back.
TEST(BondSheet, YieldOrPriceIsTheInput) {
  BondSheet b = documentedBond();
  const BondResult atYield = bondSheetFigures(b);
  ASSERT_TRUE(atYield.figures.has_value()) << atYield.why;
  // The tolerance is half a unit in the eighth decimal, the last one the expected price has.
  EXPECT_NEAR(atYield.figures->price, 94.63436162, 5e-9);
  EXPECT_EQ(atYield.figures->yieldPercent, 6.5);
  // The flag and the value change together, or 94.634 would be read as a yield in percent.
  b.priceGiven = true;
  b.given = atYield.figures->price;
  const BondResult atPrice = bondSheetFigures(b);
  ASSERT_TRUE(atPrice.figures.has_value()) << atPrice.why;
  EXPECT_EQ(atPrice.figures->price, atYield.figures->price);
  // The input is echoed exactly, but the yield is now solved for, so it and the duration get a
  // tolerance.
  EXPECT_NEAR(atPrice.figures->yieldPercent, 6.5, 1e-9);
  EXPECT_NEAR(atPrice.figures->modifiedDuration, atYield.figures->modifiedDuration, 1e-8);
}

TEST(BondSheet, RefusalsNameTheirField) {
  const struct {
    const char* name;
    void (*change)(BondSheet&);
    BondField field;
  } cases[] = {
      {"settlement after maturity",
       [](BondSheet& b) {
         // This lies after the documented bond's maturity, and the settlement is the field blamed
         // for the clash.
         b.settlement = Date{2018, 1, 1};
       },
       BondField::Settlement},
      {"negative coupon", [](BondSheet& b) { b.couponPercent = -1; }, BondField::Coupon},
      {"negative redemption", [](BondSheet& b) { b.redemption = -100; }, BondField::Redemption},
      {"yield of -100 % a period", [](BondSheet& b) { b.given = -200; }, BondField::Yield},
      {"price 0",
       [](BondSheet& b) {
         b.priceGiven = true;
         b.given = 0;
       },
       BondField::Price},
      {"frequency 3", [](BondSheet& b) { b.frequency = 3; }, BondField::Frequency},
      {"basis 5", [](BondSheet& b) { b.basis = 5; }, BondField::Basis},
  };
  for (const auto& c : cases) {
    BondSheet b = documentedBond();
    c.change(b);
    const BondResult r = bondSheetFigures(b);
    EXPECT_FALSE(r.figures.has_value()) << c.name;
    EXPECT_EQ(r.field, c.field) << c.name << ": " << r.why;
    EXPECT_FALSE(r.why.empty()) << c.name;
  }
}

}  // namespace
}  // namespace zelk::test
