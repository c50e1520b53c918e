// SPDX-License-Identifier: MIT
// The cash-flow diagram as drawn through a canvas that records its calls:
// every arrow has its point, and the first and last periods are numbered
// whatever n is.
#include "ui/money/diagram_painter.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/calc_fixture.h"
#include "support/null_canvas.h"
#include "support/row_names.h"

namespace zelk::test {
namespace {

struct Triangle {
  PointF a, b, c;
};

// Measures every byte as 8 pixels, wider than the window's LED font, and
// records texts and triangles.
class DiagramCanvas final : public NullCanvas {
 public:
  void fillTriangle(PointF a, PointF b, PointF c, Color) override {
    triangles.push_back({a, b, c});
  }
  void textOut(int x, int y, CanvasFont, std::string_view s) override {
    texts.push_back({std::string(s), {x, y, x + textExtent(CanvasFont::LED, s), y + 13}});
  }
  int textExtent(CanvasFont, std::string_view s) override { return 8 * static_cast<int>(s.size()); }

  const Rect* find(const std::string& s) const {
    for (const auto& [text, at] : texts)
      if (text == s) return &at;
    return nullptr;
  }
  std::vector<std::pair<std::string, Rect>> texts;
  std::vector<Triangle> triangles;
};

bool overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

struct DiagramCase {
  const char* name;
  double n, pv, pmt, fv;
  bool begin;
  int width;
};

void PrintTo(const DiagramCase& c, std::ostream* os) {
  *os << c.name << ": n " << shown(c.n) << ", PV " << shown(c.pv) << ", PMT " << shown(c.pmt)
      << ", FV " << shown(c.fv) << (c.begin ? ", BEG" : ", END") << ", " << c.width
      << " pixels wide";
}

class DiagramPainter : public CalcTest, public ::testing::WithParamInterface<DiagramCase> {};

TEST_P(DiagramPainter, BothEndsNumberedAndNoTextOverAnother) {
  const DiagramCase& k = GetParam();
  if (k.begin) press("bf");
  FIN(calc, Reg_N) = k.n;
  FIN(calc, Reg_I) = 0.5;
  FIN(calc, Reg_PV) = k.pv;
  FIN(calc, Reg_PMT) = k.pmt;
  FIN(calc, Reg_FV) = k.fv;
  const DiagramModel m = diagramFromRegisters(calc);
  ASSERT_TRUE(m.valid);
  DiagramCanvas c;
  const Rect area{0, 0, k.width, 400};
  const DiagramGeometry g = drawDiagram(c, m, area);
  const std::string last = commaNumbers().whole(static_cast<long long>(k.n));
  for (const std::string& label : {std::string("0"), last}) {
    const Rect* at = c.find(label);
    ASSERT_NE(at, nullptr) << "period " << label << " of n = " << k.n;
  }
  // No text covers another (the lines above the diagram, the rate, the
  // amounts, the period numbers, the count of the payments left out) or an
  // arrow, and every text stands whole inside the area.
  for (size_t a = 0; a < c.texts.size(); ++a) {
    const auto& [text, at] = c.texts[a];
    EXPECT_GE(at.left, area.left) << text;
    EXPECT_LE(at.right, area.right) << text;
    for (size_t b = a + 1; b < c.texts.size(); ++b)
      EXPECT_FALSE(overlap(at, c.texts[b].second)) << text << " over " << c.texts[b].first;
    for (size_t k = 0; k < g.arrowX.size(); ++k) {
      // The point is 9 pixels wide; the strokes across a broken shaft 14.
      const int half = m.arrows[k].broken ? 7 : 4;
      const Rect arrow{g.arrowX[k] - half, std::min(g.arrowTip[k], g.axisY), g.arrowX[k] + half + 1,
                       std::max(g.arrowTip[k], g.axisY) + 1};
      EXPECT_FALSE(overlap(at, arrow)) << text << " over arrow " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Painter, DiagramPainter,
    ::testing::Values(
        DiagramCase{"OnePeriod", 1, 1000, 0, -1005, false, 600},
        DiagramCase{"TwelvePayments", 12, 1000, -86, 0, false, 600},
        DiagramCase{"MonthlyLoanWide", 360, 200000, -1264.14, 0, false, 1080},
        DiagramCase{"MonthlyLoanBegWithBalloon", 360, 200000, -1264.14, -5000, true, 600},
        DiagramCase{"FiveDigitPeriodsSaving", 99999, 0, -10, 1e6, false, 600},
        DiagramCase{"MillionPeriodsWide", 1000000, 200000, -1100, 0, false, 1080},
        DiagramCase{"MillionPeriodsNarrow", 1000000, 200000, -1100, 0, false, 360},
        DiagramCase{"MillionPeriodsBegWithBalloon", 1000000, 200000, -1100, -300, true, 400},
        DiagramCase{"MillionPeriodsSaving", 1000000, 0, -1, 5e6, false, 600},
        // Every sign typed turned: three lines of caption to wrap.
        DiagramCase{"SignsTurnedNarrow", 360, -200000, 1264.14, 5000, true, 360},
        DiagramCase{"SignsTurnedMillionNarrow", 1000000, -200000, 1100, 300, true, 360}),
    ByRowName());

TEST_F(CalcTest, EveryArrowHasAPointNineWideAtItsTip) {
  FIN(calc, Reg_N) = 5;
  FIN(calc, Reg_I) = 1;
  FIN(calc, Reg_PV) = -1000;
  FIN(calc, Reg_PMT) = 150;
  FIN(calc, Reg_FV) = 300;
  const DiagramModel m = diagramFromRegisters(calc);
  DiagramCanvas c;
  const DiagramGeometry g = drawDiagram(c, m, {0, 0, 800, 400});
  ASSERT_EQ(c.triangles.size(), m.arrows.size());
  for (size_t k = 0; k < m.arrows.size(); ++k) {
    const Triangle& t = c.triangles[k];
    const bool up = m.arrows[k].amount > 0;
    EXPECT_DOUBLE_EQ(t.a.x, g.arrowX[k] + 0.5);
    EXPECT_DOUBLE_EQ(t.a.y, up ? g.arrowTip[k] : g.arrowTip[k] + 1);
    EXPECT_DOUBLE_EQ(t.c.x - t.b.x, 9);
    EXPECT_EQ(t.b.y, t.c.y);
    // The base lies towards the line, the point away from it.
    EXPECT_EQ(up, t.b.y > t.a.y);
  }
}

// A canvas that cannot blend: the triangle is the pixels whose centres lie
// inside it, row by row.
class FillCanvas final : public NullCanvas {
 public:
  void fillRect(const Rect& r, Color) override { rows.push_back(r); }
  std::vector<Rect> rows;
};

TEST(CanvasTriangle, PixelsWhoseCentresLieInside) {
  FillCanvas c;
  c.fillTriangle({4.5, 0}, {0, 7}, {9, 7}, Color{0, 0, 0});
  ASSERT_EQ(c.rows.size(), 7u);
  int width = 0;
  for (size_t y = 0; y < c.rows.size(); ++y) {
    const Rect& r = c.rows[y];
    EXPECT_EQ(r.top, static_cast<int>(y));
    EXPECT_EQ(r.height(), 1);
    EXPECT_EQ(r.left + r.right - 1, 8) << "row " << y << " centred on pixel 4";
    EXPECT_GE(r.width(), width);
    width = r.width();
  }
  EXPECT_EQ(c.rows.front().width(), 1);
  EXPECT_EQ(c.rows.back().width(), 9);
  // Pointing down, and a sliver too thin to reach any pixel centre.
  FillCanvas down;
  down.fillTriangle({4.5, 7}, {0, 0}, {9, 0}, Color{0, 0, 0});
  ASSERT_EQ(down.rows.size(), 7u);
  EXPECT_EQ(down.rows.front().width(), 9);
  EXPECT_EQ(down.rows.back().width(), 1);
  FillCanvas thin;
  thin.fillTriangle({0.6, 0}, {0.9, 0}, {0.7, 5}, Color{0, 0, 0});
  EXPECT_TRUE(thin.rows.empty());
}

}  // namespace
}  // namespace zelk::test
