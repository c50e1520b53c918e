// SPDX-License-Identifier: MIT
// The cash-flow worksheet's cell edits: each either applies whole or is
// refused with a reason and the sheet unchanged; its CSV reads back.
#include "ui/sheets/cash_flows_sheet.h"

#include <gtest/gtest.h>

#include "finance/cash_flow_file.h"

namespace zelk::test {
namespace {

CashFlowSheet threeRows() {
  CashFlowSheet s;
  s.rows = {{-1000, 1}, {300, 2}, {500, 1}};
  s.ratePercent = 8;
  return s;
}

struct CellCase {
  const char* what;
  std::size_t row;
  bool amount;  // else the count
  const char* text;
  bool applied;
  double amountAfter;
  long countAfter;
  const char* reasonHas;  // in the refusal
};

TEST(CashFlowSheetTest, CellEditsApplyWholeOrAreRefused) {
  const CellCase cases[] = {
      {"amount", 1, true, "-250.5", true, -250.5, 2, ""},
      {"grouped amount", 2, true, "1,234.5", true, 1234.5, 1, ""},
      {"text amount", 1, true, "abc", false, 300, 2, "not a number"},
      {"empty amount", 1, true, "", false, 300, 2, "not a number"},
      {"count set", 1, false, "12", true, 300, 12, ""},
      {"count of 0", 1, false, "0", false, 300, 2, "from 1 to 99999"},
      {"count too large", 1, false, "100000", false, 300, 2, "from 1 to 99999"},
      {"count with text", 1, false, "3x", false, 300, 2, "whole number"},
      {"count with point", 1, false, "2.5", false, 300, 2, "whole number"},
      {"CF0 counted twice", 0, false, "2", false, -1000, 1, "CF0"},
      {"CF0 counted once", 0, false, "1", true, -1000, 1, ""},
      {"no such row", 7, true, "1", false, 0, 0, "no row CF7"},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.what);
    CashFlowSheet s = threeRows();
    const CashFlowSheet before = s;
    const std::string why =
        c.amount ? setCashFlowAmount(s, c.row, c.text) : setCashFlowCount(s, c.row, c.text);
    EXPECT_EQ(why.empty(), c.applied) << why;
    if (!c.applied) {
      EXPECT_NE(why.find(c.reasonHas), std::string::npos) << why;
      EXPECT_TRUE(s == before);
      continue;
    }
    EXPECT_EQ(s.rows[c.row].amount, c.amountAfter);
    EXPECT_EQ(s.rows[c.row].count, c.countAfter);
  }
}

TEST(CashFlowSheetTest, RowsStopAtTheLimit) {
  CashFlowSheet s;
  EXPECT_EQ(insertCashFlowRow(s, 0), "");
  s.rows.resize(kMaxCashFlowRows, CashFlowRow{1, 1});
  EXPECT_NE(insertCashFlowRow(s, 3), "");
  EXPECT_EQ(s.rows.size(), kMaxCashFlowRows);
  // Replacing rows is checked as a whole: a bad CF0 count takes nothing.
  CashFlowSheet t = threeRows();
  EXPECT_NE(replaceCashFlowRows(t, {{5, 2}, {1, 1}}), "");
  EXPECT_TRUE(t == threeRows());
}

TEST(CashFlowSheetTest, CsvReadsBackBitForBit) {
  const std::vector<CashFlowRow> rows = {{-0.1, 1}, {1e-300, 99999}, {-0.0, 3}, {123456.789, 1}};
  const CashFlowText back = parseCashFlowText(cashFlowCsv(rows));
  ASSERT_EQ(back.error, "");
  ASSERT_EQ(back.rows.size(), rows.size());
  CashFlowSheet a, b;
  a.rows = rows;
  b.rows = back.rows;
  EXPECT_TRUE(a == b);
}

}  // namespace
}  // namespace zelk::test
