// SPDX-License-Identifier: MIT
// The schedule's CSV: money in cents, rounded a half away from zero, always
// as plain decimals with two places.
#include "ui/money/schedule_csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zelk::test {
namespace {

// The largest double, digit for digit (309 digits), negated.
const char* const kMaxText =
    "-"
    "17976931348623157081452742373170435679807056752584499659891747680315726078002853"
    "87605895586327668781715404589535143824642343213268894641827684675467035375169860"
    "49910576551282076245490090389328944075868508455133942304583236903222948165808559"
    "332123348274797826204144723168738177180919299881250404026184124858368"
    ".00";

struct CentsCase {
  double value;
  const char* text;
};

TEST(ScheduleCsv, CentsText) {
  const CentsCase cases[] = {
      {1264.1360469859305, "1264.14"},
      {3247.0499999, "3247.05"},
      {0.125, "0.13"},  // exactly half a cent: away from zero
      {-0.125, "-0.13"},
      {0.115, "0.12"},
      {2.5, "2.50"},
      {-0.004, "0.00"},  // no negative zero
      {-0.0, "0.00"},
      {0.0, "0.00"},
      {-1.006, "-1.01"},
      {100000, "100000.00"},  // never 1e+05
      {1e15 + 0.25, "1000000000000000.25"},
      {1e20, "100000000000000000000.00"},
      {-std::ldexp(1, 70), "-1180591620717411303424.00"},
      {-std::numeric_limits<double>::max(), kMaxText},  // v * 100 overflows
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {std::nan(""), "nan"},
  };
  for (const CentsCase& c : cases) EXPECT_EQ(centsText(c.value), c.text) << c.value;
}

TEST(ScheduleCsv, RowsInCents) {
  EXPECT_EQ(scheduleCsvHeader(),
            "period,payment,interest,principal,balance,cumulative_interest\r\n");
  const ScheduleRow r{7, 1264.1360469859305, 1083.33, 180.8060469859306, 199636.004, 7574.4};
  EXPECT_EQ(scheduleCsvRow(r), "7,1264.14,1083.33,180.81,199636.00,7574.40\r\n");
}

}  // namespace
}  // namespace zelk::test
