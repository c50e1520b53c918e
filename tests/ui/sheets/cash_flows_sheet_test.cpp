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

bool sameDay(const std::optional<Date>& d, int year, int month, int day) {
  return d && d->year == year && d->month == month && d->day == day;
}

TEST(CashFlowSheetTest, MonthsAddedKeepTheDayOrTheMonthsLast) {
  const struct {
    Date from;
    int months;
    std::optional<Date> to;
  } cases[] = {{{2024, 1, 31}, 1, Date{2024, 2, 29}},   {{2024, 2, 29}, 12, Date{2025, 2, 28}},
               {{2023, 12, 15}, 1, Date{2024, 1, 15}},  {{2024, 3, 31}, -1, Date{2024, 2, 29}},
               {{9999, 12, 1}, 1, std::nullopt},        {{1582, 10, 15}, -1, std::nullopt},
               {{1582, 11, 30}, -1, Date{1582, 10, 30}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(formatIsoDate(c.from) + " + " + std::to_string(c.months));
    const std::optional<Date> got = addMonths(c.from, c.months);
    ASSERT_EQ(got.has_value(), c.to.has_value());
    if (c.to) {
      EXPECT_TRUE(sameDay(got, c.to->year, c.to->month, c.to->day)) << formatIsoDate(*got);
    }
  }
}

// Turning dated proposes a year apart from today only where a row has no
// date; switching back and forth loses neither counts nor dates.
TEST(CashFlowSheetTest, SwitchingDatedKeepsCountsAndDates) {
  CashFlowSheet s = threeRows();
  s.dates = {std::nullopt, Date{2030, 6, 30}};  // shorter than the rows
  setCashFlowsDated(s, true, Date{2024, 2, 29});
  EXPECT_TRUE(s.dated);
  EXPECT_TRUE(sameDay(s.dateOf(0), 2024, 2, 29));
  EXPECT_TRUE(sameDay(s.dateOf(1), 2030, 6, 30));  // kept
  EXPECT_TRUE(sameDay(s.dateOf(2), 2031, 6, 30));  // a year after the row above
  EXPECT_EQ(s.rows[1].count, 2);
  const CashFlowSheet on = s;
  setCashFlowsDated(s, false, Date{2000, 1, 1});
  EXPECT_FALSE(s.dated);
  EXPECT_EQ(s.rows[1].count, 2);
  EXPECT_TRUE(sameDay(s.dateOf(2), 2031, 6, 30));
  setCashFlowsDated(s, true, Date{2000, 1, 1});
  EXPECT_TRUE(s == on);
  std::string why;
  const std::vector<DatedCashFlow> rows = datedCashFlowRows(s, why);
  EXPECT_EQ(why, "");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].amount, 500);
  // A row whose proposed date would leave the calendar stays without one,
  // and the results name it.
  CashFlowSheet late = threeRows();
  setCashFlowsDated(late, true, Date{9999, 3, 1});
  EXPECT_FALSE(late.dateOf(1).has_value());
  EXPECT_TRUE(datedCashFlowRows(late, why).empty());
  EXPECT_EQ(why, "CF1 has no date");
}

TEST(CashFlowSheetTest, DateEditsApplyWholeOrAreRefused) {
  const struct {
    std::size_t row;
    const char* text;
    const char* reasonHas;  // "" when applied
  } cases[] = {{1, "2025-03-31", ""},
               {1, "2023-02-29", "February 2023 has 28 days"},
               {2, "2024-1-5", "YYYY-MM-DD"},
               {0, "", "the date of CF0"},
               {3, "2025-01-01", "no row CF3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CashFlowSheet s = threeRows();
    setCashFlowsDated(s, true, Date{2024, 1, 1});
    const CashFlowSheet before = s;
    const std::string why = setCashFlowDate(s, c.row, c.text);
    if (*c.reasonHas == 0) {
      EXPECT_EQ(why, "");
      EXPECT_EQ(formatIsoDate(*s.dateOf(c.row)), c.text);
      continue;
    }
    EXPECT_NE(why.find(c.reasonHas), std::string::npos) << why;
    EXPECT_TRUE(s == before);
  }
}

// Inserting and deleting rows move the dates with their rows, on a dated
// sheet and on an undated one that keeps dates from before.
TEST(CashFlowSheetTest, RowEditsKeepDatesInStep) {
  CashFlowSheet s = threeRows();
  setCashFlowsDated(s, true, Date{2024, 1, 10});  // 2024, 2025, 2026
  ASSERT_EQ(insertCashFlowRow(s, 1, Date{2000, 1, 1}), "");
  EXPECT_TRUE(sameDay(s.dateOf(1), 2025, 1, 10));  // a year after CF0
  EXPECT_TRUE(sameDay(s.dateOf(2), 2025, 1, 10));  // the old CF1, moved down
  EXPECT_EQ(s.rows[2].count, 2);
  ASSERT_EQ(insertCashFlowRow(s, 0, Date{2023, 5, 6}), "");
  EXPECT_TRUE(sameDay(s.dateOf(0), 2023, 5, 6));  // the first row: today
  ASSERT_EQ(deleteCashFlowRow(s, 0), "");
  ASSERT_EQ(deleteCashFlowRow(s, 0), "");
  ASSERT_EQ(s.rows.size(), 3u);
  EXPECT_EQ(s.rows[0].count, 1);  // the new CF0 counts once
  EXPECT_EQ(s.rows[0].amount, 0);
  EXPECT_TRUE(sameDay(s.dateOf(0), 2025, 1, 10));
  EXPECT_TRUE(sameDay(s.dateOf(2), 2026, 1, 10));
  EXPECT_NE(deleteCashFlowRow(s, 3), "");
  // Undated, a new row has no date, and the dates below it keep their rows.
  setCashFlowsDated(s, false, Date{2000, 1, 1});
  ASSERT_EQ(insertCashFlowRow(s, 1), "");
  EXPECT_FALSE(s.dateOf(1).has_value());
  EXPECT_TRUE(sameDay(s.dateOf(3), 2026, 1, 10));
  EXPECT_EQ(s.rows.size(), s.dates.size());
}

TEST(CashFlowSheetTest, DatedCsvReadsBackAndSwitchesDated) {
  const std::vector<DatedCashFlow> rows = {
      {{2008, 1, 1}, -10000}, {{2008, 3, 1}, 0.1}, {{1582, 10, 15}, -0.0}, {{9999, 12, 31}, 1e300}};
  const CashFlowText back = parseCashFlowText(datedCashFlowCsv(rows), CashFlowDates::Read);
  ASSERT_EQ(back.error, "");
  CashFlowSheet a = threeRows(), b = threeRows();
  ASSERT_EQ(replaceDatedCashFlowRows(a, rows), "");
  ASSERT_EQ(replaceDatedCashFlowRows(b, back.datedRows), "");
  EXPECT_TRUE(b.dated);
  EXPECT_TRUE(a == b);
  EXPECT_EQ(b.rows[3].count, 1);
  // Undated rows in their place leave the sheet undated, the old dates gone.
  ASSERT_EQ(replaceCashFlowRows(b, {{-1, 1}, {2, 3}}), "");
  EXPECT_FALSE(b.dated);
  EXPECT_FALSE(b.dateOf(0).has_value());
  // Rows the dated results cannot take are refused, the sheet unchanged.
  CashFlowSheet c = a;
  EXPECT_NE(replaceDatedCashFlowRows(c, {}), "");
  EXPECT_TRUE(c == a);
}

}  // namespace
}  // namespace zelk::test
