// SPDX-License-Identifier: MIT
// The bond worksheet in the state file: one JSON object, written and read
// back the same, refused whole when any field is not what was written.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "ui/sheets/bond_sheet.h"

namespace zelk {

// {"settlement": "2008-02-15", "maturity": ..., "coupon": 5.75,
//  "redemption": 100, "frequency": 2, "basis": 0, "given": "yield",
//  "value": 6.5}; empty fields are null.
std::string bondJson(const BondSheet& bond);

// The worksheet as bondJson wrote it into `out`; false and `why` when it
// is not one (a date that does not exist, a frequency or basis out of
// range, a number that is not one).
bool readBond(const nlohmann::json& j, BondSheet& out, std::string& why);

}  // namespace zelk
