// SPDX-License-Identifier: MIT
// Typing numbers: the display text, X read back after every character,
// EEX, CHS, the register prompt and the choice of decimals.
#include "engine/number_entry.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support/calc_fixture.h"
#include "support/row_names.h"

namespace zelk::test {
namespace {

// Types numbers through the fixture and compares the text on the display, the value read into X
// and the tape line. The table rows stop in the middle of an entry, so they see the text as typed,
// not a formatted value. Other tests go on to ENTER, a result, a change of decimals or the
// register prompt. At the end readTypedNumber is called directly, first on fixed texts and then
// against strtod over generated ones.
struct EntryCase {
  const char* keys;
  const char* shown;  // the display's 14 characters, as typed
  double x;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << shown(c.keys) << " shows " << shown(c.shown) << " and reads " << shown(c.x);
}

class TypedText : public CalcTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(TypedText, ShowsTextAndReadsValue) {
  const EntryCase& c = GetParam();
  press(c.keys);
  EXPECT_EQ(fe.shownText(), c.shown);
  EXPECT_EQ(x(), c.x);
  EXPECT_EQ(lastTapeLine(),
            std::string(c.shown).substr(std::string(c.shown).find_first_not_of(' ')));
}

// The text and the value may part: 1.2.3 stays on the display whole but reads as 1.2, and a 15th
// digit is dropped. CHS turns the sign of the number until EEX has been pressed, then that of the
// exponent, so 1.5x3h is 1.5E-3.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedText,
    ::testing::Values(
        EntryCase{".", "            0.", 0}, EntryCase{".5", "           0.5", 0.5},
        EntryCase{"1.2.3", "         1.2.3", 1.2}, EntryCase{"1.5x3", "        1.5E+3", 1500},
        EntryCase{"1.5x3h", "        1.5E-3", 1.5e-3}, EntryCase{"1.5x3hh", "        1.5E+3", 1500},
        EntryCase{"12h", "           -12", -12}, EntryCase{"12hh", "            12", 12},
        EntryCase{"12345678901234", "12345678901234", 12345678901234.0},
        EntryCase{"123456789012345", "12345678901234", 12345678901234.0},
        EntryCase{"1x999", "        1E+999", HUGE_VAL}),
    ByKeys());

TEST_F(CalcTest, EexShowsMarkerAndSignTogether) {
  press("1.5x");
  EXPECT_EQ(fe.shownText(), "         1.5E+");
  // Reading stops before an E that has no digits yet, so X already holds 1.5.
  EXPECT_EQ(x(), 1.5);
}

TEST_F(CalcTest, EexWithoutEntryDoesNothing) {
  press("x");
  EXPECT_EQ(calc.entry.gInputActive, 0);
  // The one line is the start line: the ignored key has written nothing.
  EXPECT_EQ(tape().size(), 1u);
  press("7");
  EXPECT_EQ(x(), 7);
}

// EEX adds E and + together. Thirteen digits leave one of the 14 places, so the key is ignored.
TEST_F(CalcTest, EexNeedsTwoFreePlaces) {
  press("1234567890123x");
  EXPECT_EQ(fe.shownText(), " 1234567890123");
}

// All 14 places are digits, so there is no room for a minus: X changes its sign while the text
// stays.
TEST_F(CalcTest, ChsOnFullTextNegatesWithoutSign) {
  press("12345678901234h");
  EXPECT_EQ(x(), -12345678901234.0);
  EXPECT_EQ(fe.shownText(), "12345678901234");
  press("5");  // dropped, and the text read back is positive again
  EXPECT_EQ(x(), 12345678901234.0);
}

TEST_F(CalcTest, ChsOutsideEntryNeverMakesNegativeZero) {
  press("h");
  // An equality check would take -0 for 0, so the sign bit is tested.
  EXPECT_FALSE(std::signbit(x()));
  EXPECT_EQ(display(), "          0.00");
}

TEST_F(CalcTest, ChsOutsideEntryRewritesTheLastTapeLine) {
  press("6\n3-h");
  EXPECT_EQ(x(), -3);
  EXPECT_EQ(lastTapeLine(), "-3.00");
  // The four lines are the start line, 6, 3 and the result; CHS has replaced the result's line and
  // not added a fifth.
  EXPECT_EQ(tape().size(), 4u);
}

TEST_F(CalcTest, TopZeroChangesNothing) {
  press("t0");
  EXPECT_EQ(calc.display.wDecPlaces, 2);
  EXPECT_EQ(calc.entry.gInputActive, 0);
  // The shift is used up even though t0 changes nothing, so the next digit is an ordinary one.
  EXPECT_EQ(calc.dispatch.gTopShift, 0);
}

// The new setting waits while the entry runs: 1.5 stays as typed and takes a further digit, and
// only ENTER formats 1.52 with three decimals.
TEST_F(CalcTest, TopDigitDuringEntryKeepsTheEntry) {
  press("1.5t3");
  EXPECT_EQ(calc.entry.gInputActive, 1);
  EXPECT_EQ(fe.shownText(), "           1.5");
  press("2");
  EXPECT_EQ(x(), 1.52);
  press("\n");
  EXPECT_EQ(fe.shownText(), "         1.520");
}

TEST_F(CalcTest, EveryDecimalsChoice) {
  for (int d = 1; d <= 9; ++d) {
    press(std::string("t") + static_cast<char>('0' + d));
    EXPECT_EQ(calc.display.wDecPlaces, d);
    EXPECT_EQ(std::string(calc.display.wFormat), "%#14." + std::to_string(d) + "lf");
  }
}

// 2 + 3 leaves 5 in X with the lift on, so typing 4 moves the 5 to Y.
TEST_F(CalcTest, NumberAfterResultPushesIt) {
  press("2\n3+4");
  EXPECT_EQ(x(), 4);
  EXPECT_EQ(y(), 5);
}

TEST_F(CalcTest, OneTapeLinePerTypedNumber) {
  press("12");
  // The start line and one line for 12: the second digit rewrites the line of the first.
  EXPECT_EQ(tape().size(), 2u);
  EXPECT_EQ(lastTapeLine(), "12");
}

TEST_F(CalcTest, PromptTextFollowsTheDesignation) {
  press("m");
  EXPECT_EQ(fe.shownText(), "STO _         ");
  press(".");
  EXPECT_EQ(fe.shownText(), "STO ._        ");
  press(".");  // a second point is ignored
  EXPECT_EQ(fe.shownText(), "STO ._        ");
  EXPECT_EQ(calc.dispatch.gPromptFlag, 1);
  // The point adds ten, so .3 designates register 13, and this digit closes the prompt.
  press("3");
  EXPECT_EQ(calc.dispatch.gPromptFlag, 0);
  EXPECT_EQ(reg(13), 0);
}

// Blanks in front are skipped and an incomplete exponent is left out. Too small a number gives 0,
// as does a text without digits.
TEST(ReadTypedNumber, ReadsAsFarAsANumberGoes) {
  EXPECT_EQ(readTypedNumber("     1.5E+"), 1.5);
  EXPECT_EQ(readTypedNumber("  -0.25"), -0.25);
  EXPECT_EQ(readTypedNumber("1E-999"), 0);
  EXPECT_EQ(readTypedNumber("   "), 0);
}

// Typed numbers are read without strtod on every digit; they must read
// exactly as strtod reads them in the C locale, out-of-range ones too.
TEST(TypedNumberReading, ReadsAsStrtod) {
  // The list holds the edges: no digits at all, a blank inside the text that ends the number,
  // overflow to infinity, a subnormal result and underflow to 0.
  std::vector<std::string> texts = {"0",
                                    "-0",
                                    "1.",
                                    ".5",
                                    "-.5",
                                    "1250.75",
                                    "0.1",
                                    "2.675",
                                    "1e308",
                                    "1e309",
                                    "-1e309",
                                    "1e-320",
                                    "1e-400",
                                    "-",
                                    ".",
                                    "+5",
                                    "1.5  -07",
                                    "9999999999",
                                    "1.23456789012345678"};
  uint64_t bits = 0x243F6A8885A308D3u;
  for (int k = 0; k < 3000; ++k) {
    bits ^= bits << 13;
    bits ^= bits >> 7;
    bits ^= bits << 17;
    // Up to 17 digits with a point somewhere, a sign now and then, and an
    // exponent sometimes.
    std::string t = (bits & 1) ? "-" : "";
    const int digits = 1 + static_cast<int>((bits >> 1) % 17);
    // A position equal to the digit count is never reached in the loop, so such a text has no
    // point.
    const int point = static_cast<int>((bits >> 6) % (digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point) t += '.';
      // With 17 digits the largest shift is 11 + 16 * 3 = 59, still below the 64 bits of the word.
      t += static_cast<char>('0' + (bits >> (11 + d * 3)) % 10);
    }
    // Both top bits are set in about a quarter of the texts. The exponent runs from -350 to 349,
    // past the range of a double at both ends.
    if ((bits >> 62) == 3) t += "e" + std::to_string(static_cast<int>((bits >> 20) % 700) - 350);
    texts.push_back(t);
  }
  for (const std::string& t : texts) {
    const double expected = std::strtod(t.c_str(), nullptr);
    const double got = readTypedNumber(t.c_str());
    // The bytes are compared because == would accept 0 where strtod gives -0.
    EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0)
        << t << " reads " << got << ", not " << expected;
  }
}

}  // namespace
}  // namespace zelk::test
