// Where the painter puts captions and lines, recorded on a canvas that
// keeps every call: the positions the picture's edge cases name.
#include <QtTest>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "ui/headless_front_end.h"
#include "ui/painter.h"

namespace {

struct TextCall {
  int x, y;
  zelk::CanvasFont font;
  std::string text;
};

// Measures every character as 5 pixels and records text and fills.
class RecordingCanvas final : public zelk::Canvas {
 public:
  void fillRect(const zelk::Rect& r, zelk::Color c) override { fills.push_back({r, c}); }
  void textOut(int x, int y, zelk::CanvasFont f, std::string_view s) override {
    texts.push_back({x, y, f, std::string(s)});
  }
  int textExtent(zelk::CanvasFont, std::string_view s) override {
    return 5 * static_cast<int>(s.size());
  }
  void copyRect(int, int, int, int, int, int) override {}
  std::unique_ptr<Canvas> createCompatible(int, int) override {
    return std::make_unique<RecordingCanvas>();
  }
  void copyFrom(Canvas&, int, int, int, int, int, int) override {}
  void setClip(const zelk::Rect&) override {}
  void clearClip() override {}

  const TextCall* find(const std::string& s) const {
    for (const TextCall& t : texts) {
      if (t.text == s) return &t;
    }
    return nullptr;
  }
  bool filled(int x, int y, zelk::Color c) const {
    bool hit = false;
    for (const auto& [r, col] : fills) {
      if (r.left <= x && x < r.right && r.top <= y && y < r.bottom) hit = col == c;
    }
    return hit;
  }
  std::vector<std::pair<zelk::Rect, zelk::Color>> fills;
  std::vector<TextCall> texts;
};

}  // namespace

class PainterLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void captionPositions_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // With a bottom caption the centre caption stands 5 pixels higher.
    QTest::newRow("n over 12x") << "n" << (182 + 213 - 5) / 2 << 14;
    QTest::newRow("7 alone") << "7" << (220 + 251 - 5) / 2 << 155;
    QTest::newRow("LSTX low on Ent") << "LSTX" << (182 + 213 - 20) / 2 << 268;
    // Top captions are centred with their blanks counted.
    QTest::newRow("AMORT above n") << "  AMORT " << (182 + 1 + 213 - 40) / 2 << 5;
    QTest::newRow("SOYD above PMT") << "  SOYD " << (334 + 1 + 365 - 35) / 2 << 5;
    QTest::newRow("division sign") << "\u00F7" << (334 + 365 - 10) / 2 << 155;
    QTest::newRow("square root") << "\u221A" << (182 + 213 - 15) / 2 << 64;
  }
  void captionPositions() {
    QFETCH(QString, text);
    QFETCH(int, x);
    QFETCH(int, y);
    zelk::Calculator calc;
    RecordingCanvas c;
    zelk::DRAWPARTS(c, calc, {0, 0, 373, 286}, false);
    const TextCall* t = c.find(text.toStdString());
    QVERIFY2(t != nullptr, qPrintable(text));
    QCOMPARE(t->x, x);
    QCOMPARE(t->y, y);
  }

  void separatorOfEnt() {
    zelk::Calculator calc;
    RecordingCanvas c;
    zelk::DRAWPARTS(c, calc, {0, 0, 373, 286}, false);
    // Two-pixel dark line at y 266 (rows 265 and 266), white at 265 on top.
    QVERIFY(c.filled(190, 265, zelk::kWhite));
    QVERIFY(c.filled(190, 266, zelk::kDarkGrey));
    QVERIFY(!c.filled(190, 267, zelk::kDarkGrey));
  }

  void keyMapShowsCharactersOnly() {
    zelk::Calculator calc;
    RecordingCanvas c;
    zelk::DRAWPARTS(c, calc, {0, 0, 373, 286}, true);
    QVERIFY(c.find("  AMORT ") == nullptr);
    QVERIFY(c.find("12x") == nullptr);
    const TextCall* l = c.find("L");
    QVERIFY(l != nullptr);
    QCOMPARE(l->y, 47 + 1);  // key 8 has a bottom caption
    const TextCall* enter = c.find("\u21B5");
    QVERIFY(enter != nullptr);
    QCOMPARE(enter->y, 217 + 1);
    QCOMPARE(c.texts.size(), size_t{39});
  }

  void displayTextLast() {
    zelk::HeadlessFrontEnd fe;
    zelk::Calculator calc;
    fe.attach(calc);
    RecordingCanvas c;
    zelk::DRAWPARTS(c, calc, {0, 0, 373, 286}, false);
    // The display rows are blanked and the display redrawn from X.
    QVERIFY(c.filled(17, 22, zelk::kWhite));
    QVERIFY(c.filled(161, 31, zelk::kWhite));
    QCOMPARE(QString::fromStdString(fe.shownText()), QStringLiteral("          0.00"));
  }
};

QTEST_APPLESS_MAIN(PainterLayoutTest)
#include "test_painter_layout.moc"
