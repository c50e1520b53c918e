// SPDX-License-Identifier: MIT
// The bond worksheet's figures from its fields.
#include "ui/sheets/bond_sheet.h"

#include <string>
#include <utility>

#include "ui/text/ui_text.h"

namespace zelk {

namespace {

// Compares two bond sheets and turns one sheet into figures. The optional fields are checked one
// after another, and the first empty one ends the call with a message and the field it belongs to.
// Once all are present they are copied into the terms, and priceGiven decides whether the given
// number is used as a price or as a yield.
bool sameDate(const std::optional<Date>& a, const std::optional<Date>& b) {
  // Two empty dates are equal, an empty and a set one are not; past this line both can be
  // dereferenced.
  if (!a || !b) return a.has_value() == b.has_value();
  return a->year == b->year && a->month == b->month && a->day == b->day;
}

BondResult missing(BondField field, std::string why) {
  return {std::nullopt, std::move(why), field};
}

}  // namespace

bool BondSheet::operator==(const BondSheet& o) const {
  return sameDate(settlement, o.settlement) && sameDate(maturity, o.maturity) &&
         couponPercent == o.couponPercent && redemption == o.redemption &&
         frequency == o.frequency && basis == o.basis && given == o.given &&
         priceGiven == o.priceGiven;
}

BondResult bondSheetFigures(const BondSheet& sheet) {
  if (!sheet.settlement)
    return missing(BondField::Settlement, uiText("BondSheet", "Type the settlement date."));
  if (!sheet.maturity)
    return missing(BondField::Maturity, uiText("BondSheet", "Type the maturity date."));
  // Tests presence, not value, so a coupon of 0 passes.
  if (!sheet.couponPercent) {
    return missing(BondField::Coupon,
                   uiText("BondSheet", "Type the coupon in percent a year, 0 for none."));
  }
  if (!sheet.redemption)
    return missing(BondField::Redemption, uiText("BondSheet", "Type the redemption per 100."));
  if (!sheet.given) {
    // The one number has two meanings, so priceGiven also picks which field is reported as empty.
    return sheet.priceGiven
               ? missing(BondField::Price, uiText("BondSheet", "Type the clean price per 100."))
               : missing(BondField::Yield,
                         uiText("BondSheet", "Type the yield in percent a year."));
  }
  // Every optional dereferenced from here on was checked above; a new optional field needs its own
  // check first.
  BondTerms terms;
  terms.settlement = *sheet.settlement;
  terms.maturity = *sheet.maturity;
  terms.couponPercent = *sheet.couponPercent;
  terms.redemption = *sheet.redemption;
  terms.frequency = sheet.frequency;
  terms.basis = sheet.basis;
  return sheet.priceGiven ? bondAtPrice(terms, *sheet.given) : bondAtYield(terms, *sheet.given);
}

}  // namespace zelk
