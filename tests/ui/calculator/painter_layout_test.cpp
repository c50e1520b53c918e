// SPDX-License-Identifier: MIT
// Where the painter puts captions and lines, recorded on a canvas that
// keeps every call: the positions the picture's edge cases name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/calculator.h"
#include "support/null_canvas.h"
#include "support/row_names.h"
#include "ui/calculator/headless_front_end.h"
#include "ui/calculator/painter.h"

namespace zelk::test {
namespace {

struct TextCall {
  int x, y;
  CanvasFont font;
  std::string text;
};

// Measures every character (every byte) as 5 pixels and records text and
// fills.
class RecordingCanvas final : public NullCanvas {
 public:
  void fillRect(const Rect& r, Color c) override { fills.push_back({r, c}); }
  void textOut(int x, int y, CanvasFont f, std::string_view s) override {
    texts.push_back({x, y, f, std::string(s)});
  }
  int textExtent(CanvasFont, std::string_view s) override { return 5 * static_cast<int>(s.size()); }

  const TextCall* find(const std::string& s) const {
    for (const TextCall& t : texts) {
      if (t.text == s) return &t;
    }
    return nullptr;
  }
  // Whether the last fill over (x, y) had colour `c`.
  bool filled(int x, int y, Color c) const {
    bool hit = false;
    for (const auto& [r, col] : fills) {
      if (r.left <= x && x < r.right && r.top <= y && y < r.bottom) hit = col == c;
    }
    return hit;
  }
  std::vector<std::pair<Rect, Color>> fills;
  std::vector<TextCall> texts;
};

constexpr Rect kWholePicture{0, 0, kClientWidth, kClientHeight};

struct CaptionCase {
  const char* name;
  const char* text;
  int x, y;
};

void PrintTo(const CaptionCase& c, std::ostream* os) {
  *os << c.name << ": " << shown(c.text) << " at " << c.x << ", " << c.y;
}

class CaptionPosition : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionPosition, StandsWhereItBelongs) {
  const CaptionCase& k = GetParam();
  Calculator calc;
  RecordingCanvas c;
  DRAWPARTS(c, calc, kWholePicture, false);
  const TextCall* t = c.find(k.text);
  ASSERT_NE(t, nullptr) << k.text;
  EXPECT_EQ(t->x, k.x);
  EXPECT_EQ(t->y, k.y);
}

INSTANTIATE_TEST_SUITE_P(Painter, CaptionPosition,
                         ::testing::Values(
                             // With a bottom caption the centre caption stands 5 pixels higher.
                             CaptionCase{"NOver12x", "n", (182 + 213 - 5) / 2, 14},
                             CaptionCase{"SevenAlone", "7", (220 + 251 - 5) / 2, 155},
                             CaptionCase{"LstxLowOnEnt", "LSTX", (182 + 213 - 20) / 2, 268},
                             // Top captions are centred with their blanks counted.
                             CaptionCase{"AmortAboveN", "  AMORT ", (182 + 1 + 213 - 40) / 2, 5},
                             CaptionCase{"SoydAbovePmt", "  SOYD ", (334 + 1 + 365 - 35) / 2, 5},
                             CaptionCase{"DivisionSign", "\u00F7", (334 + 365 - 10) / 2, 155},
                             CaptionCase{"SquareRoot", "\u221A", (182 + 213 - 15) / 2, 64}),
                         ByRowName());

TEST(PainterLayout, SeparatorOfEnt) {
  Calculator calc;
  RecordingCanvas c;
  DRAWPARTS(c, calc, kWholePicture, false);
  // Two-pixel dark line at y 266 (rows 265 and 266), white at 265 on top.
  EXPECT_TRUE(c.filled(190, 265, kWhite));
  EXPECT_TRUE(c.filled(190, 266, kDarkGrey));
  EXPECT_FALSE(c.filled(190, 267, kDarkGrey));
}

TEST(PainterLayout, KeyMapShowsCharactersOnly) {
  Calculator calc;
  RecordingCanvas c;
  DRAWPARTS(c, calc, kWholePicture, true);
  EXPECT_EQ(c.find("  AMORT "), nullptr);
  EXPECT_EQ(c.find("12x"), nullptr);
  const TextCall* l = c.find("L");
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->y, 47 + 1);  // key 8 has a bottom caption
  const TextCall* enter = c.find("\u21B5");
  ASSERT_NE(enter, nullptr);
  EXPECT_EQ(enter->y, 217 + 1);
  // One character for each of the 39 keys, then the display.
  EXPECT_EQ(c.texts.size(), size_t{40});
}

TEST(PainterLayout, DisplayTextLastFromTheCalculatorAsItIs) {
  HeadlessFrontEnd fe;
  Calculator calc;
  fe.attach(calc);
  calc.regs.gStackRegs[0].gRegister = 12.5;
  const std::string before(calc.display.gLEDStr);
  RecordingCanvas c;
  DRAWPARTS(c, calc, kWholePicture, false);
  // The display rows are blanked and the display drawn last, formatted
  // from X, on this canvas and nowhere else.
  EXPECT_TRUE(c.filled(17, 22, kWhite));
  EXPECT_TRUE(c.filled(161, 31, kWhite));
  ASSERT_FALSE(c.texts.empty());
  EXPECT_EQ(c.texts.back().text, "         12.50");
  EXPECT_EQ(c.texts.back().x, kLEDTextX);
  EXPECT_EQ(c.texts.back().y, kLEDTextY);
  // Painting reads the calculator; the display string and the front end
  // are left as they were.
  EXPECT_EQ(std::string(calc.display.gLEDStr), before);
  EXPECT_EQ(fe.shownText(), "          0.00");
}

}  // namespace
}  // namespace zelk::test
