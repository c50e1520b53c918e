// SPDX-License-Identifier: MIT
// The registers as rows: they follow the keys, show the display's format,
// and say why a mean or deviation cannot be had, without changing anything.
#include "ui/sheets/register_rows.h"

#include "support/calc_fixture.h"

namespace zelk::test {
namespace {

using RegisterRowsTest = CalcTest;

const RegisterRow& rowNamed(const std::vector<RegisterRow>& rows, const std::string& name) {
  for (const RegisterRow& r : rows)
    if (r.name == name) return r;
  ADD_FAILURE() << "no row " << name;
  static const RegisterRow none{};
  return none;
}

TEST_F(RegisterRowsTest, FollowsTheKeysAndMatchesTheEngine) {
  press("1\n2\n3\n4 5+ 7m3 bf 30bn 6.5bi 200000v p t4");
  const std::vector<RegisterRow> rows = registerRows(calc);
  ASSERT_EQ(rows.size(), 5u + 5u + 20u + 4u);
  const std::pair<const char*, double> expected[] = {
      {"X", x()},          {"Y", y()},          {"Z", z()},
      {"T", t()},          {"LAST X", lastx()}, {"n", fin(Reg_N)},
      {"i", fin(Reg_I)},   {"PV", fin(Reg_PV)}, {"PMT", fin(Reg_PMT)},
      {"FV", fin(Reg_FV)}, {"R3", reg(3)},      {"R0", reg(0)}};
  for (const auto& [name, value] : expected) {
    const RegisterRow& r = rowNamed(rows, name);
    EXPECT_TRUE(r.hasValue) << name;
    EXPECT_EQ(r.value, value) << name;
  }
  EXPECT_EQ(rowNamed(rows, "R3").value, 7);
  // In BEG each payment is a month earlier than the END one of 1264.136.
  EXPECT_NEAR(rowNamed(rows, "PMT").value, 1264.1360469859305 / (1 + 0.065 / 12), 1e-9);
  EXPECT_EQ(rowNamed(rows, "PMT").shown, "1257.3255") << "the display's four decimals";
  EXPECT_EQ(std::stod(rowNamed(rows, "PMT").full), rowNamed(rows, "PMT").value)
      << "the full text reads back to the same double";
  EXPECT_EQ(rowNamed(rows, "PMT").alias, "BEG");
  EXPECT_EQ(rowNamed(rows, "R3").alias, "\u03A3x\u00B2");
  EXPECT_EQ(spokenRow(rowNamed(rows, "n")), "n: 360.0000");
}

TEST_F(RegisterRowsTest, StatisticsOrWhyNot) {
  std::vector<RegisterRow> rows = registerRows(calc);
  EXPECT_FALSE(rowNamed(rows, "Mean x").hasValue);
  EXPECT_EQ(rowNamed(rows, "Mean x").shown, "no data points to average");
  press("2\n4e 4\n6e");  // pairs (x=4, y=2) and (x=6, y=4)
  const Snapshot before(calc, fe);
  rows = registerRows(calc);
  EXPECT_EQ(rowNamed(rows, "Mean x").value, 5);
  EXPECT_EQ(rowNamed(rows, "Mean y").value, 3);
  EXPECT_NEAR(rowNamed(rows, "Deviation x").value, 1.4142135623730951, 1e-15);
  EXPECT_TRUE(Snapshot(calc, fe) == before) << "reading the rows changes nothing";
  EXPECT_FALSE(errorShown());
  press("s bs e");  // clear the sums, one pair: a deviation needs two
  rows = registerRows(calc);
  EXPECT_EQ(rowNamed(rows, "Deviation y").shown, "a deviation needs two or more data points");
}

}  // namespace
}  // namespace zelk::test
