// The amortization schedule as CSV.
#include "ui/schedule_csv.h"

#include "ui/json_text.h"

namespace zelk {

// Builds the CSV text one line at a time; the six header names must keep the order in which the
// row function joins its fields, and both end in CRLF.
std::string scheduleCsvHeader() {
  return "period,payment,interest,principal,balance,cumulative_interest\r\n";
}

std::string scheduleCsvRow(const ScheduleRow& row) {
  return std::to_string(row.period) + ',' + shortestNumber(row.payment) + ',' +
         shortestNumber(row.interest) + ',' + shortestNumber(row.principal) + ',' +
         shortestNumber(row.balance) + ',' + shortestNumber(row.cumulativeInterest) + "\r\n";
}

}  // namespace zelk
