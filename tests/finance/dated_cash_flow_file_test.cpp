// SPDX-License-Identifier: MIT
// Dated rows in cash-flow files: the shapes spreadsheets write them in,
// files that mix dated and undated rows, bad dates, and readers that take
// no dates.
#include <gtest/gtest.h>

#include <string>

#include "finance/cash_flow_file.h"

namespace zelk::test {
namespace {

// Dates are read only when asked for, so the tests for dated files go through this helper while
// the last test calls the parser without the option.
CashFlowText readDated(const std::string& text) {
  return parseCashFlowText(text, CashFlowDates::Read);
}

// Each text describes the same two rows, so one set of checks serves them all. The separator still
// rules the numbers after a date: with semicolons "-10.000" is -10000 and "2.750,5" is 2750.5. The
// last case also ends a row with a comma, an empty column that must not count as an extra field.
TEST(DatedCashFlowFile, ReadsDatedRowsInEveryShape) {
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"commas", "2008-01-01,-10000\n2008-03-01,2750.5\n"},
      {"header and comment", "# fund\nDate,Amount\n2008-01-01,-10000\n2008-03-01,2750.5\n"},
      {"semicolons and the decimal comma", "2008-01-01;-10.000\n2008-03-01;2.750,5\n"},
      {"tabs", "2008-01-01\t-10000\n2008-03-01\t2750,5\n"},
      {"quoted fields", "\"2008-01-01\",\"-10,000.00\"\r\n\"2008-03-01\",\"2,750.50\"\r\n"},
      {"byte order mark and blanks", "\xEF\xBB\xBF  2008-01-01 , -10000 \n\n2008-03-01,2750.5,\n"},
  };
  for (const auto& c : cases) {
    const CashFlowText read = readDated(c.text);
    EXPECT_EQ(read.error, "") << c.name;
    // Dated rows go to datedRows alone; `rows` stays empty, so a caller can tell the kind of file
    // by which list is filled.
    EXPECT_TRUE(read.rows.empty()) << c.name;
    ASSERT_EQ(read.datedRows.size(), 2u) << c.name;
    EXPECT_EQ(formatIsoDate(read.datedRows[0].date), "2008-01-01") << c.name;
    EXPECT_EQ(read.datedRows[0].amount, -10000) << c.name;
    EXPECT_EQ(formatIsoDate(read.datedRows[1].date), "2008-03-01") << c.name;
    EXPECT_EQ(read.datedRows[1].amount, 2750.5) << c.name;
  }
}

// The option permits dates without requiring them: an undated file keeps its header and counts and
// fills `rows` instead.
TEST(DatedCashFlowFile, UndatedFilesReadAsBefore) {
  const CashFlowText read = readDated("Amount,Count\n-100\n20,5\n");
  EXPECT_EQ(read.error, "");
  EXPECT_TRUE(read.datedRows.empty());
  ASSERT_EQ(read.rows.size(), 2u);
  EXPECT_EQ(read.rows[1].count, 5);
}

TEST(DatedCashFlowFile, RefusalsNameTheLine) {
  std::string tooMany;
  for (int j = 0; j < 10000; ++j) tooMany += "2020-01-01,1\n";
  // The first dated or undated row settles the kind of the file, and the message for a mixed one
  // says which came first. A date without an amount is refused for the empty amount, since no
  // default exists as it does for a count. Some entries give only the start of the message.
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"2020-01-01,-100\n# a note\n250\n",
       "line 3: this row has no date and the rows above have one: dated and undated rows do not "
       "mix (the line reads: 250)"},
      {"-100\n2020-01-01,250\n",
       "line 2: this row has a date and the rows above have none: dated and undated rows do not "
       "mix (the line reads: 2020-01-01,250)"},
      {"2020-01-01,-100\n2021-02-29,5\n",
       "line 2: 2021-02-29 is not a date: February 2021 has 28 days (the line reads: "
       "2021-02-29,5)"},
      {"1582-10-04,-100\n",
       "line 1: 1582-10-04 is outside the calendar: dates start at 1582-10-15 (the line reads: "
       "1582-10-04,-100)"},
      {"2020-01-01;-100\n2020-13-01;5\n", "line 2: 2020-13-01 is not a date"},
      {"2020-01-01,-100\n2020-02-01\n",
       "line 2: the amount (empty) is not a number (the line reads: 2020-02-01)"},
      {"2020-01-01,-100\n2020-02-01,x\n", "line 2: the amount \"x\" is not a number"},
      {"2020-01-01,-100\n2020-02-01,5,3\n",
       "line 2: more fields than a date and an amount (the line reads: 2020-02-01,5,3)"},
      {"2020-01-01,-100\n2020-02-01;5\n", "line 2: the fields are separated by \";\" here"},
      {"2020-01-01,inf\n", "line 1: the amount must be a finite number"},
      {tooMany + "2020-01-02,1\n", "line 10001: more than 10000 rows"},
      {"Date,Amount\n", "line 1: the amount \"Date\" is not a number"},
  };
  for (const auto& c : cases) {
    const CashFlowText read = readDated(c.text);
    EXPECT_EQ(read.error.substr(0, c.error.size()), c.error) << read.error;
    // Both lists must be empty after a refusal, even when good dated rows came before the bad
    // line.
    EXPECT_TRUE(read.rows.empty() && read.datedRows.empty()) << c.error;
  }
}

// The reader streams: a file fed a byte at a time refuses at the same line.
TEST(DatedCashFlowFile, MixedRowsRefusedInAnyPieces) {
  const std::string text = "2020-01-01,-100\n2020-06-01,50\n70\n";
  CashFlowFileReader reader(CashFlowDates::Read);
  bool good = true;
  // Once feed() returns false the && stops further calls, so the reader gets nothing more after
  // its refusal.
  for (char c : text) good = good && reader.feed(&c, 1);
  // The refusal may come from a feed or from finish(); either is accepted here, and finish() is
  // called only if every feed succeeded. The fault and line are then read from problem(), which
  // has to keep them after the failure.
  EXPECT_FALSE(good && reader.finish());
  EXPECT_EQ(reader.problem().datedFault, DatedRowFault::UndatedAmongDated);
  EXPECT_EQ(reader.problem().line, 3);
}

// A reader that takes no dates reads a date as an amount, as it always has.
TEST(DatedCashFlowFile, ReadersWithoutDatesRefuseThem) {
  // Without the option the first field is an amount, so the date fails as a number and not as a
  // date, and the fault code is the ordinary one for amounts.
  const CashFlowText read = parseCashFlowText("2020-01-01,-100\n");
  EXPECT_EQ(read.error,
            "line 1: the amount \"2020-01-01\" is not a number (the line reads: 2020-01-01,-100)");
  EXPECT_EQ(read.problem.fault, CashFlowFileFault::AmountNotNumber);
  EXPECT_TRUE(read.datedRows.empty());
}

}  // namespace
}  // namespace zelk::test
