// SPDX-License-Identifier: MIT
// The finance engine's sentences as patterns: each is matched against the
// English text, and its parts, themselves sentences or numbers, are
// translated in turn.
#include "ui/qt/money/finance_reasons.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace zelk {

namespace {

// Kept in step with the texts of finance/: a text not found here stays English.
const char* const kReasons[] = {
    // Amortization schedule
    QT_TRANSLATE_NOOP("FinanceReason", "n is not a whole number of periods from 1 to 1,000,000"),
    QT_TRANSLATE_NOOP("FinanceReason", "PV does not hold a balance greater than 0"),
    QT_TRANSLATE_NOOP("FinanceReason", "PMT holds no payment"),
    QT_TRANSLATE_NOOP("FinanceReason", "i is not a number"),
    QT_TRANSLATE_NOOP("FinanceReason",
                      "PMT does not cover the interest on the balance in PV, so it is never paid"),
    QT_TRANSLATE_NOOP("FinanceReason",
                      "the balance in PV takes more than 1,000,000 payments to pay"),
    // Cash flows and their results
    QT_TRANSLATE_NOOP("FinanceReason", "the result is too large for a double"),
    QT_TRANSLATE_NOOP("FinanceReason", "there are no cash flows"),
    QT_TRANSLATE_NOOP("FinanceReason", "more than %1 rows of cash flows"),
    QT_TRANSLATE_NOOP("FinanceReason", "CF0 must have a count of 1"),
    QT_TRANSLATE_NOOP("FinanceReason", "CF%1: the count must be from 1 to %2"),
    QT_TRANSLATE_NOOP("FinanceReason", "CF%1: the amount is not a finite number"),
    QT_TRANSLATE_NOOP("FinanceReason", "the rate must be a number above -100 %"),
    QT_TRANSLATE_NOOP("FinanceReason", "there is no negative flow"),
    QT_TRANSLATE_NOOP("FinanceReason", "there is no positive flow"),
    QT_TRANSLATE_NOOP("FinanceReason", "N is 0: there is only CF0"),
    QT_TRANSLATE_NOOP("FinanceReason", "the discounted flows are too small to tell from 0"),
    QT_TRANSLATE_NOOP("FinanceReason", "all flows are zero"),
    QT_TRANSLATE_NOOP("FinanceReason", "all flows of one sign"),
    QT_TRANSLATE_NOOP("FinanceReason", "no root in the range"),
    QT_TRANSLATE_NOOP("FinanceReason", "not defined for dated flows, which have no periods"),
    // Cash flows read from CSV text
    QT_TRANSLATE_NOOP("FinanceReason", "line %1: %2"),
    QT_TRANSLATE_NOOP("FinanceReason", "longer than %1 characters"),
    QT_TRANSLATE_NOOP("FinanceReason", "the amount%1 is out of range"),
    QT_TRANSLATE_NOOP("FinanceReason", "the amount%1 is not a number"),
    QT_TRANSLATE_NOOP("FinanceReason", "the amount must be a finite number"),
    QT_TRANSLATE_NOOP("FinanceReason", "the count%1 is not a whole number from 1 to %2"),
    QT_TRANSLATE_NOOP("FinanceReason", "the first row is CF0 and its count must be 1"),
    QT_TRANSLATE_NOOP("FinanceReason", "more than %1 rows"),
    QT_TRANSLATE_NOOP("FinanceReason", " (empty)"),
    // Rate conversion
    QT_TRANSLATE_NOOP("FinanceReason", "%1 must be a whole number from 1 to 1000000000"),
    QT_TRANSLATE_NOOP("FinanceReason", "compoundings a year"),
    QT_TRANSLATE_NOOP("FinanceReason", "payments a year"),
    QT_TRANSLATE_NOOP("FinanceReason", "the rate must be a finite number"),
    QT_TRANSLATE_NOOP("FinanceReason", "an effective rate must be above -100 %"),
    QT_TRANSLATE_NOOP("FinanceReason", "a figure is too large for a double"),
    QT_TRANSLATE_NOOP("FinanceReason",
                      "the rate is so low that it is -100 % effective to a double"),
    // One message in two literals, joined on purpose.
    // NOLINTBEGIN(bugprone-suspicious-missing-comma)
    QT_TRANSLATE_NOOP("FinanceReason",
                      "a nominal rate at or below -100 % times the compoundings a year is at or "
                      "below -100 % effective"),
    // NOLINTEND(bugprone-suspicious-missing-comma)
    // Bonds; the messages in two literals are joined on purpose.
    // NOLINTBEGIN(bugprone-suspicious-missing-comma)
    QT_TRANSLATE_NOOP("FinanceReason", "settlement: %1"),
    QT_TRANSLATE_NOOP("FinanceReason", "maturity: %1"),
    QT_TRANSLATE_NOOP("FinanceReason", "settlement must come before maturity"),
    QT_TRANSLATE_NOOP("FinanceReason", "the coupon must be a finite number"),
    QT_TRANSLATE_NOOP("FinanceReason", "the coupon cannot be negative"),
    QT_TRANSLATE_NOOP("FinanceReason", "the redemption must be a finite number"),
    QT_TRANSLATE_NOOP("FinanceReason", "the redemption cannot be negative"),
    QT_TRANSLATE_NOOP("FinanceReason", "a bond with no coupon and no redemption pays nothing"),
    QT_TRANSLATE_NOOP("FinanceReason", "coupons a year must be 1, 2 or 4"),
    QT_TRANSLATE_NOOP("FinanceReason", "the day-count basis must be 0 to 4"),
    QT_TRANSLATE_NOOP("FinanceReason",
                      "at this yield the last period's discount, 1 + (DSC/E)(yield/f), is zero or "
                      "less"),
    QT_TRANSLATE_NOOP("FinanceReason", "at this yield the price is too large for a double"),
    QT_TRANSLATE_NOOP("FinanceReason", "at this yield the price is too small for a double"),
    QT_TRANSLATE_NOOP("FinanceReason", "the yield must be a finite number"),
    QT_TRANSLATE_NOOP("FinanceReason",
                      "the yield must be above -100 % a coupon period (-%1 % a year here)"),
    QT_TRANSLATE_NOOP("FinanceReason", "the price must be a finite number"),
    QT_TRANSLATE_NOOP("FinanceReason", "the price must be above 0"),
    QT_TRANSLATE_NOOP("FinanceReason",
                      "on this basis settlement counts as the last coupon date, so the price does "
                      "not depend on the yield"),
    QT_TRANSLATE_NOOP("FinanceReason",
                      "no yield above -100 % a coupon period gives a price this high"),
    QT_TRANSLATE_NOOP("FinanceReason", "no yield gives a price this low"),
    QT_TRANSLATE_NOOP("FinanceReason", "the yield for a price this low is too large for a double"),
    // NOLINTEND(bugprone-suspicious-missing-comma)
    // Dates
    QT_TRANSLATE_NOOP("FinanceReason", "%1 is not a date: %2"),
    QT_TRANSLATE_NOOP("FinanceReason", "there is no month %1"),
    QT_TRANSLATE_NOOP("FinanceReason", "there is no day %1"),
    QT_TRANSLATE_NOOP("FinanceReason", "%1 %2 has %3 days"),
    QT_TRANSLATE_NOOP("FinanceReason", "%1 is outside the calendar: dates start at 1582-10-15"),
    QT_TRANSLATE_NOOP("FinanceReason", "%1 is outside the calendar: dates end at 9999-12-31"),
    QT_TRANSLATE_NOOP("FinanceReason", "no date given: %1"),
    QT_TRANSLATE_NOOP("FinanceReason", "write dates as YYYY-MM-DD, e.g. 2024-01-05"),
    QT_TRANSLATE_NOOP("FinanceReason", "the text given"),
    // Each of the last two is one message, too long for one line: the
    // literals that look to clang-tidy like a forgotten comma are joined on
    // purpose.
    // NOLINTBEGIN(bugprone-suspicious-missing-comma)
    QT_TRANSLATE_NOOP("FinanceReason",
                      "%1 minus %2 days is outside the range of dates: the result is before "
                      "1582-10-15"),
    QT_TRANSLATE_NOOP("FinanceReason",
                      "%1 plus %2 days is outside the range of dates: the result is after "
                      "9999-12-31"),
    // NOLINTEND(bugprone-suspicious-missing-comma)
};

// translated() looks here before it tries the sentence patterns, and by exact match: a name is
// replaced when it is a whole part of a sentence, such as the month in "February 2023 has 28
// days", but not when it stands inside a longer part. QT_TRANSLATE_NOOP marks the names for the
// translation tools and leaves the English text in the array. The lookup has to name the same
// context, "Calendar".
const char* const kCalendarNames[] = {
    QT_TRANSLATE_NOOP("Calendar", "Monday"),    QT_TRANSLATE_NOOP("Calendar", "Tuesday"),
    QT_TRANSLATE_NOOP("Calendar", "Wednesday"), QT_TRANSLATE_NOOP("Calendar", "Thursday"),
    QT_TRANSLATE_NOOP("Calendar", "Friday"),    QT_TRANSLATE_NOOP("Calendar", "Saturday"),
    QT_TRANSLATE_NOOP("Calendar", "Sunday"),    QT_TRANSLATE_NOOP("Calendar", "January"),
    QT_TRANSLATE_NOOP("Calendar", "February"),  QT_TRANSLATE_NOOP("Calendar", "March"),
    QT_TRANSLATE_NOOP("Calendar", "April"),     QT_TRANSLATE_NOOP("Calendar", "May"),
    QT_TRANSLATE_NOOP("Calendar", "June"),      QT_TRANSLATE_NOOP("Calendar", "July"),
    QT_TRANSLATE_NOOP("Calendar", "August"),    QT_TRANSLATE_NOOP("Calendar", "September"),
    QT_TRANSLATE_NOOP("Calendar", "October"),   QT_TRANSLATE_NOOP("Calendar", "November"),
    QT_TRANSLATE_NOOP("Calendar", "December"),
};

// An entry of kReasons made ready for matching. The source doubles as the key handed to
// translate(), so it must stay the exact English text, markers included; the expression is derived
// from it in patterns().
struct Pattern {
  const char* source;
  QRegularExpression match;
};

// Each pattern as an expression matching the whole English text, %n
// standing for any part.
const std::vector<Pattern>& patterns() {
  // Built on the first call and then kept, so the expressions are not put together again for each
  // message. The order of kReasons carries over, and translated() depends on it.
  static const std::vector<Pattern> all = [] {
    std::vector<Pattern> out;
    // Needs a digit right after the percent sign, so the plain one in "above -100 %" stays
    // ordinary text.
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    for (const char* source : kReasons) {
      // The split drops the marker numbers: "CF%1: the count must be from 1 to %2" gives "CF", ":
      // the count must be from 1 to " and an empty last part. Group k therefore stands for %k only
      // while the markers of an English text run %1, %2, %3 from left to right without repeats. A
      // translation may order them freely.
      const QStringList parts = QString::fromLatin1(source).split(marker);
      QStringList escaped;
      // Unescaped, the brackets and the plus sign in "1 + (DSC/E)(yield/f)" would act as
      // operators, and the brackets would add groups that upset the count in translated().
      for (const QString& p : parts) escaped << QRegularExpression::escape(p);
      // Anchored at both ends, so a known sentence inside a longer unknown text does not match.
      // The groups are lazy: in "%1 is not a date: %2" the first one ends at the first place where
      // the rest can follow.
      out.push_back({source, QRegularExpression(QRegularExpression::anchoredPattern(
                                 escaped.join(QStringLiteral("(.*?)"))))});
    }
    return out;
  }();
  return all;
}

// Works from the outside in. "maturity: 2023-02-30 is not a date: February 2023 has 28 days"
// matches "maturity: %1" at depth 0; its part matches "%1 is not a date: %2" at depth 1; the
// second part of that matches "%1 %2 has %3 days" at depth 2; and "February" is found among the
// calendar names at depth 3. The date and the numbers match nothing and are put back as they were.
QString translated(const QString& text, int depth) {
  for (const char* name : kCalendarNames) {
    if (text == QLatin1String(name)) return QCoreApplication::translate("Calendar", name);
  }
  // Patterns are applied at depths 0 to 3, which bounds the work on text that keeps matching. The
  // calendar names come before this test, so a month at depth 4 is still translated while a
  // sentence there stays English.
  if (depth > 3) return text;
  // The first match wins, so the order of kReasons decides when several fit. "settlement:
  // 2023-02-30 is not a date: ..." fits both "settlement: %1" and "%1 is not a date: %2"; the
  // former stands earlier, so the prefix comes off before the date sentence is read. A new text
  // with a marker at its start belongs after the more specific ones.
  for (const Pattern& p : patterns()) {
    const QRegularExpressionMatch m = p.match.match(text);
    if (!m.hasMatch()) continue;
    // With no translation loaded this is the English source, markers included, and filling them in
    // below still gives a complete sentence.
    QString out = QCoreApplication::translate("FinanceReason", p.source);
    QString a[3];
    // Three is the highest marker number in kReasons. A text with %4 would need a larger array, a
    // higher bound here and another case in the switch.
    for (int k = 1; k <= m.lastCapturedIndex() && k <= 3; ++k) {
      // Parts are passed on untrimmed: in "the amount (empty) is not a number" the part is "
      // (empty)", which has its own entry with the leading space. An empty part matches nothing
      // and comes back empty.
      a[k - 1] = translated(m.captured(k), depth + 1);
    }
    // All parts at once, so that a part holding "%2" stays as it is.
    switch (m.lastCapturedIndex()) {
      // A text without markers has no groups, and arg() on it would log a warning about a missing
      // marker.
      case 0: return out;
      case 1: return out.arg(a[0]);
      case 2: return out.arg(a[0], a[1]);
      default: return out.arg(a[0], a[1], a[2]);
    }
  }
  // Numbers, dates and unknown sentences end here. A sentence reworded in the engine but not in
  // kReasons does too, so it turns up in English without any error.
  return text;
}

}  // namespace

QString financeReason(const std::string& why) { return translated(QString::fromStdString(why), 0); }

// Takes the same path as a sentence, so an unknown name comes back as given.
QString calendarName(const char* english) { return translated(QString::fromLatin1(english), 0); }

}  // namespace zelk
