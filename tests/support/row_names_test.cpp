// SPDX-License-Identifier: MIT
// The names table-driven suites give their rows: valid test names that
// keep rows apart which differ in one character.
#include "support/row_names.h"

#include <cmath>
#include <string>

namespace zelk::test {
namespace {

// Checks the naming functions against a table of finished names. Each function runs while the
// table is built, so a row already holds its result when the loop compares it. A mismatch is
// reported with the row's description and the loop goes on to the next row.
struct NameCase {
  const char* what;
  // A std::string, so that EXPECT_EQ against the C string compares characters and not pointers.
  std::string got;
  const char* expected;
};

TEST(RowNames, SpellWhatANameCannotHold) {
  // The pound sign's literal is split because "\xa33" would read as one escape. Its bytes C2 A3
  // give 2 << 6 | 0x23 = A3, and the digit 3 follows. E2 needs three bytes, so with two left each
  // is named alone.
  const NameCase cases[] = {
      {"a name with a blank", rowName("not json"), "not_json"},
      {"a name already valid", rowName("LoanWithBalloon"), "LoanWithBalloon"},
      {"no name", rowName(""), "Empty"},
      {"grouping comma", spelledName("1,234"), "1Comma234"},
      {"grouping apostrophe", spelledName("1'234"), "1Quote234"},
      {"decimal point", spelledName("1.234"), "1Point234"},
      {"blanks, sign and newline", spelledName("  -42\n"), "BlankBlankMinus42Newline"},
      {"two-byte character",
       spelledName("\xc2\xa3"
                   "3"),
       "UA33"},
      {"three-byte character", spelledName("12.50 \xe2\x82\xac"), "12Point50BlankU20AC"},
      {"a byte that starts no character", spelledName("1\xff"), "1ByteFF"},
      {"a sequence cut short", spelledName("1\xe2\x82"), "1ByteE2Byte82"},
      {"no text", spelledName(""), "Empty"},
      {"Ent and divide", keysName("6\n3/"), "6Ent3Div"},
      {"a blank ending a number", keysName("1i 1000v"), "1i_1000v"},
      {"percent and plus", keysName("200\n15%+"), "200Ent15PercentPlus"},
      {"no keys", keysName(""), "Empty"},
      {"negative fraction", numberName(-0.25), "Minus0p25"},
      {"small, negative exponent", numberName(2e-5), "2em05"},
      {"large, positive exponent", numberName(-1e9), "Minus1e09"},
      {"whole number", numberName(999999999.0), "999999999"},
      {"infinity", numberName(HUGE_VAL), "Inf"},
      {"minus infinity", numberName(-HUGE_VAL), "MinusInf"},
      {"not a number", numberName(std::nan("")), "NaN"},
      {"a double to its last digit", shown(999999999.9999999), "999999999.9999999"},
      {"a double that is short", shown(1264.14), "1264.14"},
  };
  for (const NameCase& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

}  // namespace
}  // namespace zelk::test
