// SPDX-License-Identifier: MIT
// The money windows' painters and models write every number through the
// NumberFormat the window hands them: with one that writes numbers the
// German way, no number comes out with a decimal point or a comma between
// thousands.
#include <algorithm>
#include <string>
#include <vector>

#include "finance/amortization_schedule.h"
#include "support/calc_fixture.h"
#include "support/null_canvas.h"
#include "ui/money/diagram.h"
#include "ui/money/diagram_painter.h"
#include "ui/money/number_format.h"
#include "ui/money/schedule_chart_painter.h"

namespace zelk::test {
namespace {

class TextCanvas final : public NullCanvas {
 public:
  void textOut(int, int, CanvasFont, std::string_view s) override { texts.emplace_back(s); }
  int textExtent(CanvasFont, std::string_view s) override { return 7 * static_cast<int>(s.size()); }
  bool wrote(const std::string& s) const {
    return std::find(texts.begin(), texts.end(), s) != texts.end();
  }
  std::vector<std::string> texts;
};

// "1,234.5" -> "1.234,5", as a German desktop writes it.
NumberFormat germanNumbers() {
  auto swap = [](std::string s) {
    for (char& ch : s) ch = ch == ',' ? '.' : ch == '.' ? ',' : ch;
    return s;
  };
  const NumberFormat comma = commaNumbers();
  NumberFormat f;
  f.fixed = [comma, swap](double v, int d) { return swap(comma.fixed(v, d)); };
  f.whole = [comma, swap](long long n) { return swap(comma.whole(n)); };
  return f;
}

TEST_F(CalcTest, DiagramWritesItsNumbersTheUsersWay) {
  press("1000000n.5i200000v1100hp");
  const DiagramModel m = diagramFromRegisters(calc, std::nullopt, germanNumbers());
  EXPECT_EQ(m.arrows.front().label, "200.000,00");
  EXPECT_EQ(m.arrows[1].label, "1.100,00");
  EXPECT_EQ(m.rateLabel, "0,50 % per period");
  EXPECT_EQ(describeDiagram(m),
            "Receive 200.000,00 now; pay 1.100,00 at the end of each of 1.000.000 periods at "
            "0,50 % per period; 0,00 at the end");
  TextCanvas c;
  drawDiagram(c, m, {0, 0, 1080, 400}, germanNumbers());
  EXPECT_TRUE(c.wrote("1.000.000"));
  EXPECT_TRUE(c.wrote("999.994 payments"));
}

TEST_F(CalcTest, ScheduleChartWritesItsNumbersTheUsersWay) {
  press("360n.5i200000vp12tn");
  std::string why;
  const auto s = AmortizationSchedule::fromRegisters(calc, why);
  ASSERT_TRUE(s) << why;
  TextCanvas c;
  drawScheduleChart(c, &*s, 600, 200, germanNumbers());
  EXPECT_TRUE(c.wrote("361"));
  EXPECT_TRUE(c.wrote("0"));
  // The top of the scale: the cumulative interest, 231,677 and some.
  EXPECT_TRUE(std::any_of(c.texts.begin(), c.texts.end(),
                          [](const std::string& t) { return t.rfind("231.", 0) == 0; }));
  for (const std::string& t : c.texts) EXPECT_EQ(t.find(','), std::string::npos) << t;
}

}  // namespace
}  // namespace zelk::test
