// SPDX-License-Identifier: MIT
// The cash-flow worksheet's data: the rows of flows with the rates they are
// valued at, each row with a count and, for the dated worksheet, a date;
// and the cell edits that either apply whole or are refused with a
// sentence saying why.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "finance/cash_flows.h"
#include "finance/dated_cash_flows.h"
#include "finance/day_count.h"

namespace zelk {

struct CashFlowSheet {
  std::vector<CashFlowRow> rows;
  double ratePercent = 0;
  // The MIRR's reinvestment rate; none means the rate above.
  std::optional<double> reinvestPercent;
  // Whether the rows are valued on their dates (each row one flow, the
  // rate a year) rather than period by period with their counts. Both the
  // counts and the dates are kept whichever is shown.
  bool dated = false;
  // The date of each row, in step with `rows`; a row beyond its end, or
  // holding nothing, has no date yet.
  std::vector<std::optional<Date>> dates;

  double reinvestOrRate() const { return reinvestPercent ? *reinvestPercent : ratePercent; }
  std::optional<Date> dateOf(std::size_t row) const {
    return row < dates.size() ? dates[row] : std::nullopt;
  }
  bool operator==(const CashFlowSheet& o) const;
};

// Each edit returns "" when applied, or why it was refused, with the sheet
// left as it was.

// `text` as the amount of row `row` (a number as Paste Number reads it,
// the comma the decimal mark when `commaDecimal` says the user writes one).
std::string setCashFlowAmount(CashFlowSheet& sheet, std::size_t row, std::string_view text,
                              bool commaDecimal = false);
// `text` as the count of row `row`: a whole number from 1 to
// kMaxCashFlowCount, and 1 for CF0.
std::string setCashFlowCount(CashFlowSheet& sheet, std::size_t row, std::string_view text);
// `text` (YYYY-MM-DD) as the date of row `row`.
std::string setCashFlowDate(CashFlowSheet& sheet, std::size_t row, std::string_view text);
// A new row of 0 counted once before `at` (at the end when `at` is the
// number of rows); refused beyond kMaxCashFlowRows. On a dated sheet it is
// dated a period after the row above it (`today` when it is the first).
std::string insertCashFlowRow(CashFlowSheet& sheet, std::size_t at, const Date& today = kFirstDate);
// Row `at` and its date gone; the row that becomes CF0 counts once.
std::string deleteCashFlowRow(CashFlowSheet& sheet, std::size_t at);
// Rows from a file or the clipboard in place of all rows (and their
// dates); the sheet is then undated.
std::string replaceCashFlowRows(CashFlowSheet& sheet, std::vector<CashFlowRow> rows);
// Dated rows in place of all rows, each counted once; the sheet is then dated.
std::string replaceDatedCashFlowRows(CashFlowSheet& sheet, const std::vector<DatedCashFlow>& rows);

// The period between proposed dates: a year, as the dated results count
// their rate a year.
inline constexpr int kProposedMonthsApart = 12;
// `date` moved by `months` months, the day kept or cut to the month's last
// day (2024-02-29 plus a year is 2025-02-28); nothing beyond the calendar.
std::optional<Date> addMonths(const Date& date, int months);
// Dated or undated. Turning dated proposes a date for every row that has
// none yet: CF0 `today` and each next row a period after the row above it.
// Counts and dates already there are kept either way.
void setCashFlowsDated(CashFlowSheet& sheet, bool dated, const Date& today);
// The rows on their dates, or why they cannot be (a row without a date,
// named CF0, CF1, ...) in `why`.
std::vector<DatedCashFlow> datedCashFlowRows(const CashFlowSheet& sheet, std::string& why);

// The rows as the CSV the import reads back: "AMOUNT,COUNT" a line, each
// amount the shortest text that reads back to the same double.
std::string cashFlowCsv(const std::vector<CashFlowRow>& rows);
// Dated rows as that CSV: "YYYY-MM-DD,AMOUNT" a line.
std::string datedCashFlowCsv(const std::vector<DatedCashFlow>& rows);

}  // namespace zelk
