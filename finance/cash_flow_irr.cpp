// SPDX-License-Identifier: MIT
// The internal rates of return: the rates above -100 % at which the NPV of
// the rows is 0, bracketed on a grid over log(1 + r) and refined by Brent's
// method.
#include "finance/cash_flow_roots.h"
#include "finance/cash_flows.h"

namespace zelk {

namespace {

bool opposite(double a, double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

}  // namespace

InternalRates internalRates(const std::vector<CashFlowRow>& rows) {
  const std::string why = cashFlowRowsProblem(rows);
  if (!why.empty()) return {{}, why};
  std::size_t first = rows.size(), last = 0;
  int changes = 0;
  double previous = 0;
  for (std::size_t j = 0; j < rows.size(); ++j) {
    if (rows[j].amount == 0) continue;
    if (first == rows.size()) first = j;
    last = j;
    if (opposite(previous, rows[j].amount)) ++changes;
    previous = rows[j].amount;
  }
  if (first == rows.size()) return {{}, "all flows are zero"};
  if (changes == 0) return {{}, "all flows of one sign"};

  const cashflow::NpvShape npv(rows, first, last);
  return cashflow::findInternalRates(npv, npv.rowCount(), static_cast<double>(npv.span()), changes);
}

}  // namespace zelk
