// Cell edits of the cash-flow worksheet and its CSV text.
#include "ui/cash_flow_sheet.h"

#include <cmath>
#include <cstring>

#include "ui/json_text.h"
#include "ui/number_exchange.h"

namespace zelk {

// Amounts and the rate are compared bit by bit, so 0 and -0 differ, while a NaN equals one with
// the same bits.
bool CashFlowSheet::operator==(const CashFlowSheet& o) const {
  if (rows.size() != o.rows.size()) return false;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (std::memcmp(&rows[k].amount, &o.rows[k].amount, sizeof(double)) != 0 ||
        rows[k].count != o.rows[k].count) {
      return false;
    }
  }
  return std::memcmp(&ratePercent, &o.ratePercent, sizeof(double)) == 0 &&
         reinvestPercent == o.reinvestPercent;
}

namespace {

std::string rowName(std::size_t row) { return "CF" + std::to_string(row); }

}  // namespace

// Like the other edits here, returns an empty string on success, or else the reason, with the
// sheet left as it was.
std::string setCashFlowAmount(CashFlowSheet& sheet, std::size_t row, std::string_view text) {
  if (row >= sheet.rows.size()) return "there is no row " + rowName(row);
  std::string why;
  const std::optional<double> v = parsePastedNumber(text, why, false);
  if (!v) return "the amount of " + rowName(row) + " is not a number: " + why;
  if (!std::isfinite(*v)) return "the amount of " + rowName(row) + " must be a finite number";
  sheet.rows[row].amount = *v;
  return {};
}

std::string setCashFlowCount(CashFlowSheet& sheet, std::size_t row, std::string_view text) {
  if (row >= sheet.rows.size()) return "there is no row " + rowName(row);
  const std::string t(text);
  char* end = nullptr;
  const long long n = std::strtoll(t.c_str(), &end, 10);
  // strtoll would skip leading blanks and accept a plus sign, so " 12" and "+12" are refused here.
  // "12x" and "12 " fail because parsing stops before the end, and "-3" passes this test but fails
  // the range check.
  const bool whole = !t.empty() && end == t.c_str() + t.size() && t.find_first_of(" \t+") != 0;
  if (!whole || n < 1 || n > kMaxCashFlowCount) {
    return "the count of " + rowName(row) + " must be a whole number from 1 to " +
           std::to_string(kMaxCashFlowCount);
  }
  if (row == 0 && n != 1) return "CF0 is the flow now and counts once";
  sheet.rows[row].count = static_cast<long>(n);
  return {};
}

// A position past the end appends. The new row has amount 0 and count 1, so inserting at 0 still
// leaves a CF0 that counts once; the rows from there on move down a number.
std::string insertCashFlowRow(CashFlowSheet& sheet, std::size_t at) {
  if (sheet.rows.size() >= kMaxCashFlowRows) {
    return "a worksheet holds at most " + std::to_string(kMaxCashFlowRows) + " rows";
  }
  if (at > sheet.rows.size()) at = sheet.rows.size();
  sheet.rows.insert(sheet.rows.begin() + static_cast<std::ptrdiff_t>(at), CashFlowRow{0, 1});
  return {};
}

// The whole list is checked before anything is moved, so a bad row leaves the old rows in place.
std::string replaceCashFlowRows(CashFlowSheet& sheet, std::vector<CashFlowRow> rows) {
  const std::string problem = cashFlowRowsProblem(rows);
  if (!problem.empty()) return problem;
  sheet.rows = std::move(rows);
  return {};
}

// An empty list gives the heading line alone.
std::string cashFlowCsv(const std::vector<CashFlowRow>& rows) {
  std::string out = "# amount,count\n";
  for (const CashFlowRow& r : rows)
    out += shortestNumber(r.amount) + "," + std::to_string(r.count) + "\n";
  return out;
}

}  // namespace zelk
