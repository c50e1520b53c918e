// SPDX-License-Identifier: MIT
// Copy Number and Paste Number.
#include "ui/text/number_exchange.h"

#include <cmath>

#include "engine/number_entry.h"
#include "support/calc_fixture.h"
#include "support/comma_locale.h"
#include "support/row_names.h"
#include "ui/text/pasted_number.h"

namespace zelk::test {
namespace {

// Reads each pasted text under a decimal point and under a decimal comma, then checks that copied
// numbers survive the way back. A PasteCase holds one expected value for each reading; same() and
// refused() fill both alike. Calls that leave out the comma argument follow the process's locale,
// so a test that switches to the comma locale sets the C locale again at its end. For copying, the
// number is first put into the calculator by keys or by enterNumber().
struct PasteCase {
  const char* text;
  double value;        // NaN: refused
  double commaValue;   // read with a decimal-comma locale; NaN: refused
  const char* reason;  // part of the refusal's reason, or ""
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a case, which would
// otherwise appear as raw bytes.
void PrintTo(const PasteCase& c, std::ostream* os) {
  *os << shown(c.text) << " reads " << shown(c.value) << ", with a decimal comma "
      << shown(c.commaValue);
  if (*c.reason != '\0') *os << ", refused for " << shown(c.reason);
}

class PastedText : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PastedText, ReadsOrRefuses) {
  const PasteCase& c = GetParam();
  for (bool commaDecimal : {false, true}) {
    const double expected = commaDecimal ? c.commaValue : c.value;
    std::string why;
    const auto v = parsePastedNumber(c.text, why, commaDecimal);
    if (std::isnan(expected)) {
      EXPECT_FALSE(v.has_value()) << c.text << " read as " << v.value_or(0);
      // The reason belongs to the refused reading alone: ",123" is refused as badly grouped with a
      // decimal point but reads as 0.123 with a decimal comma.
      EXPECT_NE(why.find(c.reason), std::string::npos) << c.text << ": " << why;
    } else {
      ASSERT_TRUE(v.has_value()) << c.text << ": " << why;
      EXPECT_EQ(*v, expected) << c.text << (commaDecimal ? " (comma locale)" : "");
    }
  }
}

const double kRefused = std::nan("");

// For texts that mean the same under either decimal mark.
PasteCase same(const char* text, double value) { return {text, value, value, ""}; }
PasteCase refused(const char* text, const char* reason) {
  return {text, kRefused, kRefused, reason};
}

// One mark before exactly three digits is ambiguous, so "1,234" is 1234 or 1.234 by locale. Other
// shapes settle it: "1,234,567.89" repeats the comma, "1.234,5" shows both marks, and "1234,567"
// has four digits in front, which no grouping gives, so it is 1234.567 in both. The name function
// is there because GoogleTest takes only letters, digits and underscores in a case name.
INSTANTIATE_TEST_SUITE_P(
    Cases, PastedText,
    ::testing::Values(
        same("1264.14", 1264.14), same("  -42\n", -42), same("+0.5", 0.5), same(".25", 0.25),
        same("1.5e3", 1500), same("2E-3", 0.002), same("1,234,567.89", 1234567.89),
        same("1'234", 1234), same("12 345 678", 12345678),
        same("1\xe2\x80\x89"
             "000",
             1000),
        PasteCase{"999,999", 999999, 999.999, ""}, PasteCase{"1,234", 1234, 1.234, ""},
        // Where the locale writes a decimal comma, a point before exactly
        // three digits groups, as in the user's own numbers.
        PasteCase{"1.234", 1.234, 1234, ""}, PasteCase{"999.999", 999.999, 999999, ""},
        same("1.2345", 1.2345), same("1234.567", 1234.567), same(".250", 0.25), same("12.50", 12.5),
        PasteCase{"-1.234 \xe2\x82\xac", -1.234, -1234, ""},
        // From spreadsheets and bank pages.
        same("(1,234.56)", -1234.56), same("$ 12.50", 12.5), same("12.50 \xe2\x82\xac", 12.5),
        same("\xc2\xa3"
             "3",
             3),
        same("-$12.50", -12.5), same("$-12.50", -12.5), PasteCase{"\xc2\xa5 1,000", 1000, 1, ""},
        same("1 234,56", 1234.56),
        same("1\xc2\xa0"
             "234,56",
             1234.56),
        same("1.234,5", 1234.5), same("1,5", 1.5), same("1,2345", 1.2345),
        same("1234,567", 1234.567), same("1 234 567,5", 1234567.5),
        // Refusals, each naming what it found.
        refused("", "no number"), refused("   ", "no number"), refused("abc", "letters"),
        refused("12abc", "letters after the number"), refused("0x10", "letters after"),
        refused("1,234'567", "separators"), PasteCase{",123", kRefused, 0.123, "grouped"},
        refused("1.2.3", "grouped"), refused("1e", "exponent"), refused("-", "no digits"),
        refused("1e999", "too large"), refused("inf", "letters"), refused("nan", "letters"),
        refused("1 2", "grouped"), refused("12 %", "'%' after the number"),
        refused("3 - 4", "more than one number"), refused("(12", "no digits")),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return spelledName(info.param.text); });

TEST(LocaleDecimalMark, FollowsLcNumeric) {
  // Starts from a known locale, so the result does not depend on what was set before.
  useCLocale();
  EXPECT_FALSE(localeWritesDecimalComma());
  std::string why;
  EXPECT_EQ(parsePastedNumber("999,999", why), 999999);
  // An empty result means there is no such locale to test with, and the assert ends the test
  // before the comma checks.
  ASSERT_FALSE(useCommaLocale().empty()) << "no comma-decimal locale could be made";
  EXPECT_TRUE(localeWritesDecimalComma());
  EXPECT_EQ(parsePastedNumber("999,999", why), 999.999);
  // The locale belongs to the whole process, so leaving the comma in place would change how later
  // tests read and copy.
  useCLocale();
}

using NumberExchangeTest = CalcTest;

TEST_F(NumberExchangeTest, CopyGivesFullPrecision) {
  press("2\n3/");
  EXPECT_EQ(copyNumberText(calc), "0.6666666666666666");
  // Here x is a key: 1, x, 300 enters 1 with the exponent 300.
  press("1x300");
  EXPECT_EQ(copyNumberText(calc), "1e+300");
}

// Found by fuzzing: under a decimal comma, 1.234 was copied as "1.234",
// which pastes back as 1234. Copy Number writes the locale's decimal mark,
// and every copied number pastes back as itself in its own locale.
TEST_F(NumberExchangeTest, CopiedNumberPastesBackInItsLocale) {
  // Values such as 1.234 and 999999.999 have exactly three decimals, the shape a reader could take
  // for a group.
  for (const double x : {1.234, 1234.5, 0.001, 1e-7, -2.5, 1e300, 999999.999, 0.0}) {
    for (const bool comma : {false, true}) {
      ASSERT_TRUE(enterNumber(calc, x));
      const std::string copied = copyNumberText(calc, comma);
      // The other mark must not appear at all, which also rules it out as a group separator:
      // 999999.999 is copied without a comma under a decimal point.
      EXPECT_EQ(copied.find(comma ? '.' : ','), std::string::npos) << copied;
      std::string why;
      // The comparison is exact, and a refused paste fails it too, since an empty optional equals
      // no number.
      EXPECT_EQ(parsePastedNumber(copied, why, comma), x) << copied << ": " << why;
    }
  }
  // The loop named the decimal mark itself; this part leaves it to the locale.
  useCommaLocale();
  ASSERT_TRUE(enterNumber(calc, 1.234));
  EXPECT_EQ(copyNumberText(calc), "1,234");
  useCLocale();
}

}  // namespace
}  // namespace zelk::test
