// SPDX-License-Identifier: MIT
// The cash-flow diagram's reading offscreen: the caption saying which way
// the money is drawn, the choice of reading turning the arrows and kept
// while the registers change, and the window's place and size on the
// screen at every zoom.
#include <QAction>
#include <QComboBox>
#include <QtTest>

#include "engine/calculator.h"
#include "ui/money/diagram.h"
#include "ui/money/diagram_painter.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/calculator/view_menu.h"
#include "ui/qt/money/diagram_window.h"
#include "ui/qt/window/main_window.h"
#include "window_fixture.h"

using zelk::DiagramReading;

class DiagramReadingTest : public QObject, WindowFixture {
  Q_OBJECT

  zelk::DiagramWindow* window() {
    return w->findChild<zelk::DiagramWindow*>(QStringLiteral("diagramWindow"));
  }
  zelk::DiagramView& view() { return window()->view(); }
  void openDiagram() {
    action("diagramAction")->trigger();
    QVERIFY(window() != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window()));
  }
  // Up (received) or down (paid) for each arrow, read off the image.
  QList<bool> upOnImage() {
    const QImage& img = view().framebuffer();
    const zelk::DiagramGeometry& g = view().layout();
    const qreal dpr = img.devicePixelRatio();
    QList<bool> up;
    for (int x : g.arrowX) {
      const QColor above = img.pixelColor(qRound(x * dpr), qRound((g.axisY - 3) * dpr));
      const zelk::Color r = zelk::kDiagramReceived;
      up << (above == QColor(r.r, r.g, r.b));
    }
    return up;
  }
  // The caption's row of the picture, as a copy.
  QImage captionRow() {
    const qreal dpr = view().framebuffer().devicePixelRatio();
    const int top = 6 + zelk::kDiagramTextHeight;
    return view().framebuffer().copy(QRect(0, qRound(top * dpr), view().framebuffer().width(),
                                           qRound(zelk::kDiagramTextHeight * dpr)));
  }
  static int ink(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixelColor(x, y).lightness() < 100) ++n;
    return n;
  }

 private slots:
  void init() {
    useEmptyFolders();
    openWindow();
  }
  void cleanup() { closeWindow(); }

  void chosenReadingTurnsTheArrows_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("reading");
    QTest::addColumn<QList<bool>>("up");  // PV, 3 payments, FV
    // As the keys compute: PV received, the payments paid, a positive FV
    // paid with them.
    QTest::newRow("automatic") << 0 << int(DiagramReading::Keys)
                               << QList<bool>{true, false, false, false, false};
    QTest::newRow("as typed") << 1 << int(DiagramReading::AsTyped)
                              << QList<bool>{true, true, true, true, true};
    QTest::newRow("loan") << 2 << int(DiagramReading::Loan)
                          << QList<bool>{true, false, false, false, false};
    QTest::newRow("savings") << 3 << int(DiagramReading::Savings)
                             << QList<bool>{false, false, false, false, true};
  }
  void chosenReadingTurnsTheArrows() {
    QFETCH(int, choice);
    QFETCH(int, reading);
    QFETCH(QList<bool>, up);
    type("3n1i1000v200p100f");
    openDiagram();
    QComboBox& box = window()->readingChoice();
    QCOMPARE(box.count(), 4);
    QCOMPARE(box.currentText(), QStringLiteral("Automatic"));
    const QImage automatic = captionRow();
    QVERIFY(ink(automatic) > 50);  // the caption is drawn
    box.setCurrentIndex(choice);
    const zelk::DiagramModel& m = view().model();
    QCOMPARE(int(m.reading), reading);
    QCOMPARE(m.readingChosen, choice != 0);
    QCOMPARE(upOnImage(), up);
    // The caption names the reading and says when it was chosen for the user.
    const std::string caption = zelk::readingCaption(m);
    QVERIFY(caption.find(zelk::describeReading(m.reading)) != std::string::npos);
    QCOMPARE(caption.rfind("Automatically", 0) == 0, choice == 0);
    QCOMPARE(captionRow() == automatic, choice == 0);
    // The choice stays while the registers change.
    type("4n");
    QTRY_COMPARE(view().model().periods, 4L);
    QCOMPARE(int(view().model().reading), reading);
    QCOMPARE(upOnImage().size(), 6);
    QCOMPARE(upOnImage().first(), up.first());
    QCOMPARE(upOnImage().last(), up.last());
  }

  // The keys' example: 200,000 received now, 100,000 typed as -100,000 at
  // the end. PMT solves to -5,299.84, the payment on both received; the
  // diagram draws FV received and says why.
  void automaticDrawsWhatTheKeysCompute() {
    type("60n.5i200000v100000hfp");
    QCOMPARE(qRound(engine().regs.gFinRegs[zelk::Reg_PMT].gRegister * 100), -529984);
    openDiagram();
    QCOMPARE(view().model().reading, DiagramReading::Keys);
    const QList<bool> up = upOnImage();  // PV, 6 payments, FV
    QCOMPARE(up.size(), 8);
    QCOMPARE(up.first(), true);
    QCOMPARE(up.last(), true);
    for (int k = 1; k < 7; ++k) QCOMPARE(up[k], false);
    const QString received =
        QStringLiteral("FV is read as received because a negative FV goes against the payments.");
    QVERIFY2(view().accessibleDescription().endsWith(received),
             qPrintable(view().accessibleDescription()));
    QVERIFY(
        view().accessibleDescription().contains(QStringLiteral("receive 100,000.00 at the end")));
    // A balloon, FV 100,000: paid with the payments.
    type("100000fp");
    QTRY_COMPARE(upOnImage().last(), false);
    QVERIFY(view().accessibleDescription().contains(QStringLiteral("pay 100,000.00 at the end")));
    QVERIFY(view().accessibleDescription().endsWith(
        QStringLiteral("FV is read as paid because a positive FV goes with the payments.")));
    // As typed stays a choice: the negative FV paid.
    type("100000hf");
    window()->readingChoice().setCurrentIndex(1);
    QCOMPARE(upOnImage().last(), false);
    QVERIFY(view().model().signNote.empty());
    // Signs all alike say nothing of the way the money goes: no note.
    window()->readingChoice().setCurrentIndex(0);
    type("2433.28p100000f");
    QTRY_COMPARE(upOnImage().last(), false);
    QVERIFY(view().model().signNote.empty());
  }

  void besideAndOnTheScreenAtEveryZoom() {
    type("5n1i1000v200hp");
    openDiagram();
    const QRect room = w->screen()->availableGeometry();
    auto onScreen = [&] {
      const bool inside = room.contains(window()->geometry());
      if (!inside) qInfo() << room << window()->geometry() << w->frameGeometry();
      return inside;
    };
    QVERIFY(onScreen());
    QVERIFY(!window()->frameGeometry().intersects(w->frameGeometry()));
    const QSize at100 = window()->size();
    while (w->view().zoomInAction()->isEnabled()) w->view().zoomInAction()->trigger();
    QVERIFY(w->view().zoomPercent() > 100);
    QTRY_COMPARE(view().zoom(), w->view().zoomPercent() / 100.0);
    QVERIFY(onScreen());
    const QSize largest = window()->size();
    QVERIFY(largest.width() > at100.width());
    // Back to 100 %: the window follows down.
    w->view().actualSizeAction()->trigger();
    QTRY_COMPARE(view().zoom(), 1.0);
    QTRY_VERIFY(window()->width() < largest.width());
    QVERIFY(window()->width() <= at100.width());
    QVERIFY(view().width() >= view().minimumWidth());
  }
};

QTEST_MAIN(DiagramReadingTest)
#include "test_diagram_reading.moc"
