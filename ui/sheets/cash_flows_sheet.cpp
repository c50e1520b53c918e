// SPDX-License-Identifier: MIT
// Cell edits of the cash-flow worksheet and its CSV text.
#include "ui/sheets/cash_flows_sheet.h"

#include <cmath>
#include <cstdlib>

#include "engine/same_bits.h"
#include "ui/text/json_text.h"
#include "ui/text/number_exchange.h"
#include "ui/text/pasted_number.h"
#include "ui/text/ui_text.h"

namespace zelk {

bool CashFlowSheet::operator==(const CashFlowSheet& o) const {
  if (rows.size() != o.rows.size()) return false;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (!sameBits(rows[k].amount, o.rows[k].amount) || rows[k].count != o.rows[k].count) {
      return false;
    }
  }
  return sameBits(ratePercent, o.ratePercent) && reinvestPercent == o.reinvestPercent;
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
  const bool whole = !t.empty() && end == t.c_str() + t.size() && t.find_first_of(" \t+") != 0;
  if (!whole || n < 1 || n > kMaxCashFlowCount) {
    return fillArgs(uiText("CashFlowSheet", "the count of %1 must be a whole number from 1 to %2"),
                    {rowName(row), std::to_string(kMaxCashFlowCount)});
  }
  if (row == 0 && n != 1) return uiText("CashFlowSheet", "CF0 is the flow now and counts once");
  sheet.rows[row].count = static_cast<long>(n);
  return {};
}

std::string insertCashFlowRow(CashFlowSheet& sheet, std::size_t at) {
  if (sheet.rows.size() >= kMaxCashFlowRows) {
    return fillArgs(uiText("CashFlowSheet", "a worksheet holds at most %1 rows"),
                    {std::to_string(kMaxCashFlowRows)});
  }
  if (at > sheet.rows.size()) at = sheet.rows.size();
  sheet.rows.insert(sheet.rows.begin() + static_cast<std::ptrdiff_t>(at), CashFlowRow{0, 1});
  return {};
}

std::string replaceCashFlowRows(CashFlowSheet& sheet, std::vector<CashFlowRow> rows) {
  std::string problem = cashFlowRowsProblem(rows);
  if (!problem.empty()) return problem;
  sheet.rows = std::move(rows);
  return {};
}

std::string cashFlowCsv(const std::vector<CashFlowRow>& rows) {
  std::string out = "# amount,count\n";
  for (const CashFlowRow& r : rows)
    out += shortestNumber(r.amount) + "," + std::to_string(r.count) + "\n";
  return out;
}

}  // namespace zelk
