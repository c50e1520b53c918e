// SPDX-License-Identifier: MIT
// Dates for simple interest: ISO text, actual and 30/360 days, adding days,
// weekdays, the ends of the calendar and text that is not a date.
#include "finance/day_count.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace zelk {
namespace {

// Tables of ISO texts are turned into dates, run through the counting, adding, weekday and parsing
// functions, and compared with expected numbers or pieces of the refusal message. The helper here
// parses the texts for the counting, adding and weekday tables, so a parsing failure shows up
// there as well. The last test works from slow loops over years and months that share no code with
// the functions they check. A refused date or step comes back as false or an empty optional, with
// the reason in the string passed in.
Date parsed(const char* text) {
  std::string why;
  const std::optional<Date> date = parseIsoDate(text, why);
  // EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that returns a
  // value. The test therefore runs on after a bad text, and the return below needs a fallback date
  // instead of reading an empty optional.
  EXPECT_TRUE(date.has_value()) << text << ": " << why;
  return date.value_or(Date{2000, 1, 1});
}

struct DaysCase {
  const char* from;
  const char* to;
  // Calendar days without the starting day: 2000-02-29 to 2000-03-01 is 1. The count is negative
  // when `to` is the earlier date.
  int64_t actual;
  // Months count as 30 days: 2023-02-28 to 2023-03-31 is 30 + (31 - 28) = 33. A starting 31st
  // becomes 30, while an ending 31st becomes 30 just when the start is a 30th or 31st.
  int64_t basis360;
};

TEST(DateDays, ActualAnd360) {
  // Swapping the dates can change more than the sign on the 30/360 basis, so both directions have
  // rows. From 2024-01-15 to 2024-03-31 the end stays 31, giving 60 + 16 = 76; the other way the
  // starting 31 becomes 30, giving -60 - 15 = -75.
  const DaysCase cases[] = {
      // Leap years: 2000 and 2024 are, 1900 and 2100 are not.
      {"2000-02-28", "2000-03-01", 2, 3},
      {"2000-02-29", "2000-03-01", 1, 2},
      {"2024-02-28", "2024-03-01", 2, 3},
      {"1900-02-28", "1900-03-01", 1, 3},
      {"2100-02-28", "2100-03-01", 1, 3},
      {"2000-01-01", "2001-01-01", 366, 360},
      {"1900-01-01", "1901-01-01", 365, 360},
      {"2100-01-01", "2101-01-01", 365, 360},
      // The 31st on the 30/360 basis.
      {"2024-01-31", "2024-03-31", 60, 60},
      {"2024-01-30", "2024-03-31", 61, 60},
      {"2024-01-15", "2024-03-31", 76, 76},
      {"2023-02-28", "2023-03-31", 31, 33},
      {"2024-02-29", "2024-03-31", 31, 32},
      {"2023-04-30", "2023-05-31", 31, 30},
      {"2023-05-31", "2023-06-30", 30, 30},
      {"2023-12-31", "2024-01-31", 31, 30},
      // Reversed: the rule applies to the dates in the order given.
      {"2024-03-31", "2024-01-31", -60, -60},
      {"2024-03-31", "2024-01-15", -76, -75},
      {"2024-03-31", "2024-01-30", -61, -60},
      {"2001-01-01", "2000-01-01", -366, -360},
      {"2024-06-15", "2024-06-15", 0, 0},
      // The whole calendar, both ways.
      {"1582-10-15", "9999-12-31", 3074323, 3030196},
      {"9999-12-31", "1582-10-15", -3074323, -3030195},
  };
  for (const DaysCase& c : cases) {
    // The trace also labels failures raised inside parsed(), which knows one text but not the pair
    // it belongs to.
    SCOPED_TRACE(std::string(c.from) + " to " + c.to);
    EXPECT_EQ(daysBetween(parsed(c.from), parsed(c.to)), c.actual);
    EXPECT_EQ(days360(parsed(c.from), parsed(c.to)), c.basis360);
  }
}

struct AddCase {
  const char* from;
  int64_t days;
  const char* result;
  Weekday resultDay;
};

TEST(DateAdd, AcrossMonthsYearsAndTheEnds) {
  const AddCase cases[] = {
      {"2026-12-31", 60, "2027-03-01", Weekday::Monday},
      {"2024-02-28", 1, "2024-02-29", Weekday::Thursday},
      {"2023-02-28", 1, "2023-03-01", Weekday::Wednesday},
      {"2000-02-28", 1, "2000-02-29", Weekday::Tuesday},
      {"1900-02-28", 1, "1900-03-01", Weekday::Thursday},
      {"2100-02-28", 1, "2100-03-01", Weekday::Monday},
      {"2024-03-01", -1, "2024-02-29", Weekday::Thursday},
      {"2024-01-01", -30, "2023-12-02", Weekday::Saturday},
      {"2024-06-15", 0, "2024-06-15", Weekday::Saturday},
      {"9999-12-30", 1, "9999-12-31", Weekday::Friday},
      {"1582-10-16", -1, "1582-10-15", Weekday::Friday},
      {"1582-10-15", 3074323, "9999-12-31", Weekday::Friday},
      {"9999-12-31", -3074323, "1582-10-15", Weekday::Friday},
  };
  for (const AddCase& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " + " + std::to_string(c.days));
    std::string why;
    const std::optional<Date> result = addDays(parsed(c.from), c.days, why);
    // ASSERT leaves the test here, because the optional must not be read when the addition was
    // refused.
    ASSERT_TRUE(result.has_value()) << why;
    EXPECT_EQ(formatIsoDate(*result), c.result);
    EXPECT_EQ(weekday(*result), c.resultDay);
  }
}

// The calendar spans 3074323 days from its first date to its last, so 3074324 is the smallest step
// that leaves it from the opposite end. Adding kMax to a positive day number would overflow, which
// is undefined for signed integers, so the range has to be tested without that sum.
TEST(DateAdd, PastEitherEndIsRefusedWithoutOverflow) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  // This value has no positive counterpart in int64_t, so the message with "minus
  // 9223372036854775808 days" cannot come from negating the count in that type.
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  const struct {
    const char* from;
    int64_t days;
    const char* why;
  } cases[] = {
      {"9999-12-31", 1, "after 9999-12-31"},
      {"1582-10-15", -1, "before 1582-10-15"},
      {"1582-10-15", 3074324, "after 9999-12-31"},
      {"9999-12-31", -3074324, "before 1582-10-15"},
      {"2024-01-01", 9000000000000000000, "after 9999-12-31"},
      {"2024-01-01", kMax, "after 9999-12-31"},
      {"2024-01-01", kMin, "before 1582-10-15"},
      {"1582-10-15", kMin, "minus 9223372036854775808 days"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " + " + std::to_string(c.days));
    std::string why;
    EXPECT_FALSE(addDays(parsed(c.from), c.days, why).has_value());
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    EXPECT_NE(why.find("outside the range"), std::string::npos) << why;
  }
}

// The seven weekdays all occur in the table, so a name list shifted by one place would fail.
TEST(DateWeekday, KnownDays) {
  const struct {
    const char* date;
    Weekday day;
    const char* name;
  } cases[] = {
      {"1582-10-15", Weekday::Friday, "Friday"},
      {"2000-01-01", Weekday::Saturday, "Saturday"},
      {"2026-12-16", Weekday::Wednesday, "Wednesday"},
      {"1970-01-01", Weekday::Thursday, "Thursday"},
      {"2024-02-26", Weekday::Monday, "Monday"},
      {"2024-02-27", Weekday::Tuesday, "Tuesday"},
      {"2024-03-03", Weekday::Sunday, "Sunday"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(weekday(parsed(c.date)), c.day) << c.date;
    EXPECT_STREQ(weekdayName(weekday(parsed(c.date))), c.name) << c.date;
  }
}

// Text of the wrong shape gets the YYYY-MM-DD hint, while well-shaped text gets the reason its
// date is impossible. 10000-01-01 is read as a date and refused for its year, but x10000-01-01 is
// refused for its shape.
TEST(DateParse, BadTextIsRefusedWithAReason) {
  const struct {
    const char* text;
    const char* why;
  } cases[] = {
      {"2023-02-29", "2023-02-29 is not a date: February 2023 has 28 days"},
      {"1900-02-29", "February 1900 has 28 days"},
      {"2024-02-30", "February 2024 has 29 days"},
      {"2024-04-31", "April 2024 has 30 days"},
      {"2024-13-01", "there is no month 13"},
      {"2024-00-10", "there is no month 0"},
      {"2024-01-00", "there is no day 0"},
      {"1582-10-14", "dates start at 1582-10-15"},
      {"0000-01-01", "dates start at 1582-10-15"},
      {"10000-01-01", "dates end at 9999-12-31"},
      {"", "no date given"},
      {"text", "\"text\" is not a date: write dates as YYYY-MM-DD"},
      {"2024-1-05", "\"2024-1-05\" is not a date"},
      {"2024/01/05", "YYYY-MM-DD"},
      {" 2024-01-05", "YYYY-MM-DD"},
      {"2024-01-05 ", "YYYY-MM-DD"},
      {"+024-01-05", "YYYY-MM-DD"},
      {"2024-01-5x", "YYYY-MM-DD"},
      {"2024-01-05\n2024", "the text given is not a date"},
      {"x10000-01-01", "YYYY-MM-DD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string why;
    EXPECT_FALSE(parseIsoDate(c.text, why).has_value());
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    // Input with a newline must not be quoted back, so that row expects "the text given" in place
    // of the text itself.
    EXPECT_EQ(why.find('\n'), std::string::npos) << "one line";
  }
}

// A Date can be filled with numbers that never went through parseIsoDate, so checkDate has to
// refuse bad ones by itself. Both ends of the calendar are included in it.
TEST(DateParse, CheckDateGuardsDatesBuiltInCode) {
  std::string why;
  EXPECT_TRUE(checkDate(kFirstDate, why));
  EXPECT_TRUE(checkDate(kLastDate, why));
  EXPECT_FALSE(checkDate(Date{10000, 1, 1}, why));
  EXPECT_NE(why.find("dates end at 9999-12-31"), std::string::npos) << why;
  EXPECT_FALSE(checkDate(Date{2024, 6, 31}, why));
  EXPECT_NE(why.find("June 2024 has 30 days"), std::string::npos) << why;
}

// 1900 is divisible by 100 but not by 400 and fails; 2000 passes through the last condition.
bool slowIsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, as it indexes the table unchecked. February 2024 gives 28 + 1 = 29.
int slowMonthDays(int year, int month) {
  const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return monthDays[month - 1] + (month == 2 && slowIsLeap(year) ? 1 : 0);
}

// Days from 1582-01-01, counted the long way: whole years, whole months, days.
int64_t slowDayCount(const Date& d) {
  // For 1584-03-01 this adds 365 + 365 for the years, 31 + 29 for the months and 0 for the day,
  // 790 in all. The starting point cancels when two counts are subtracted. The year must be 1582
  // or later, or the first loop adds nothing.
  int64_t count = 0;
  for (int y = 1582; y < d.year; ++y) count += slowIsLeap(y) ? 366 : 365;
  for (int m = 1; m < d.month; ++m) count += slowMonthDays(d.year, m);
  return count + d.day - 1;
}

TEST(DateCrossCheck, AgreesWithCountingYearByYear) {
  // Month ends (real or not) of a few centuries' turns, then dates spread
  // over the calendar by a fixed pseudo-random sequence. checkDate must take
  // exactly the real ones.
  std::vector<Date> dates;
  // Judges the date with the slow helpers, demands the same verdict from checkDate, and keeps just
  // the real dates, since the pair checks below need valid input.
  const auto keep = [&dates](const Date& d) {
    const bool real = d.day <= slowMonthDays(d.year, d.month) &&
                      (d.year > 1582 || d.month > 10 || (d.month == 10 && d.day >= 15));
    std::string why;
    EXPECT_EQ(checkDate(d, why), real) << formatIsoDate(d) << ": " << why;
    if (real) dates.push_back(d);
  };
  // Days 28 to 31 fall on both sides of the month ends: February 29 is kept for 2000 and dropped
  // for 1900. In 1582 nothing before October 15 is kept.
  for (int year : {1582, 1600, 1700, 1899, 1900, 2000, 2024, 2100, 2400, 9999})
    for (int month = 1; month <= 12; ++month)
      for (int day : {1, 14, 15, 28, 29, 30, 31}) keep(Date{year, month, day});
  uint32_t seed = 12345;
  const auto next = [&seed](uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % range);
  };
  while (dates.size() < 700) keep(Date{1582 + next(8418), 1 + next(12), 1 + next(31)});

  // The first date is a Friday, 273 days to the end of September plus 14, so 287. Weekday offsets
  // are measured from it.
  const int64_t fridayCount = slowDayCount(kFirstDate);
  for (size_t i = 0; i < dates.size(); ++i) {
    const Date& a = dates[i];
    // Index 0 is paired with 3 and index 1 with 10. Once the index wraps round, the partner can be
    // the earlier date, so negative differences are tried too.
    const Date& b = dates[(i * 7 + 3) % dates.size()];
    SCOPED_TRACE(formatIsoDate(a) + " to " + formatIsoDate(b));
    const int64_t expected = slowDayCount(b) - slowDayCount(a);
    ASSERT_EQ(daysBetween(a, b), expected);
    std::string why;
    // Adding the expected difference must land on b again, which checks addDays as the inverse of
    // daysBetween.
    const std::optional<Date> back = addDays(a, expected, why);
    ASSERT_TRUE(back.has_value()) << why;
    ASSERT_EQ(formatIsoDate(*back), formatIsoDate(b));
    const int64_t fromFriday = (slowDayCount(a) - fridayCount) % 7;
    // The numbering runs from Monday as 1 to Sunday as 7: offset 0 gives 4 + 1 = 5, Friday, and
    // offset 3 gives 0 + 1 = 1, Monday.
    ASSERT_EQ(static_cast<int>(weekday(a)), static_cast<int>((fromFriday + 4) % 7) + 1);
  }
}

}  // namespace
}  // namespace zelk
