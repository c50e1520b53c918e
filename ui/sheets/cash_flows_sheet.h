// SPDX-License-Identifier: MIT
// The cash-flow worksheet's data: the rows of flows with the rates they are
// valued at, and the cell edits that either apply whole or are refused with
// a sentence saying why.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "finance/cash_flows.h"

namespace zelk {

struct CashFlowSheet {
  std::vector<CashFlowRow> rows;
  double ratePercent = 0;
  // The MIRR's reinvestment rate; none means the rate above.
  std::optional<double> reinvestPercent;

  double reinvestOrRate() const { return reinvestPercent ? *reinvestPercent : ratePercent; }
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
// A new row of 0 counted once before `at` (at the end when `at` is the
// number of rows); refused beyond kMaxCashFlowRows.
std::string insertCashFlowRow(CashFlowSheet& sheet, std::size_t at);
// Rows from a file or the clipboard in place of all rows.
std::string replaceCashFlowRows(CashFlowSheet& sheet, std::vector<CashFlowRow> rows);

// The rows as the CSV the import reads back: "AMOUNT,COUNT" a line, each
// amount the shortest text that reads back to the same double.
std::string cashFlowCsv(const std::vector<CashFlowRow>& rows);

}  // namespace zelk
