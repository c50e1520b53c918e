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

const char kGoodText[] =
    "# an outlay, then five receipts\r\n"
    "  -1000.5 \r\n"
    "\n"
    "\t250 , 5\n"
    "   # and a last one\n"
    "+1.5e3,\t1\r\n"
    "-0.25,99999";  // no newline at the end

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
  for (const char* c = kGoodText; *c != '\0'; ++c) ASSERT_TRUE(reader.feed(c, 1)) << reader.error();
  ASSERT_TRUE(reader.finish()) << reader.error();
  expectGoodRows(reader.rows());
}

TEST(CashFlowFile, NotationIgnoresTheLocale) {
  const std::string comma = useCommaLocale();
  ASSERT_FALSE(comma.empty()) << "no comma-decimal locale could be made";
  const CashFlowText text = parseCashFlowText("-1.5\n2.25,3\n");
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
    EXPECT_EQ(text.error.substr(0, c.error.size()), c.error) << text.error;
    EXPECT_TRUE(text.rows.empty());
  }
  EXPECT_EQ(parseCashFlowText(lastGood).rows.size(), 10000u);
  // A long comment is still a comment.
  EXPECT_EQ(parseCashFlowText("#" + std::string(5000, 'x') + "\n-1\n").rows.size(), 1u);
}

}  // namespace
}  // namespace zelk::test
