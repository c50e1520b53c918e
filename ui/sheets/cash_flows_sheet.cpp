// SPDX-License-Identifier: MIT
// Cell edits of the cash-flow worksheet and its CSV text.
#include "ui/sheets/cash_flows_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/same_bits.h"
#include "ui/text/json_text.h"
#include "ui/text/number_exchange.h"
#include "ui/text/pasted_number.h"
#include "ui/text/ui_text.h"

namespace zelk {

// Compares, edits and exports a cash-flow sheet whose rows and dates are parallel vectors. The
// dates may be shorter than the rows, so readers go through dateOf and edits that touch dates
// first resize them to the rows. Each edit makes its checks before it changes the sheet, and
// returns an empty string on success or the reason for refusal. Switching to dated fills in
// missing dates, after which the rows can be collected as dated flows and written as CSV.
bool CashFlowSheet::operator==(const CashFlowSheet& o) const {
  if (rows.size() != o.rows.size()) return false;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (!sameBits(rows[k].amount, o.rows[k].amount) || rows[k].count != o.rows[k].count) {
      return false;
    }
  }
  // Goes to the longer of the two date lists, since a date not stored and one stored as nothing
  // mean the same: no dates at all equals two empty ones.
  const std::size_t dates = std::max(this->dates.size(), o.dates.size());
  for (std::size_t k = 0; k < dates; ++k) {
    const std::optional<Date> a = dateOf(k), b = o.dateOf(k);
    if (a.has_value() != b.has_value()) return false;
    if (a && (a->year != b->year || a->month != b->month || a->day != b->day)) return false;
  }
  // A reinvestment rate left out differs from one set to the same value as the rate, although
  // reinvestOrRate gives the same number for both.
  return sameBits(ratePercent, o.ratePercent) && reinvestPercent == o.reinvestPercent &&
         dated == o.dated;
}

namespace {

std::string rowName(std::size_t row) { return "CF" + std::to_string(row); }

std::string noRow(std::size_t row) {
  return fillArgs(uiText("CashFlowSheet", "there is no row %1"), {rowName(row)});
}

}  // namespace

std::string setCashFlowAmount(CashFlowSheet& sheet, std::size_t row, std::string_view text,
                              bool commaDecimal) {
  if (row >= sheet.rows.size()) return noRow(row);
  std::string why;
  const std::optional<double> v = parsePastedNumber(text, why, commaDecimal);
  if (!v) {
    return fillArgs(uiText("CashFlowSheet", "the amount of %1 is not a number: %2"),
                    {rowName(row), why});
  }
  // Text can parse and still give an infinity or a NaN, which must not reach the sheet.
  if (!std::isfinite(*v)) {
    return fillArgs(uiText("CashFlowSheet", "the amount of %1 must be a finite number"),
                    {rowName(row)});
  }
  sheet.rows[row].amount = *v;
  return {};
}

std::string setCashFlowCount(CashFlowSheet& sheet, std::size_t row, std::string_view text) {
  if (row >= sheet.rows.size()) return noRow(row);
  const std::string t(text);
  char* end = nullptr;
  const long long n = std::strtoll(t.c_str(), &end, 10);
  // strtoll skips leading blanks, accepts a plus sign and stops at the first character it cannot
  // use, so those cases are tested here: "+5", " 5", "12x" and "12 " are all refused. A number too
  // large for long long comes back as the largest one and fails the range check below.
  const bool whole = !t.empty() && end == t.c_str() + t.size() && t.find_first_of(" \t+") != 0;
  if (!whole || n < 1 || n > kMaxCashFlowCount) {
    return fillArgs(uiText("CashFlowSheet", "the count of %1 must be a whole number from 1 to %2"),
                    {rowName(row), std::to_string(kMaxCashFlowCount)});
  }
  if (row == 0 && n != 1) return uiText("CashFlowSheet", "CF0 is the flow now and counts once");
  sheet.rows[row].count = static_cast<long>(n);
  return {};
}

std::string setCashFlowDate(CashFlowSheet& sheet, std::size_t row, std::string_view text) {
  if (row >= sheet.rows.size()) return noRow(row);
  std::string why;
  const std::optional<Date> d = parseIsoDate(text, why);
  if (!d) {
    return fillArgs(uiText("CashFlowSheet", "the date of %1 is refused: %2"), {rowName(row), why});
  }
  // The list may be shorter than the rows, even empty, so it is grown before the row is indexed.
  // The dated flag is left alone.
  sheet.dates.resize(sheet.rows.size());
  sheet.dates[row] = *d;
  return {};
}

std::string insertCashFlowRow(CashFlowSheet& sheet, std::size_t at, const Date& today) {
  if (sheet.rows.size() >= kMaxCashFlowRows) {
    return fillArgs(uiText("CashFlowSheet", "a worksheet holds at most %1 rows"),
                    {std::to_string(kMaxCashFlowRows)});
  }
  // A position past the end appends instead of being refused, unlike in the other row edits.
  if (at > sheet.rows.size()) at = sheet.rows.size();
  std::optional<Date> date;
  if (sheet.dated) {
    // With no row above, or one without a date, the new row gets today. If a year after the date
    // above falls outside the calendar, the row is inserted without a date.
    const std::optional<Date> above = at > 0 ? sheet.dateOf(at - 1) : std::nullopt;
    date = above ? addMonths(*above, kProposedMonthsApart) : std::optional<Date>(today);
  }
  // Must come before the rows grow, so that position `at` exists in both vectors: with 3 rows, no
  // dates and `at` 2, the dates become 3 empty entries, then both vectors reach 4.
  sheet.dates.resize(sheet.rows.size());
  sheet.rows.insert(sheet.rows.begin() + static_cast<std::ptrdiff_t>(at), CashFlowRow{0, 1});
  sheet.dates.insert(sheet.dates.begin() + static_cast<std::ptrdiff_t>(at), date);
  return {};
}

std::string deleteCashFlowRow(CashFlowSheet& sheet, std::size_t at) {
  if (at >= sheet.rows.size()) return noRow(at);
  // Brings the dates to the old row count first, as the erase below needs an entry at `at`.
  sheet.dates.resize(sheet.rows.size());
  sheet.rows.erase(sheet.rows.begin() + static_cast<std::ptrdiff_t>(at));
  sheet.dates.erase(sheet.dates.begin() + static_cast<std::ptrdiff_t>(at));
  // The row that becomes CF0 is the flow now, counted once.
  if (at == 0 && !sheet.rows.empty()) sheet.rows[0].count = 1;
  return {};
}

std::string replaceCashFlowRows(CashFlowSheet& sheet, std::vector<CashFlowRow> rows) {
  std::string problem = cashFlowRowsProblem(rows);
  if (!problem.empty()) return problem;
  sheet.rows = std::move(rows);
  sheet.dates.clear();
  sheet.dated = false;
  return {};
}

std::string replaceDatedCashFlowRows(CashFlowSheet& sheet, const std::vector<DatedCashFlow>& rows) {
  std::string problem = datedCashFlowsProblem(rows);
  if (!problem.empty()) return problem;
  sheet.rows.clear();
  sheet.dates.clear();
  for (const DatedCashFlow& r : rows) {
    sheet.rows.push_back({r.amount, 1});
    sheet.dates.emplace_back(r.date);
  }
  sheet.dated = true;
  return {};
}

std::optional<Date> addMonths(const Date& date, int months) {
  // Counts months from January of year 0, so that division gives the year and the remainder the
  // month. 2024-02-29 plus 12 is 24288 + 1 + 12 = 24301, which is year 2025, remainder 1, so
  // February; the day is then cut from 29 to 28.
  const long total = static_cast<long>(date.year) * 12 + (date.month - 1) + months;
  Date out{static_cast<int>(total / 12), static_cast<int>(total % 12) + 1, date.day};
  std::string why;
  // The day cut back to the month's last: 31, 30, 29 or 28.
  while (out.day > 28 && !checkDate(out, why)) --out.day;
  // The loop stops at day 28 even if the date is still refused, for example for its year, so it is
  // checked again. A negative total is refused because its remainder could give a month below 1.
  if (total < 0 || !checkDate(out, why)) return std::nullopt;
  return out;
}

void setCashFlowsDated(CashFlowSheet& sheet, bool dated, const Date& today) {
  sheet.dated = dated;
  // The dates stay stored, so switching back to dated brings them back.
  if (!dated) return;
  sheet.dates.resize(sheet.rows.size());
  // Runs from the top because each proposal builds on the row above, which may itself have just
  // been filled in. A day once cut stays cut: 2024-02-29 leads to 2025-02-28, then 2026-02-28.
  // Where no date can be proposed, the rows below stay empty too, down to the next row that has
  // its own.
  for (std::size_t k = 0; k < sheet.dates.size(); ++k) {
    if (sheet.dates[k]) continue;
    sheet.dates[k] =
        k == 0 ? std::optional<Date>(today)
               : (sheet.dates[k - 1] ? addMonths(*sheet.dates[k - 1], kProposedMonthsApart)
                                     : std::nullopt);
  }
}

// An empty result alone does not mean failure, since a sheet without rows gives one too; `why`
// tells them apart. The rows' counts are not carried over.
std::vector<DatedCashFlow> datedCashFlowRows(const CashFlowSheet& sheet, std::string& why) {
  why.clear();
  std::vector<DatedCashFlow> out;
  out.reserve(sheet.rows.size());
  for (std::size_t k = 0; k < sheet.rows.size(); ++k) {
    const std::optional<Date> d = sheet.dateOf(k);
    if (!d) {
      why = fillArgs(uiText("CashFlowSheet", "%1 has no date"), {rowName(k)});
      return {};
    }
    out.push_back({*d, sheet.rows[k].amount});
  }
  return out;
}

// Writes amounts and counts only; a sheet's dates need the dated form below.
std::string cashFlowCsv(const std::vector<CashFlowRow>& rows) {
  std::string out = "# amount,count\n";
  for (const CashFlowRow& r : rows)
    out += shortestNumber(r.amount) + "," + std::to_string(r.count) + "\n";
  return out;
}

std::string datedCashFlowCsv(const std::vector<DatedCashFlow>& rows) {
  std::string out = "# date,amount\n";
  for (const DatedCashFlow& r : rows)
    out += formatIsoDate(r.date) + "," + shortestNumber(r.amount) + "\n";
  return out;
}

}  // namespace zelk
