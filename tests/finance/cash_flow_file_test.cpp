// SPDX-License-Identifier: MIT
// Reading cash-flow rows from text: what is skipped, what is refused and
// on which line, and the same rows whatever the pieces or the locale.
#include "finance/cash_flow_file.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "support/comma_locale.h"

namespace zelk::test {
namespace {

// Four rows in seven lines, shared by the whole-text test and the byte-by-byte one, so both are
// held to one answer. LF and CRLF endings are mixed on purpose of coverage: "  -1000.5 \r\n" must
// give -1000.5 with count 1, since a missing count means 1, and "+1.5e3,\t1\r\n" must give 1500
// despite the plus sign, the exponent and the tab. The last row, -0.25 taken 99999 times, uses the
// largest count a row may have.
const char kGoodText[] =
    "# an outlay, then five receipts\r\n"
    "  -1000.5 \r\n"
    "\n"
    "\t250 , 5\n"
    "   # and a last one\n"
    "+1.5e3,\t1\r\n"
    "-0.25,99999";  // no newline at the end

// The size is asserted before the rows are indexed; a failed ASSERT leaves this helper but not its
// caller, so callers keep it as their last step. The amounts are compared exactly, because values
// such as -1000.5 and -0.25 have exact binary forms.
void expectGoodRows(const std::vector<CashFlowRow>& rows) {
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].amount, -1000.5);
  EXPECT_EQ(rows[0].count, 1);
  EXPECT_EQ(rows[1].amount, 250);
  EXPECT_EQ(rows[1].count, 5);
  EXPECT_EQ(rows[2].amount, 1500);
  EXPECT_EQ(rows[2].count, 1);
  EXPECT_EQ(rows[3].amount, -0.25);
  EXPECT_EQ(rows[3].count, 99999);
}

TEST(CashFlowFile, SkipsBlanksCommentsAndCarriageReturns) {
  const CashFlowText text = parseCashFlowText(kGoodText);
  ASSERT_EQ(text.error, "");
  expectGoodRows(text.rows);
}

TEST(CashFlowFile, ByteByByteReadsTheSameRows) {
  CashFlowFileReader reader;
  // One-byte pieces put a break inside every number, comment and CRLF pair, so anything the reader
  // needs from the earlier part of a line has to survive between calls to feed().
  for (const char* c = kGoodText; *c != '\0'; ++c) ASSERT_TRUE(reader.feed(c, 1)) << reader.error();
  // The text ends without a newline, so nothing in the fed bytes marks the last row as complete.
  // finish() has to close that row before rows() is compared, or the fourth one could be absent.
  ASSERT_TRUE(reader.finish()) << reader.error();
  expectGoodRows(reader.rows());
}

TEST(CashFlowFile, NotationIgnoresTheLocale) {
  // In a comma-decimal locale the C library's strtod stops at the point and would read "-1.5" as
  // -1. The returned name is empty when no such locale could be set up; the test then fails rather
  // than passing under the ordinary locale.
  const std::string comma = useCommaLocale();
  ASSERT_FALSE(comma.empty()) << "no comma-decimal locale could be made";
  const CashFlowText text = parseCashFlowText("-1.5\n2.25,3\n");
  // The C locale comes back before the assertions on the result, since a failing ASSERT returns at
  // once and would leave later tests running with decimal commas.
  useCLocale();
  ASSERT_EQ(text.error, "") << comma;
  EXPECT_EQ(text.rows[0].amount, -1.5);
  EXPECT_EQ(text.rows[1].amount, 2.25);
}

TEST(CashFlowFile, NamesTheBadLine) {
  std::string tooMany = "-1\n";
  for (int j = 1; j < 10000; ++j) tooMany += "1\n";
  const std::string lastGood = tooMany;
  tooMany += "# comment\n\n2\n";
  const struct {
    std::string text;
    std::string error;  // how it starts
  } cases[] = {
      {"abc\n", "line 1: the amount \"abc\" is not a number"},
      {"-100\n\n# note\n12,0\n", "line 4: the count \"0\""},
      {"-100,2\n", "line 1: the first row is CF0"},
      {"-100\n5,1.5\n", "line 2: the count \"1.5\""},
      {"-100\n5,100000\n", "line 2: the count"},
      {"-100\n5,,1\n", "line 2: the count"},
      {"-100\n5,\n", "line 2: the count (empty)"},
      {"-100\n,5\n", "line 2: the amount (empty)"},
      {"-100\n1,2 3\n", "line 2: the count"},
      {"-100\ninf\n", "line 2: the amount must be a finite number"},
      {"-100\nnan,2\n", "line 2: the amount must be a finite number"},
      {"-100\n1e400\n", "line 2: the amount \"1e400\" is out of range"},
      {"-100\n1,5\n0x10\n", "line 3: the amount"},
      {"-100\r\n7\r\n" + std::string(2000, '5') + "\n", "line 3: longer than 1000"},
      {"", "there are no cash flows"},
      {"# nothing\n\n  \n", "there are no cash flows"},
      {tooMany, "line 10003: more than 10000 rows"},
  };
  for (const auto& c : cases) {
    const CashFlowText text = parseCashFlowText(c.text);
    // The table gives only the beginning of each message, so the comparison is cut to that length;
    // an empty error still fails, because it is shorter than the expected start.
    EXPECT_EQ(text.error.substr(0, c.error.size()), c.error) << text.error;
    EXPECT_TRUE(text.rows.empty());
  }
  EXPECT_EQ(parseCashFlowText(lastGood).rows.size(), 10000u);
  // A long comment is still a comment.
  EXPECT_EQ(parseCashFlowText("#" + std::string(5000, 'x') + "\n-1\n").rows.size(), 1u);
}

// What spreadsheets write: a header line, ";" or a tab between the fields,
// quoted fields, grouping, and with ";" or a tab the decimal comma.
TEST(CashFlowFile, ReadsSpreadsheetFiles) {
  // The separator decides how a mark in a number is read. In "-1000,50;1" the semicolon frees the
  // comma to be the decimal mark, giving -1000.5, while "1.000;10.000" groups with points and
  // gives 1000 with count 10000. "0.125;1" stays 0.125 even there, although three digits follow
  // its point. The expected rows must hold for both ways of feeding the text.
  const struct {
    const char* what;
    std::string text;
    std::vector<CashFlowRow> rows;
  } cases[] = {
      {"header", "Amount,Count\n-1000,1\n250,5\n", {{-1000, 1}, {250, 5}}},
      {"header after a comment", "# exported\n\nAmount,Count\n-1000,1\n", {{-1000, 1}}},
      {"semicolons", "-1000;1\n250;5\n", {{-1000, 1}, {250, 5}}},
      {"decimal comma with semicolons",
       "Betrag;Anzahl\n-1000,50;1\n250,25;5\n",
       {{-1000.5, 1}, {250.25, 5}}},
      {"quoted, grouped by commas",
       "\"-1,000.00\",1\n\"1,250.50\",\"2\"\n",
       {{-1000, 1}, {1250.5, 2}}},
      {"quoted, grouped by points",
       "\"-1.000,00\";1\n\"2.500,75\";\"3\"\n",
       {{-1000, 1}, {2500.75, 3}}},
      {"grouped without quotes",
       "-1.234.567,89;1\n1.000;10.000\n",
       {{-1234567.89, 1}, {1000, 10000}}},
      {"tabs", "-1000,5\t1\n250\t5\n", {{-1000.5, 1}, {250, 5}}},
      {"tabs with a header", "Amount\tCount\n-1000\t1\n", {{-1000, 1}}},
      {"byte order mark and CRLF",
       "\xEF\xBB\xBF"
       "Amount;Count\r\n-1000;1\r\n",
       {{-1000, 1}}},
      {"empty columns after the count", "-1000;1;;\n250;5;\n", {{-1000, 1}, {250, 5}}},
      {"plain notation with semicolons", "-1000.5;1\n1.5e3;2\n", {{-1000.5, 1}, {1500, 2}}},
      // A lone mark before three digits groups where the separator says the
      // file groups with it, and is the decimal mark elsewhere.
      {"1,000 with commas", "\"1,000\",1\n", {{1000, 1}}},
      {"1,000 with semicolons", "\"1,000\";1\n", {{1, 1}}},
      {"1.000 with commas", "1.000,1\n", {{1, 1}}},
      {"1.000 with semicolons", "1.000;1\n", {{1000, 1}}},
      {"0.125 with semicolons", "0.125;1\n", {{0.125, 1}}},
      {"a lone comma that cannot group", "\"2,5\",1\n", {{2.5, 1}}},
  };
  for (const auto& c : cases) {
    // The cases share the assertions below, so the trace is what tells which of them failed.
    SCOPED_TRACE(c.what);
    const CashFlowText whole = parseCashFlowText(c.text);
    ASSERT_EQ(whole.error, "");
    CashFlowFileReader bytes;
    // ch is a fresh copy on each turn, so its address is good only during the call: the reader has
    // to take the byte before feed() returns and may not keep the pointer.
    for (char ch : c.text) ASSERT_TRUE(bytes.feed(&ch, 1)) << bytes.error();
    ASSERT_TRUE(bytes.finish()) << bytes.error();
    // Pointers let one set of checks run over both results without copying the rows. The list
    // needs a single pointer type, so rows() has to return a const reference, matching the const
    // whole.rows.
    for (const auto* rows : {&whole.rows, &bytes.rows()}) {
      ASSERT_EQ(rows->size(), c.rows.size());
      for (std::size_t k = 0; k < rows->size(); ++k) {
        EXPECT_EQ((*rows)[k].amount, c.rows[k].amount) << k;
        EXPECT_EQ((*rows)[k].count, c.rows[k].count) << k;
      }
    }
  }
}

// A refusal names the line and quotes it as it is, whatever it holds.
TEST(CashFlowFile, RefusalQuotesTheLine) {
  const struct {
    std::string text;
    std::string error;
    CashFlowFileFault fault;
    long line;
  } cases[] = {
      {"\"-1,000.00\",1x\n",
       "line 1: the count \"1x\" is not a whole number from 1 to 99999 "
       "(the line reads: \"-1,000.00\",1x)",
       CashFlowFileFault::CountNotWhole, 1},
      {"-1000;1\n250,5;2;7\n",
       "line 2: more fields than an amount and a count (the line reads: 250,5;2;7)",
       CashFlowFileFault::TooManyFields, 2},
      {"-1000,1\n\n250;5\n",
       "line 3: the fields are separated by \";\" here, by \",\" on line 1 "
       "(the line reads: 250;5)",
       CashFlowFileFault::OtherSeparator, 3},
      {"Amount;Count\n-1000;1\n250\t5\n",
       "line 3: the fields are separated by a tab here, by \";\" on line 1 "
       "(the line reads: 250\t5)",
       CashFlowFileFault::OtherSeparator, 3},
      {"\"-1,000.00,1\n", "line 1: a quote is not closed (the line reads: \"-1,000.00,1)",
       CashFlowFileFault::QuoteNotClosed, 1},
      {"\"-1,000\"x,1\n",
       "line 1: a closing quote is followed by more than blanks (the line reads: \"-1,000\"x,1)",
       CashFlowFileFault::TextAfterQuote, 1},
      {"Amount,Count\n-1000,1\nTotal,1\n",
       "line 3: the amount \"Total\" is not a number (the line reads: Total,1)",
       CashFlowFileFault::AmountNotNumber, 3},
      {"Amount,Count\n",
       "line 1: the amount \"Amount\" is not a number (the line reads: Amount,Count)",
       CashFlowFileFault::AmountNotNumber, 1},
      {"Year,2024\n-1000,1\n",
       "line 1: the amount \"Year\" is not a number (the line reads: Year,2024)",
       CashFlowFileFault::AmountNotNumber, 1},
      {"\"1.2.3\";1\n",
       "line 1: the amount \"1.2.3\" is not a number (the line reads: \"1.2.3\";1)",
       CashFlowFileFault::AmountNotNumber, 1},
      {"-1000\n  12\x01,1 \r\n",
       "line 2: the amount is not a number (the line reads:   12\\x01,1 )",
       CashFlowFileFault::AmountNotNumber, 2},
      {"-1000\n\xE2\x82\xAC 5;1\n",
       "line 2: the amount is not a number (the line reads: \xE2\x82\xAC 5;1)",
       CashFlowFileFault::AmountNotNumber, 2},
      {"-1000\n\xFF"
       "5,1\n",
       "line 2: the amount is not a number (the line reads: \\xFF5,1)",
       CashFlowFileFault::AmountNotNumber, 2},
      {"# nothing\n", "there are no cash flows", CashFlowFileFault::NoRows, 0},
  };
  for (const auto& c : cases) {
    const CashFlowText text = parseCashFlowText(c.text);
    EXPECT_EQ(text.error, c.error);
    EXPECT_EQ(text.problem.fault, c.fault) << c.error;
    EXPECT_EQ(text.problem.line, c.line) << c.error;
    EXPECT_TRUE(text.rows.empty());
  }
  // A long line is quoted by its start, the message one short line.
  const struct {
    // The second text is 5000 NUL bytes with no newline, so the length limit is also tried on an
    // unterminated line. It has to be a std::string built by length; a C string would end at the
    // first NUL.
    std::string text;
    std::string start;
  } longLines[] = {
      {"-1\n" + std::string(5000, '5') + "\n",
       "line 2: longer than 1000 characters (the line starts: 5555555555"},
      {std::string(5000, '\0'),
       "line 1: longer than 1000 characters (the line starts: \\x00\\x00\\x00"},
  };
  for (const auto& c : longLines) {
    const CashFlowText text = parseCashFlowText(c.text);
    EXPECT_EQ(text.error.substr(0, c.start.size()), c.start);
    EXPECT_EQ(text.error.substr(text.error.size() - 4), "...)");
    // A NUL takes four characters once written as \x00, so the bound covers the escaped quotation
    // and not just the number of bytes taken from the line.
    EXPECT_LT(text.error.size(), 160u);
  }
}

}  // namespace
}  // namespace zelk::test
