// The amortization schedule as CSV, for zelk-batch and the schedule window.
#pragma once

#include <string>

#include "finance/amortization_schedule.h"

namespace zelk {

// The whole schedule as CSV (RFC 4180): a header row, then one row per
// period with plain numbers at full precision.
std::string scheduleCsvHeader();
std::string scheduleCsvRow(const ScheduleRow& row);

}  // namespace zelk
