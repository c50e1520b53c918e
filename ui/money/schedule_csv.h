// SPDX-License-Identifier: MIT
// The amortization schedule as CSV, for zelk-batch and the schedule window.
#pragma once

#include <string>

#include "finance/amortization_schedule.h"

namespace zelk {

// The whole schedule as CSV (RFC 4180): a header row, then one row per
// period with money in cents, as the schedule window's table shows it.
std::string scheduleCsvHeader();
std::string scheduleCsvRow(const ScheduleRow& row);

// `v` rounded to cents as AMORT rounds interest (a half away from zero)
// and written as a plain decimal with two places: "3247.05", "-0.50",
// never an exponent; an infinity or NaN as "inf", "-inf" or "nan".
std::string centsText(double v);

}  // namespace zelk
