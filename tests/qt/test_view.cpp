// SPDX-License-Identifier: MIT
// The View menu offscreen: its place and items, zoom steps that fit the
// screen, the sharp zoomed picture with mouse and tape following, Ctrl
// with the wheel, the indicator strip, and both remembered.
#include <QAction>
#include <QMenuBar>
#include <QWheelEvent>
#include <QtTest>

#include "engine/calculator.h"
#include "ui/calculator/indicators.h"
#include "ui/calculator/painter.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/calculator/view_menu.h"
#include "ui/qt/calculator/zoom.h"
#include "ui/qt/platform/edit_control_qt.h"
#include "ui/qt/platform/scroll_bar_qt.h"
#include "ui/qt/window/main_window.h"
#include "window_fixture.h"

class ViewTest : public QObject, WindowFixture {
  Q_OBJECT

  zelk::ViewMenu& view() { return w->view(); }
  const QImage& fb() { return widget().framebuffer(); }
  // Pixels of the framebuffer outside the indicator strip, as a copy.
  QImage outsideStrip() {
    QImage img = fb().copy();
    for (int y = 1; y <= 10; ++y)
      for (int x = 9; x <= 171; ++x) img.setPixel(x, y, 0);
    return img;
  }
  int darkInStrip(int fromX, int toX) {
    int n = 0;
    for (int y = 1; y <= 10; ++y)
      for (int x = fromX; x <= toX; ++x)
        if (fb().pixelColor(x, y).lightness() < 128) ++n;
    return n;
  }

 private slots:
  void init() {
    useEmptyFolders();
    openWindow();
  }
  void cleanup() { closeWindow(); }

  void menuPlaceAndItems() {
    QStringList bar;
    for (QAction* a : w->menuBar()->actions()) bar << a->text();
    QCOMPARE(bar, (QStringList{"&Edit", "&View", "&About", "&Help"}));
    QCOMPARE(w->viewMenu(), view().menu());
    QCOMPARE(view().zoomInAction()->text(), QStringLiteral("Zoom &In"));
    QCOMPARE(view().zoomInAction()->shortcuts(),
             (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl++")),
                                  QKeySequence(QStringLiteral("Ctrl+="))}));
    QCOMPARE(view().zoomOutAction()->text(), QStringLiteral("Zoom &Out"));
    QCOMPARE(view().zoomOutAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+-")));
    QCOMPARE(view().actualSizeAction()->text(), QStringLiteral("&Actual Size"));
    QCOMPARE(view().actualSizeAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
    QCOMPARE(view().indicatorsAction()->text(), QStringLiteral("Show &Indicators"));
    QVERIFY(view().indicatorsAction()->isCheckable());
    QVERIFY(!view().indicatorsAction()->isChecked());
    QCOMPARE(view().zoomPercent(), 100);
    QVERIFY(!view().zoomOutAction()->isEnabled());
    QVERIFY(!view().actualSizeAction()->isEnabled());
  }

  void onlyStepsThatFitAreOffered() {
    // Steps up until the next does not fit; the last offered fits, the
    // next is refused.
    int offered = 100;
    while (view().zoomInAction()->isEnabled()) {
      view().zoomInAction()->trigger();
      QVERIFY(view().zoomPercent() > offered);
      offered = view().zoomPercent();
      QVERIFY(view().fits(offered));
      QVERIFY(w->frameGeometry().height() <= w->screen()->availableGeometry().height());
    }
    const int i = zelk::zoomSteps().indexOf(offered);
    if (i + 1 < zelk::zoomSteps().size()) {
      QVERIFY(!view().fits(zelk::zoomSteps()[i + 1]));
      QVERIFY(!view().setZoomPercent(zelk::zoomSteps()[i + 1]));
    }
    QCOMPARE(view().zoomPercent(), offered);
    view().actualSizeAction()->trigger();
    QCOMPARE(view().zoomPercent(), 100);
    QCOMPARE(widget().size(), QSize(373, 286));
  }

  void zoomedPictureIsSharpAndFollowed() {
    const QImage at100 = fb().copy();
    widget().setZoom(2.0);
    QCOMPARE(widget().size(), QSize(746, 572));
    QCOMPARE(fb().size(), QSize(746, 572));
    // Geometry in client pixels, twice as many device pixels each.
    QCOMPARE(fb().pixelColor(18, 24), QColor(0, 0, 0));  // bezel frame (9, 12)
    QCOMPARE(fb().pixelColor(19, 25), QColor(0, 0, 0));
    QCOMPARE(fb().pixelColor(20, 26), QColor(255, 255, 255));  // bezel light edge
    // Drawn at the zoomed resolution: not the 100 % picture blown up.
    const QImage blownUp = at100.scaled(746, 572, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QRect captions = zelk::zoomedRect({180, 12, 367, 280}, 2.0);
    QVERIFY(fb().copy(captions) != blownUp.copy(captions));
    // Tape and scroll bar grow with it.
    QCOMPARE(widget().edit().geometry(), QRect(48, 106, 238, 446));
    QCOMPARE(widget().scrollBar().geometry(), QRect(308, 98, 30, 458));
    QCOMPARE(widget().edit().font().pixelSize(), 24);
    // Mouse hits and pressed looks follow.
    const zelk::Rect seven = zelk::keyRect(22);
    const QPoint on((seven.left + seven.right), (seven.top + seven.bottom));  // centre, doubled
    QTest::mousePress(&widget(), Qt::LeftButton, {}, on);
    QCOMPARE(fb().pixelColor(2 * seven.left, 2 * seven.top + 20), QColor(127, 127, 127));
    QTest::mouseRelease(&widget(), Qt::LeftButton, {}, on);
    QCOMPARE(fb().pixelColor(2 * seven.left, 2 * seven.top + 20), QColor(255, 255, 255));
    QCOMPARE(zelk::X(engine()), 7.0);
    // Back at 100 % the picture is what it was, keys pressed or not.
    widget().setZoom(1.0);
    QCOMPARE(widget().size(), QSize(373, 286));
    zelk::resetToStartState(engine());
    widget().paintParts({0, 0, zelk::kClientWidth, zelk::kClientHeight}, true);
    QCOMPARE(fb(), at100);
  }

  void fractionalZoomKeepsTheFaceThroughAPress() {
    // The face picture inside the edges moves away and back pixel for
    // pixel, also where a client pixel is not a whole number of pixels.
    for (qreal zoom : {1.25, 1.5, 2.5}) {
      widget().setZoom(zoom);
      const zelk::Rect pv = zelk::keyRect(3);
      const QRect face =
          zelk::zoomedRect({pv.left + 2, pv.top + 2, pv.left + 27, pv.top + 24}, zoom);
      const QImage before = fb().copy(face);
      const QPoint on = zelk::zoomedRect(pv, zoom).center();
      QTest::mousePress(&widget(), Qt::LeftButton, {}, on);
      QVERIFY(fb().copy(face) != before);
      QTest::mouseRelease(&widget(), Qt::LeftButton, {}, on);
      QCOMPARE(fb().copy(face), before);
    }
  }

  void controlWheelZooms() {
    const QPointF at(250, 150);
    QWheelEvent up(at, widget().mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::ControlModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget(), &up);
    QCOMPARE(view().zoomPercent(), 125);
    QWheelEvent half(at, widget().mapToGlobal(at), {}, {0, -60}, Qt::NoButton, Qt::ControlModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget(), &half);
    QCOMPARE(view().zoomPercent(), 125);  // half a notch: not yet
    QApplication::sendEvent(&widget(), &half);
    QCOMPARE(view().zoomPercent(), 100);
    QWheelEvent plain(at, widget().mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget(), &plain);
    QCOMPARE(view().zoomPercent(), 100);
  }

  void indicators() {
    const QImage off = fb().copy();
    view().indicatorsAction()->trigger();
    QCOMPARE(fb(), off);  // nothing pending: the strip stays bare
    const QImage outside = outsideStrip();
    QTest::keyClicks(&widget(), QStringLiteral("t"));
    QVERIFY(darkInStrip(9, 60) > 5);  // TOP
    QCOMPARE(outsideStrip(), outside);
    QTest::keyClicks(&widget(), QStringLiteral("2"));  // two decimals; the shift is gone
    QCOMPARE(darkInStrip(9, 171), 0);
    QTest::keyClicks(&widget(), QStringLiteral("b"));
    QVERIFY(darkInStrip(9, 60) > 5);                   // BOT
    QTest::keyClicks(&widget(), QStringLiteral("f"));  // BEG
    QCOMPARE(darkInStrip(9, 60), 0);
    QVERIFY(darkInStrip(120, 171) > 5);
    QVERIFY(engine().finance.gBegEndFlag != 0);
    // Drawn with the rest of the picture.
    widget().paintParts({0, 0, zelk::kClientWidth, zelk::kClientHeight}, true);
    QVERIFY(darkInStrip(120, 171) > 5);
    QCOMPARE(outsideStrip(), outside);
    view().indicatorsAction()->trigger();
    QCOMPARE(darkInStrip(9, 171), 0);
  }

  void remembered() {
    QVERIFY(view().setZoomPercent(125));
    view().setIndicatorsOn(true);
    closeWindow();
    openWindow();
    QCOMPARE(view().zoomPercent(), 125);
    QCOMPARE(widget().zoom(), 1.25);
    QVERIFY(view().indicatorsAction()->isChecked());
  }
};

QTEST_MAIN(ViewTest)
#include "test_view.moc"
