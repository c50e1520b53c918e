// SPDX-License-Identifier: MIT
// Formatting X for the display: fixed, scientific and general forms, their
// borders, wide fixed-point texts and values that are not numbers.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/c_locale.h"
#include "engine/display.h"
#include "support/calc_fixture.h"
#include "support/comma_locale.h"
#include "support/row_names.h"

namespace zelk::test {
namespace {

// Checks the display text along three routes: formatDisplayString on a value placed in X, whole
// key sequences pressed through the fixture, and formatFixed called directly. The table rows
// choose the decimals by keys first and overwrite X afterwards, so their values bypass number
// entry. The locale test plays one key script twice, on a new calculator each time, and compares
// the two records. The last test holds formatFixed against snprintf over listed and generated
// values.
struct FormatCase {
  double x;
  int decimals;
  const char* text;  // the whole display string
};

void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << shown(c.x) << " at " << c.decimals << " decimals shows " << shown(c.text);
}

class DisplayFormat : public CalcTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(DisplayFormat, FormatsX) {
  const FormatCase& c = GetParam();
  // The count becomes a single key, so a row can ask for 1 to 9 decimals: 10 would turn into ':',
  // and t0 leaves the setting as it was.
  press(std::string("t") + static_cast<char>('0' + c.decimals));
  // Set directly so that NaN, or 999999999.9999999 with more digits than an entry holds, reaches
  // the formatter as given. The call below then has to rebuild the text by hand.
  X(calc) = c.x;
  formatDisplayString(calc);
  EXPECT_EQ(std::string(calc.display.gLEDStr), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayFormat,
    ::testing::Values(
        FormatCase{0, 2, "          0.00"}, FormatCase{7.5, 2, "          7.50"},
        FormatCase{-1, 2, "         -1.00"}, FormatCase{0.5, 2, "           0.5"},
        FormatCase{2e-5, 2, "         2E-05"}, FormatCase{1e9, 2, "  1.000000E+09"},
        FormatCase{-1e9, 2, " -1.000000E+09"}, FormatCase{999999999.0, 2, "  999999999.00"},
        FormatCase{-0.25, 2, "         -0.25"}, FormatCase{-0.25, 9, "         -0.25"},
        FormatCase{1, 2, "          1.00"}, FormatCase{1e-300, 2, "        1E-300"},
        FormatCase{-999999999.5, 9, "-999999999.500000000"},
        FormatCase{999999999.9999999, 3, "1000000000.000"},
        FormatCase{std::numeric_limits<double>::max(), 2, " 1.797693E+308"},
        FormatCase{HUGE_VAL, 2, "           INF"}, FormatCase{-HUGE_VAL, 2, "          -INF"},
        FormatCase{std::numeric_limits<double>::quiet_NaN(), 2, "           NAN"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) {
      // The decimals belong in the name because test names must be unique and -0.25 occurs twice.
      return numberName(info.param.x) + "_" + std::to_string(info.param.decimals) + "Decimals";
    });

// The tape starts with this one line, so tests that count tape lines find 2 after one typed
// number.
TEST_F(CalcTest, StartDisplayIsTenBlanksAndZero) {
  EXPECT_EQ(display(), "          0.00");
  EXPECT_EQ(tape(), std::vector<std::string>{"          0.00"});
}

// The first 9 belongs to t and picks nine decimals; the rest types 999999999.5. Negated, its text
// has 20 characters, of which the display shows 14.
TEST_F(CalcTest, WideTextShowsFirstFourteenAndTapesWhole) {
  press("t9999999999.5h\n");
  EXPECT_EQ(fe.shownText(), "-999999999.500");
  // Multiplying by 1 keeps the value but makes it a result, so the tape gets the formatted text
  // with all nine decimals.
  press("1*");
  EXPECT_EQ(lastTapeLine(), "-999999999.500000000");
}

TEST_F(CalcTest, EveryErrorShowsTheSameText) {
  for (const char* keys : {"1\n0/", "0\n1r", "0\n1L"}) {
    pressKeys(calc, keys);
    EXPECT_EQ(display(), " ERROR ") << keys;
    EXPECT_EQ(calc.display.lastErrorNumber, 1) << keys;
    pressKeys(calc, "bh");
  }
}

TEST_F(CalcTest, ErrorSurvivesARepaintUntilTheNextKey) {
  press("1\n0/");
  EXPECT_EQ(display(), " ERROR ");
  // The repeat is the point: an error that was dropped once shown would pass the line before and
  // fail here.
  EXPECT_EQ(display(), " ERROR ");
  press("5");
  EXPECT_EQ(display(), "             5");
  EXPECT_EQ(y(), 0) << "the 0 that was not divided by is pushed";
}

// The display, the tape and typed numbers keep the calculator's point
// whatever decimal sign the program's locale writes: the same keys give
// the same texts under C and under German.
struct Seen {
  std::vector<std::string> displays;
  std::vector<std::string> tape;
  double x = 0;
};

// The front end and the calculator are built here, after the caller has set the locale, so nothing
// carries over from one run to the other.
Seen runUnderCurrentLocale() {
  HeadlessFrontEnd fe;
  Calculator calc;
  fe.attach(calc);
  Seen seen;
  // The record has one text per string: index 0 is 1.5 + 2.25 = 3.75, index 3 is 1E9 after ENTER.
  // The last string leaves 7.125 / 1.5 = 4.75 in X, exact in binary, so it can be compared with
  // ==.
  for (const char* keys : {"1.5\n2.25+", "t4", "1x9", "\n", "c", "t2 7.125\n1.5/"}) {
    pressKeys(calc, keys);
    seen.displays.push_back(displayText(calc));
  }
  seen.tape = fe.tapeLines();
  seen.x = X(calc);
  return seen;
}

TEST(DisplayUnderCommaLocale, KeepsThePoint) {
  useCLocale();
  const Seen c = runUnderCurrentLocale();
  // Without a comma locale the second run would only repeat the first and prove nothing, so the
  // test stops here.
  ASSERT_FALSE(useCommaLocale().empty()) << "no comma-decimal locale could be made";
  const Seen german = runUnderCurrentLocale();
  // The locale belongs to the whole process, so it goes back before the checks and before later
  // tests.
  useCLocale();
  EXPECT_EQ(german.displays, c.displays);
  EXPECT_EQ(german.tape, c.tape);
  // A reader that followed the German locale would stop at the point and take 7.125 and 1.5 as 7
  // and 1, giving 7.
  EXPECT_EQ(german.x, 4.75);
  EXPECT_EQ(c.displays[0], "          3.75");
  EXPECT_EQ(c.displays[3], "  1.000000E+09");
  for (const std::string& line : german.tape) EXPECT_EQ(line.find(','), std::string::npos) << line;
}

// The display's fixed notation is written without printf; it must write
// exactly what printf writes, ties, widths, truncation and return value
// included.
TEST(FixedNotation, WritesWhatPrintfWrites) {
  std::vector<double> values = {0.0,
                                -0.0,
                                1.0,
                                -1.0,
                                0.125,
                                0.375,
                                2.675,
                                1.005,
                                999999999.995,
                                -999999999.5,
                                1e15,
                                -1e22,
                                1e300,
                                5e-324,
                                0.5,
                                1.5,
                                2.5,
                                123456789.123456789,
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
  // A fixed start gives the same values on every run. It must not be 0, since these shifts and
  // XORs would then yield 0 for ever.
  uint64_t bits = 0x9E3779B97F4A7C15u;
  for (int k = 0; k < 2000; ++k) {
    bits ^= bits << 13;
    bits ^= bits >> 7;
    bits ^= bits << 17;
    // Mostly money-sized values with their cents, now and then any double.
    const double money =
        static_cast<double>(static_cast<int64_t>(bits % 200000000001u) - 100000000000) / 100.0;
    // The same 64 bits read as a double can also be infinite or NaN; such a pattern is replaced by
    // the money value.
    double any;
    std::memcpy(&any, &bits, sizeof any);
    values.push_back(k % 8 == 0 && std::isfinite(any) ? any : money);
    // A hair either side of the cents, and exact binary ties such as
    // 0.125 or 40.5625, where rounding to nearest-even decides.
    values.push_back(std::nextafter(money, 1e300));
    values.push_back(std::nextafter(money, -1e300));
    // The divisor runs from 2 to 4096. For example 649 / 16 = 40.5625 is an exact tie at 3
    // decimals and rounds to the even 40.562.
    values.push_back(static_cast<double>(static_cast<int64_t>(bits % 2000001u) - 1000000) /
                     static_cast<double>(uint64_t{1} << (1 + bits % 12)));
  }
  for (const double x : values) {
    for (int decimals = 1; decimals <= 9; ++decimals) {
      // 21 bytes hold 20 characters and the terminator. With 8 bytes the text is cut to 7
      // characters, yet the return value must still be the full length.
      for (const size_t size : {size_t{21}, size_t{8}}) {
        char expected[21];
        char got[21];
        // snprintf writes the decimal sign of the current locale, so this comparison needs a
        // locale with a point.
        const int wanted = std::snprintf(expected, size, "%#14.*lf", decimals, x);
        const int written = formatFixed(got, size, 14, decimals, x);
        ASSERT_EQ(written, wanted) << shown(x) << " at " << decimals;
        ASSERT_STREQ(got, expected) << shown(x) << " at " << decimals << ", " << size << " bytes";
      }
    }
  }
}

}  // namespace
}  // namespace zelk::test
