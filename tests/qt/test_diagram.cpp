// SPDX-License-Identifier: MIT
// The cash-flow diagram window offscreen: arrows found on the image (how
// many, up or down, where on the time line), BEG moving the payments one
// period earlier, the elision mark, the diagram following a store, BEG and
// FIN live, the sentence for screen readers, and the zoom.
#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QtTest>

#include "ui/money/diagram.h"
#include "ui/money/diagram_painter.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/calculator/view_menu.h"
#include "ui/qt/money/diagram_window.h"
#include "ui/qt/window/main_window.h"
#include "window_fixture.h"

namespace {

struct Arrow {
  int x;  // the middle of the shaft, in client pixels
  bool up;
  bool operator==(const Arrow& o) const { return x == o.x && up == o.up; }
};

bool isColour(const QImage& img, int x, int y, zelk::Color c) {
  const QColor p = img.pixelColor(x, y);
  return p.red() == c.r && p.green() == c.g && p.blue() == c.b;
}

// Shafts are three pixels wide and start at the line: look two pixels above
// and below it, in device pixels, and give the middles in client pixels.
QList<Arrow> arrowsOn(const QImage& img, int axisY) {
  const qreal dpr = img.devicePixelRatio();
  QList<Arrow> found;
  for (bool up : {true, false}) {
    const int y = qRound((axisY + (up ? -3 : 4)) * dpr);
    const zelk::Color c = up ? zelk::kDiagramReceived : zelk::kDiagramPaid;
    for (int x = 0; x < img.width(); ++x) {
      if (!isColour(img, x, y, c)) continue;
      int end = x;
      while (end + 1 < img.width() && isColour(img, end + 1, y, c)) ++end;
      found.push_back({qRound((x + end + 1) / 2.0 / dpr - 0.5), up});
      x = end;
    }
  }
  std::sort(found.begin(), found.end(),
            [](const Arrow& a, const Arrow& b) { return a.x != b.x ? a.x < b.x : a.up > b.up; });
  return found;
}

struct Expected {
  double slot;  // place on the line in periods (the elided ones share three)
  bool up;
  int shift;  // two arrows at one time stand 5 pixels either side
};

}  // namespace

Q_DECLARE_METATYPE(Expected)

class DiagramTest : public QObject, WindowFixture {
  Q_OBJECT

  zelk::DiagramWindow* window() {
    return w->findChild<zelk::DiagramWindow*>(QStringLiteral("diagramWindow"));
  }
  zelk::DiagramView& view() { return window()->view(); }
  void openDiagram() {
    QAction* a = action("diagramAction");
    QVERIFY(a != nullptr);
    a->trigger();
    QVERIFY(window() != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window()));
  }
  QList<Arrow> expectedArrows(const QList<Expected>& e, double width) {
    const zelk::DiagramGeometry& g = view().layout();
    QList<Arrow> out;
    for (const Expected& a : e) {
      out.push_back(
          {g.axisLeft + qRound(a.slot * (g.axisRight - g.axisLeft) / width) + a.shift, a.up});
    }
    std::sort(out.begin(), out.end(),
              [](const Arrow& a, const Arrow& b) { return a.x != b.x ? a.x < b.x : a.up > b.up; });
    return out;
  }

 private slots:
  void init() {
    useEmptyFolders();
    openWindow();
  }
  void cleanup() { closeWindow(); }

  void menuItemAtTheEndOfView() {
    QAction* a = action("diagramAction");
    QVERIFY(a != nullptr);
    QCOMPARE(a->text(), QStringLiteral("&Cash-Flow Diagram"));
    QCOMPARE(a->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    QVERIFY(w->viewMenu()->actions().contains(a));
    // Nothing of the diagram exists until it is asked for.
    QVERIFY(window() == nullptr);
    QTest::keyClick(&widget(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(window() != nullptr);
    QTRY_VERIFY(window()->isVisible());
    // Beside the calculator, not over it, where the screen has the room.
    const QRect room = w->screen()->availableGeometry();
    const QRect main = w->frameGeometry();
    const QRect beside = window()->frameGeometry();
    if (room.right() - main.right() > beside.width() + 8 ||
        main.left() - room.left() > beside.width() + 8) {
      QVERIFY(beside.left() > main.right() || beside.right() < main.left());
    }
  }

  void arrowsOnTheImage_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("width");
    QTest::addColumn<QList<Expected>>("expected");
    // PV received now, five payments at the end of periods 1 to 5.
    QTest::newRow("loan END") << "5n1i1000v200hp" << 5.0
                              << QList<Expected>{{0, true, 0},  {1, false, 0}, {2, false, 0},
                                                 {3, false, 0}, {4, false, 0}, {5, false, 0}};
    // BEG: every payment one period earlier; the first stands beside PV.
    QTest::newRow("lease BEG") << "bf5n1i1000v200hp" << 5.0
                               << QList<Expected>{{0, true, -5}, {0, false, 5}, {1, false, 0},
                                                  {2, false, 0}, {3, false, 0}, {4, false, 0}};
    // A positive FV is paid, like a balloon; a negative FV is received.
    QTest::newRow("one period") << "1n10i100v110f" << 1.0
                                << QList<Expected>{{0, true, 0}, {1, false, 0}};
    QTest::newRow("one period FV received")
        << "1n10i100v110hf" << 1.0 << QList<Expected>{{0, true, 0}, {1, true, 0}};
    // Signs typed as savings are read as the keys read them: PV received,
    // the payments paid, and FV with them; the last payment and FV share
    // period 4.
    QTest::newRow("signs turned") << "4n1i100hv50p100f" << 4.0
                                  << QList<Expected>{{0, true, 0},  {1, false, 0},  {2, false, 0},
                                                     {3, false, 0}, {4, false, -5}, {4, false, 5}};
    // 360 payments: 3 at each end, the 354 between share a gap of three
    // periods, so the line is 8 periods wide.
    QTest::newRow("360 elided") << "360n.5i200000v1264.14hp" << 8.0
                                << QList<Expected>{{0, true, 0},  {1, false, 0}, {2, false, 0},
                                                   {3, false, 0}, {6, false, 0}, {7, false, 0},
                                                   {8, false, 0}};
  }
  void arrowsOnTheImage() {
    QFETCH(QString, keys);
    QFETCH(double, width);
    QFETCH(QList<Expected>, expected);
    type(keys.toLatin1().constData());
    openDiagram();
    const QImage& img = view().framebuffer();
    const zelk::DiagramGeometry& g = view().layout();
    // The time line is drawn where the layout says.
    QVERIFY(img.pixelColor(g.axisLeft + 20, g.axisY).lightness() < 60);
    QVERIFY(img.pixelColor(g.axisRight - 20, g.axisY).lightness() < 60);
    QCOMPARE(g.axisRight - g.axisLeft, view().clientSize().width() - 112);
    QCOMPARE(arrowsOn(img, g.axisY), expectedArrows(expected, width));
  }

  void elisionMarkAndBreak() {
    type("360n.5i200000v1264.14hp");
    openDiagram();
    const QImage& img = view().framebuffer();
    const zelk::DiagramGeometry& g = view().layout();
    const zelk::DiagramModel& m = view().model();
    QCOMPARE(m.elidedCount, 354L);
    // The mark stands halfway between payment 3 and payment 358: the line
    // is cut there and crossed by strokes above and below it.
    const int third = g.axisLeft + qRound(3.0 * (g.axisRight - g.axisLeft) / 8);
    const int next = g.axisLeft + qRound(6.0 * (g.axisRight - g.axisLeft) / 8);
    QVERIFY(qAbs(g.elisionX - (third + next) / 2) <= 1);
    QCOMPARE(img.pixelColor(g.elisionX, g.axisY), QColor(Qt::white));
    int strokes = 0;
    for (int x = g.elisionX - 8; x <= g.elisionX + 8; ++x) {
      for (int y : {g.axisY - 5, g.axisY + 5}) {
        if (img.pixelColor(x, y) == QColor(Qt::black)) ++strokes;
      }
    }
    QVERIFY2(strokes >= 4, qPrintable(QString::number(strokes)));
    // 200,000 against 1,264.14: PV is drawn broken, its shaft cut once.
    QVERIFY(m.arrows.front().broken);
    const int x = g.arrowX.front();
    int cuts = 0;
    bool inShaft = true;
    for (int y = g.axisY - 1; y > g.arrowTip.front() + 8; --y) {
      const bool green = isColour(img, x, y, zelk::kDiagramReceived);
      if (inShaft && !green) ++cuts;
      inShaft = green;
    }
    QCOMPARE(cuts, 1);
  }

  void followsTheRegistersLive() {
    type("5n1i1000v200hp");
    openDiagram();
    auto arrows = [this] { return arrowsOn(view().framebuffer(), view().layout().axisY); };
    const QList<Arrow> end = arrows();
    QCOMPARE(end.size(), 6);
    // BEG: the payments move one period to the left.
    type("bf");
    QTRY_VERIFY(view().model().begin);
    const QList<Arrow> beg = arrows();
    QCOMPARE(beg.size(), 6);
    const zelk::DiagramGeometry& g = view().layout();
    const int period = (g.axisRight - g.axisLeft) / 5;
    QVERIFY(qAbs(end.last().x - beg.last().x - period) <= 1);
    // A store of n: eight payments.
    type("8n");
    QTRY_COMPARE(arrows().size(), 9);
    // CLR FIN: no cash flow yet, said in the picture and to screen readers.
    type("bw");
    QTRY_VERIFY(!view().model().valid);
    QVERIFY(arrows().isEmpty());
    QVERIFY(view().accessibleDescription().startsWith(QStringLiteral("No cash flow yet: n is")));
    const QImage& img = view().framebuffer();
    int dark = 0;
    const int midY = view().clientSize().height() / 2;
    for (int y = midY - 8; y < midY + 8; ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixelColor(x, y).lightness() < 100) ++dark;
    QVERIFY(dark > 100);
    // n not whole is not a cash flow either.
    type("2.5n1000v");
    QTRY_VERIFY(view().accessibleDescription().contains(QStringLiteral("No cash flow yet")));
    type("3n");
    QTRY_VERIFY(view().model().valid);
  }

  void oneSentenceForScreenReaders() {
    type("30bn6.5bi200000v1264.14hp");
    openDiagram();
    const QString sentence = QStringLiteral(
        "Receive 200,000.00 now; pay 1,264.14 at the end of each of 360 periods at 0.54 % per "
        "period; 0.00 at the end");
    QCOMPARE(view().accessibleDescription(), sentence);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&view());
    QVERIFY(a != nullptr);
    QCOMPARE(a->text(QAccessible::Description), sentence);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Cash-flow diagram"));
    QCOMPARE(view().accessibleDescription().toStdString(),
             zelk::describeDiagram(zelk::diagramFromRegisters(engine())));
  }

  void sharpAtTheWindowsZoom() {
    type("5n1i1000v200hp");
    openDiagram();
    const QSize client = view().clientSize();
    const QList<Arrow> before = arrowsOn(view().framebuffer(), view().layout().axisY);
    int step = 0;
    for (int p : {200, 175, 150, 125}) {
      if (w->view().setZoomPercent(p)) {
        step = p;
        break;
      }
    }
    QVERIFY(step > 100);
    QTRY_COMPARE(view().zoom(), step / 100.0);
    // Drawn at the zoom's resolution, the same picture in its own pixels.
    QCOMPARE(view().framebuffer().devicePixelRatio(), view().devicePixelRatioF() * step / 100.0);
    QTRY_COMPARE(view().clientSize(), client);
    QCOMPARE(arrowsOn(view().framebuffer(), view().layout().axisY), before);
  }
  // The points are smooth: their slanted edges blend into the white, where
  // whole-pixel steps would leave only the arrow's colour and white.
  void smoothArrowheads() {
    type("5n1i1000v200hp");
    openDiagram();
    const QImage& img = view().framebuffer();
    const qreal dpr = img.devicePixelRatio();
    const zelk::DiagramGeometry& g = view().layout();
    QCOMPARE(g.arrowX.size(), view().model().arrows.size());
    for (size_t k = 0; k < g.arrowX.size(); ++k) {
      const bool up = g.arrowTip[k] < g.axisY;
      const zelk::Color c = up ? zelk::kDiagramReceived : zelk::kDiagramPaid;
      int full = 0, blended = 0;
      for (int dy = 0; dy < 7; ++dy) {
        const int y = qRound((up ? g.arrowTip[k] + dy : g.arrowTip[k] - dy) * dpr);
        for (int x = qRound((g.arrowX[k] - 6) * dpr); x <= qRound((g.arrowX[k] + 7) * dpr); ++x) {
          const QColor p = img.pixelColor(x, y);
          if (isColour(img, x, y, c)) {
            ++full;
          } else if (p != QColor(Qt::white) && p.red() >= c.r && p.green() >= c.g &&
                     p.blue() >= c.b) {
            ++blended;
          }
        }
      }
      QVERIFY2(full >= 15, qPrintable(QString::number(full)));
      QVERIFY2(blended >= 6,
               qPrintable(QStringLiteral("arrow %1: %2 blended pixels").arg(k).arg(blended)));
    }
  }
};

QTEST_MAIN(DiagramTest)
#include "test_diagram.moc"
