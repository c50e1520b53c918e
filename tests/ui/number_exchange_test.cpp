// Copy Number and Paste Number.
#include "ui/number_exchange.h"

#include <cmath>

#include "support/calc_fixture.h"

namespace zelk::test {
namespace {

// Feeds sample texts to parsePastedNumber and checks the text copyNumberText gives after typed
// keys. Each PasteCase becomes one run of PastedText, where a NaN value switches the expectation
// from an exact number to a refusal with a reason. The copy test works on the fixture's calculator
// instead.
struct PasteCase {
  const char* text;
  double value;  // NaN: refused
};

class PastedText : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PastedText, ReadsOrRefuses) {
  std::string why;
  const auto v = parsePastedNumber(GetParam().text, why);
  // NaN compares unequal even to itself, so the marker has to be recognised with isnan.
  if (std::isnan(GetParam().value)) {
    EXPECT_FALSE(v.has_value()) << GetParam().text;
    EXPECT_FALSE(why.empty());
  } else {
    ASSERT_TRUE(v.has_value()) << GetParam().text << ": " << why;
    EXPECT_EQ(*v, GetParam().value) << GetParam().text;
  }
}

const double kRefused = std::nan("");

// Separators must stand between full groups of three and be of one kind: "12 345 678" reads,
// "1,234'567" does not. One literal is split after \x89 because a hex escape would swallow the
// zeros behind it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PastedText,
    ::testing::Values(
        PasteCase{"1264.14", 1264.14}, PasteCase{"  -42\n", -42}, PasteCase{"+0.5", 0.5},
        PasteCase{".25", 0.25}, PasteCase{"1.5e3", 1500}, PasteCase{"2E-3", 0.002},
        PasteCase{"1,234,567.89", 1234567.89}, PasteCase{"1'234", 1234},
        PasteCase{"12 345 678", 12345678},
        PasteCase{"1\xe2\x80\x89"
                  "000",
                  1000},
        PasteCase{"999,999", 999999}, PasteCase{"", kRefused}, PasteCase{"   ", kRefused},
        PasteCase{"abc", kRefused}, PasteCase{"12abc", kRefused}, PasteCase{"1,5", kRefused},
        PasteCase{"1,2345", kRefused}, PasteCase{"1234,567", kRefused},
        PasteCase{"1,234'567", kRefused}, PasteCase{",123", kRefused}, PasteCase{"1.2.3", kRefused},
        PasteCase{"1e", kRefused}, PasteCase{"-", kRefused}, PasteCase{"1e999", kRefused},
        PasteCase{"0x10", kRefused}, PasteCase{"inf", kRefused}, PasteCase{"nan", kRefused},
        PasteCase{"1 2", kRefused}, PasteCase{"1.234,5", kRefused}));

using NumberExchangeTest = CalcTest;

TEST_F(NumberExchangeTest, CopyGivesFullPrecision) {
  press("2\n3/");
  EXPECT_EQ(copyNumberText(calc), "0.6666666666666666");
  press("1x300");
  EXPECT_EQ(copyNumberText(calc), "1e+300");
}

}  // namespace
}  // namespace zelk::test
