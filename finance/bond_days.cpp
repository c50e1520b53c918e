// SPDX-License-Identifier: MIT
// Coupon dates counted back from maturity, and the bond's day counts.
#include "finance/bond_days.h"

namespace zelk {

namespace {

bool isLeap(int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int monthDays(int64_t year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

bool isLastOfFebruary(const Date& date) {
  return date.month == 2 && date.day == monthDays(date.year, 2);
}

// Days from 1970-01-01; the year counted from March so that the leap day
// ends it, 146097 days to 400 years.
int64_t serial(const Date& date) {
  const int64_t y = int64_t{date.year} - (date.month <= 2 ? 1 : 0);
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yearOfEra = y - era * 400;
  const int64_t dayOfYear = (153 * ((date.month + 9) % 12) + 2) / 5 + date.day - 1;
  return era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear - 719468;
}

int64_t thirty360(const Date& from, int fromDay, const Date& to, int toDay) {
  return (int64_t{to.year} - from.year) * 360 + (int64_t{to.month} - from.month) * 30 +
         (toDay - fromDay);
}

}  // namespace

int64_t bondDays360Us(const Date& from, const Date& to) {
  int d1 = from.day;
  int d2 = to.day;
  if (d1 >= 30) {
    // A 31st counts as the 30th, and so does a second 31st after either.
    if (d2 == 31) d2 = 30;
    d1 = 30;
  } else if (isLastOfFebruary(from)) {
    // February's end counts as the 30th; a second one only after a first.
    if (isLastOfFebruary(to)) d2 = 30;
    d1 = 30;
  }
  return thirty360(from, d1, to, d2);
}

int64_t bondDays360European(const Date& from, const Date& to) {
  return thirty360(from, from.day == 31 ? 30 : from.day, to, to.day == 31 ? 30 : to.day);
}

int64_t bondActualDays(const Date& from, const Date& to) { return serial(to) - serial(from); }

Date couponDateBefore(const BondTerms& terms, long k) {
  const Date& maturity = terms.maturity;
  const int64_t months =
      int64_t{maturity.year} * 12 + (maturity.month - 1) - int64_t{k} * (12 / terms.frequency);
  // Floor division: the months may count back before year 0 only in
  // theory, but the arithmetic stays right there too.
  const int64_t year = months >= 0 ? months / 12 : (months - 11) / 12;
  const int month = static_cast<int>(months - year * 12) + 1;
  const int last = monthDays(year, month);
  const bool monthEnd = maturity.day == monthDays(maturity.year, maturity.month);
  const int day = monthEnd || maturity.day > last ? last : maturity.day;
  return Date{static_cast<int>(year), month, day};
}

namespace {

bool before(const Date& a, const Date& b) { return serial(a) < serial(b); }

}  // namespace

CouponPeriod couponPeriod(const BondTerms& terms) {
  const Date& s = terms.settlement;
  const Date& m = terms.maturity;
  const long step = 12 / terms.frequency;
  // First guess from the months between, then a step or two either way:
  // the previous coupon date is the k-th with date_k <= settlement <
  // date_(k-1).
  const long months = (long{m.year} - s.year) * 12 + (m.month - s.month);
  long k = months / step;
  if (k < 1) k = 1;
  while (before(s, couponDateBefore(terms, k))) ++k;
  while (k > 1 && !before(s, couponDateBefore(terms, k - 1))) --k;
  return CouponPeriod{couponDateBefore(terms, k), couponDateBefore(terms, k - 1), k};
}

CouponDays couponDays(const BondTerms& terms, const CouponPeriod& period) {
  const double f = terms.frequency;
  const Date& s = terms.settlement;
  switch (terms.basis) {
    case 1:
      return CouponDays{static_cast<double>(bondActualDays(period.previous, s)),
                        static_cast<double>(bondActualDays(period.previous, period.next)),
                        static_cast<double>(bondActualDays(s, period.next))};
    case 2:
    case 3: {
      const double e = (terms.basis == 2 ? 360 : 365) / f;
      return CouponDays{static_cast<double>(bondActualDays(period.previous, s)), e,
                        static_cast<double>(bondActualDays(s, period.next))};
    }
    default: {
      const double e = 360 / f;
      double a = static_cast<double>(terms.basis == 4 ? bondDays360European(period.previous, s)
                                                      : bondDays360Us(period.previous, s));
      // 30/360 can count the 30th as the month's end (the 30th before a
      // coupon on the 31st is a whole period from the previous coupon).
      if (a < 0) a = 0;
      if (a > e) a = e;
      return CouponDays{a, e, e - a};
    }
  }
}

}  // namespace zelk
