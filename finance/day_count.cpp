// SPDX-License-Identifier: MIT
// Calendar dates as serial day numbers: exact integer arithmetic on the
// Gregorian calendar, no time zones and no C library time functions.
#include "finance/day_count.h"

#include <cstdio>

namespace zelk {
namespace {

// Turns calendar dates into day numbers and back, and reads, checks and prints them as YYYY-MM-DD.
// Differences, weekdays and shifts by days go through dayNumber, while days360 works on the date's
// fields alone. parseIsoDate tests the shape of the text, then hands the numbers to checkDate; the
// arithmetic functions do not call checkDate, so they count on dates that would pass it. A refusal
// puts its reason in `why`, which is left untouched on success.
constexpr const char* kMonthNames[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};

constexpr const char* kFormatHint = "write dates as YYYY-MM-DD, e.g. 2024-01-05";

bool isLeapYear(int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// `month` must be 1 to 12, as it indexes the table; checkDate tests it before calling.
int daysInMonth(int64_t year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to the date. The year is counted from March, so that
// the leap day ends it; 400 Gregorian years (an era) are exactly 146097 days.
int64_t dayNumber(const Date& date) {
  const int64_t y = int64_t{date.year} - (date.month <= 2 ? 1 : 0);
  // Integer division cuts toward zero, so 399 is taken off a negative year to round down and keep
  // yearOfEra in range: y = -1 gives era -1 and year 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yearOfEra = y - era * 400;                                  // 0 .. 399
  const int64_t monthFromMarch = (date.month + 9) % 12;                     // March = 0
  // (153 * m + 2) / 5 is the number of days before month m counted from March: 31 for April (m =
  // 1), 61 for May (m = 2).
  const int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;  // 0 .. 365
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;  // 719468: days from 0000-03-01 to 1970-01-01
}

// The inverse of dayNumber.
Date dateOfDayNumber(int64_t number) {
  const int64_t z = number + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t dayOfEra = z - era * 146097;  // 0 .. 146096
  // The leap days are taken out before dividing by 365. Day 1460 is the 29 February that ends year
  // 3: 1460 - 1 = 1459 gives 3, where 1460 / 365 would give 4.
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Inverts the month formula of dayNumber: day 30 gives 152 / 153 = 0, still March, and day 31
  // gives 157 / 153 = 1, April.
  const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  // January and February were counted with the year before, so they get their year back here.
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return Date{year, month, day};
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The characters must already be known to be digits; parseIsoDate calls this only after
// hasIsoShape.
int digitsValue(std::string_view text, size_t from, size_t count) {
  int value = 0;
  for (size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

// Only the shape is tested: "2024-13-45" passes here and is refused by checkDate.
bool hasIsoShape(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!isDigit(text[i])) return false;
  return true;
}

// A year of five or more digits in an otherwise well-formed date.
bool hasLongYear(std::string_view text) {
  const size_t dash = text.find('-');
  // The "-MM-DD" after the year takes 6 characters. "12024-01-05" has its dash at 5 and 11
  // characters, and its last ten are then tested as an ordinary date.
  if (dash == std::string_view::npos || dash <= 4 || text.size() != dash + 6) return false;
  for (size_t i = 0; i < dash; ++i)
    if (!isDigit(text[i])) return false;
  return hasIsoShape(text.substr(dash - 4));
}

// The text as the user typed it, when it fits on one line of a message.
std::string quoted(std::string_view text) {
  if (text.size() > 40) return "the text given";
  for (char c : text)
    if (c < ' ' || c > '~') return "the text given";
  return "\"" + std::string(text) + "\"";
}

}  // namespace

bool checkDate(const Date& date, std::string& why) {
  // Only written when needed: dated cash flows check thousands of dates.
  const auto prefix = [&date] { return formatIsoDate(date) + " is not a date: "; };
  // The month comes first because daysInMonth and kMonthNames are indexed with it below.
  if (date.month < 1 || date.month > 12) {
    why = prefix() + "there is no month " + std::to_string(date.month);
    return false;
  }
  if (date.day < 1) {
    why = prefix() + "there is no day " + std::to_string(date.day);
    return false;
  }
  const int monthDays = daysInMonth(date.year, date.month);
  if (date.day > monthDays) {
    why = prefix() + kMonthNames[date.month - 1] + " " + std::to_string(date.year) + " has " +
          std::to_string(monthDays) + " days";
    return false;
  }
  // Reached only by real days of a month, so the message speaks of the calendar's limits and not
  // of a wrong date.
  if (dayNumber(date) < dayNumber(kFirstDate)) {
    why = formatIsoDate(date) + " is outside the calendar: dates start at 1582-10-15";
    return false;
  }
  if (dayNumber(date) > dayNumber(kLastDate)) {
    why = formatIsoDate(date) + " is outside the calendar: dates end at 9999-12-31";
    return false;
  }
  return true;
}

std::optional<Date> parseIsoDate(std::string_view text, std::string& why) {
  if (text.empty()) {
    why = std::string("no date given: ") + kFormatHint;
    return std::nullopt;
  }
  // Tested before the shape, which would refuse such a year with the format hint instead of the
  // real reason.
  if (hasLongYear(text)) {
    why = std::string(text) + " is outside the calendar: dates end at 9999-12-31";
    return std::nullopt;
  }
  if (!hasIsoShape(text)) {
    why = quoted(text) + " is not a date: " + kFormatHint;
    return std::nullopt;
  }
  const Date date{digitsValue(text, 0, 4), digitsValue(text, 5, 2), digitsValue(text, 8, 2)};
  if (!checkDate(date, why)) return std::nullopt;
  return date;
}

std::string formatIsoDate(const Date& date) {
  // Room for any three 32-bit ints, since checkDate also prints dates it refuses: 3 * 11
  // characters, two dashes and the final zero make 36.
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

int64_t daysBetween(const Date& from, const Date& to) { return dayNumber(to) - dayNumber(from); }

int64_t days360(const Date& from, const Date& to) {
  const int fromDay = from.day == 31 ? 30 : from.day;
  // The 31st becomes the 30th only when the start day is 30 or 31: 31 January to 31 March is 60
  // days, but 15 January to 31 March is 60 + 16 = 76.
  const int toDay = to.day == 31 && fromDay == 30 ? 30 : to.day;
  return 360 * (int64_t{to.year} - from.year) + 30 * (int64_t{to.month} - from.month) +
         (toDay - fromDay);
}

std::optional<Date> addDays(const Date& date, int64_t days, std::string& why) {
  // Both limits are a few million days away, so these differences and the
  // comparisons cannot overflow whatever `days` is.
  const int64_t start = dayNumber(date);
  const int64_t mostForward = dayNumber(kLastDate) - start;
  const int64_t mostBack = dayNumber(kFirstDate) - start;
  if (days > mostForward || days < mostBack) {
    // Negated as unsigned, because the lowest int64_t has no positive counterpart.
    const uint64_t size = days < 0 ? 0 - static_cast<uint64_t>(days) : static_cast<uint64_t>(days);
    why = formatIsoDate(date) + (days < 0 ? " minus " : " plus ") + std::to_string(size) +
          " days is outside the range of dates: the result is " +
          (days < 0 ? "before 1582-10-15" : "after 9999-12-31");
    return std::nullopt;
  }
  return dateOfDayNumber(start + days);
}

// The remainder is negative before 1970, hence the added 7. Day 0 gives 3 and so Thursday; day -1
// gives (-1 + 10) % 7 = 2 and so Wednesday.
Weekday weekday(const Date& date) {
  // 1970-01-01 was a Thursday (4).
  const int64_t fromMonday = ((dayNumber(date) % 7) + 7 + 3) % 7;
  return static_cast<Weekday>(fromMonday + 1);
}

// `day` must be one of the seven weekdays, numbered from Monday = 1, as it indexes the table
// unchecked.
const char* weekdayName(Weekday day) {
  static constexpr const char* kNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                           "Friday", "Saturday", "Sunday"};
  return kNames[static_cast<int>(day) - 1];
}

}  // namespace zelk
