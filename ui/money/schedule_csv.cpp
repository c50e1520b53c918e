// SPDX-License-Identifier: MIT
// The amortization schedule as CSV.
#include "ui/money/schedule_csv.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "ui/text/json_text.h"

namespace zelk {

std::string scheduleCsvHeader() {
  return "period,payment,interest,principal,balance,cumulative_interest\r\n";
}

std::string scheduleCsvRow(const ScheduleRow& row) {
  return std::to_string(row.period) + ',' + centsText(row.payment) + ',' + centsText(row.interest) +
         ',' + centsText(row.principal) + ',' + centsText(row.balance) + ',' +
         centsText(row.cumulativeInterest) + "\r\n";
}

std::string centsText(double v) {
  if (!std::isfinite(v)) return shortestNumber(v);
  char text[400];  // the largest double has 309 digits before the point
  const double cents = std::round(v * 100);
  // Whole cents in an integer, so the digits are exact. From 2^53 cents on
  // the product v * 100 is no longer exact; printf rounds v itself there.
  if (std::fabs(cents) < 9007199254740992.0) {
    const int64_t c = static_cast<int64_t>(cents);
    const uint64_t size = c < 0 ? static_cast<uint64_t>(-c) : static_cast<uint64_t>(c);
    std::snprintf(text, sizeof text, "%s%" PRIu64 ".%02" PRIu64, c < 0 ? "-" : "", size / 100,
                  size % 100);
  } else {
    std::snprintf(text, sizeof text, "%.2f", v);
  }
  return text;
}

}  // namespace zelk
