// SPDX-License-Identifier: MIT
// Calendar dates for simple interest: ISO date text, days between two dates
// (actual and 30/360), a date plus a number of days, and the day of the week.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelk {

// A day of the Gregorian calendar. The functions below accept only dates
// from kFirstDate to kLastDate that exist (checkDate says which); every
// Date they return is such a date.
struct Date {
  int year;
  int month;  // 1 = January
  int day;    // 1 .. days in the month
};

// The calendar starts on the day it was adopted and ends with the last
// year that has four digits.
inline constexpr Date kFirstDate{1582, 10, 15};
inline constexpr Date kLastDate{9999, 12, 31};

// ISO 8601 numbering: Monday is 1, Sunday is 7.
enum class Weekday { Monday = 1, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

// True when `date` is a real day from kFirstDate to kLastDate. Otherwise
// false, and `why` says what is wrong in one sentence, e.g.
// "2023-02-29 is not a date: February 2023 has 28 days".
bool checkDate(const Date& date, std::string& why);

// Reads exactly "YYYY-MM-DD" (four-digit year, two-digit month and day) and
// checks the date as checkDate does. Nothing else is accepted: no blanks, no
// signs, no shorter fields. On failure returns nothing and sets `why`.
std::optional<Date> parseIsoDate(std::string_view text, std::string& why);

// "YYYY-MM-DD".
std::string formatIsoDate(const Date& date);

// Actual days from `from` to `to`: positive when `to` is later, negative
// when it is earlier, 0 for the same day.
int64_t daysBetween(const Date& from, const Date& to);

// Days from `from` to `to` on the 30/360 basis: a first day of 31 counts as
// 30; a second day of 31 counts as 30 when the first day (so changed) is 30;
// then 360 per year, 30 per month and the difference of the days. The rule
// is applied to the dates in the order given, also when `to` is earlier.
int64_t days360(const Date& from, const Date& to);

// The date `days` days after `date` (before it when `days` is negative).
// Any int64_t is accepted; when the result would fall outside kFirstDate ..
// kLastDate, returns nothing and sets `why`.
std::optional<Date> addDays(const Date& date, int64_t days, std::string& why);

Weekday weekday(const Date& date);
// "Monday" .. "Sunday".
const char* weekdayName(Weekday day);

}  // namespace zelk
