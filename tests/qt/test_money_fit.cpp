// SPDX-License-Identifier: MIT
// The diagram and the schedule windows show their texts whole, in English
// and in German: the diagram's lines above it and its empty-state message
// wrap inside the picture at its smallest and largest zoom, and every
// column of the grouped schedule, subtotals and paid-off row in bold, fits
// its width, with the whole table in view at the window's first size and
// a sideways scroll bar that scrolls by pixels when it is narrower; the
// chart's scale stands whole beside it.
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

#include "schedule_fixture.h"
#include "ui/qt/calculator/view_menu.h"
#include "ui/qt/money/diagram_window.h"
#include "ui/qt/money/schedule_chart.h"
#include "ui/qt/platform/translations.h"

class MoneyFitTest : public QObject, ScheduleFixture {
  Q_OBJECT

  QLocale before_;

  zelk::DiagramWindow* diagram() {
    return w->findChild<zelk::DiagramWindow*>(QStringLiteral("diagramWindow"));
  }
  void openDiagram() {
    action("diagramAction")->trigger();
    QVERIFY(diagram() != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(diagram()));
  }
  // Dark pixels of the picture in client pixels [x0, x1) x [y0, y1).
  static int ink(const QImage& img, int x0, int x1, int y0, int y1) {
    const qreal dpr = img.devicePixelRatio();
    int n = 0;
    for (int y = qRound(y0 * dpr); y < qRound(y1 * dpr) && y < img.height(); ++y)
      for (int x = qMax(0, qRound(x0 * dpr)); x < qRound(x1 * dpr) && x < img.width(); ++x)
        if (img.pixelColor(x, y).lightness() < 160) ++n;
    return n;
  }
  // The diagram's lines above it (or its message) stand whole: nothing
  // is drawn at the picture's right edge, where a cut line would end.
  void expectWhole(const char* where) {
    zelk::DiagramView& view = diagram()->view();
    const QImage& img = view.framebuffer();
    const int width = view.clientSize().width();
    const int height = view.model().valid ? view.layout().top : view.clientSize().height();
    QVERIFY2(ink(img, 0, width, 0, height) > 100, where);
    QVERIFY2(ink(img, width - 3, width, 0, height) == 0, where);
  }
  // The diagram at the smallest and largest zoom, at its first size and at
  // its smallest.
  void everyZoomAndSize(const char* keys) {
    type(keys);
    openDiagram();
    for (QAction* step : {w->view().zoomOutAction(), w->view().zoomInAction()}) {
      while (step->isEnabled()) step->trigger();
      QTRY_COMPARE(diagram()->view().zoom(), w->view().zoomPercent() / 100.0);
      expectWhole(qPrintable(QStringLiteral("zoom %1, first size").arg(w->view().zoomPercent())));
      diagram()->resize(diagram()->minimumSizeHint());
      QTRY_COMPARE(diagram()->view().width(), diagram()->view().minimumWidth());
      expectWhole(qPrintable(QStringLiteral("zoom %1, smallest").arg(w->view().zoomPercent())));
    }
  }

  // Each column as wide as the texts it shows in the rows in view.
  void expectCellsWhole(const char* where) {
    QTableView& table = window()->table();
    const QHeaderView* header = table.horizontalHeader();
    const int first = table.rowAt(0);
    const int last = table.rowAt(table.viewport()->height() - 1);
    QVERIFY(first >= 0 && last > first);
    for (int row = first; row <= last; ++row) {
      for (int c = 0; c < zelk::ScheduleModel::ColumnCount; ++c) {
        const QModelIndex i = model().index(row, c);
        QFont font = table.font();
        if (const QVariant f = model().data(i, Qt::FontRole); f.isValid()) font = f.value<QFont>();
        const QString text = model().data(i, Qt::DisplayRole).toString();
        const int needed = QFontMetrics(font).horizontalAdvance(text) + 8;
        QVERIFY2(needed <= header->sectionSize(c),
                 qPrintable(QStringLiteral("%1: \"%2\" needs %3 of %4")
                                .arg(QLatin1String(where), text)
                                .arg(needed)
                                .arg(header->sectionSize(c))));
      }
    }
  }
  void scheduleFits() {
    // 200,000,000 at 0.5 %: subtotals of hundreds of millions, in bold.
    type("360n.5i200000000vp");
    open();
    window()->groupByYear().setChecked(true);
    QTableView& table = window()->table();
    const QHeaderView* header = table.horizontalHeader();
    // The window opens whole on the screen. At its first size every column
    // is in view, whole, unless the screen is too narrow for that: then the
    // window spans the screen, and the scroll bar reaches the last column
    // (below).
    const QRect room = window()->screen()->availableGeometry();
    QVERIFY(room.contains(window()->frameGeometry()));
    const int lastColumn = zelk::ScheduleModel::ColumnCount - 1;
    const int columnsEnd =
        header->sectionViewportPosition(lastColumn) + header->sectionSize(lastColumn);
    if (columnsEnd > table.viewport()->width()) {
      QVERIFY2(window()->frameGeometry().width() >= room.width() - 1,
               qPrintable(
                   QStringLiteral(
                       "columns end at %1 in a view of %2, in a window %3 wide on a screen %4 wide")
                       .arg(columnsEnd)
                       .arg(table.viewport()->width())
                       .arg(window()->frameGeometry().width())
                       .arg(room.width())));
    }
    expectCellsWhole("first rows");
    // Scrolled once the view has its scroll bars, which take from its height.
    QCoreApplication::processEvents();
    // The last year's subtotal is the last row.
    table.scrollToBottom();
    QCoreApplication::processEvents();
    QVERIFY(model()
                .data(model().index(table.rowAt(table.viewport()->height() - 1), 0),
                      zelk::ScheduleModel::SubtotalRole)
                .toBool());
    expectCellsWhole("last rows");
    // The chart's scale, 231,676,378 at the top, stands whole left of it.
    const zelk::ScheduleChart& chart = window()->chart();
    QVERIFY(ink(chart.framebuffer(), 0, chart.plotArea().left - 2, 0, chart.height()) > 50);
    QCOMPARE(ink(chart.framebuffer(), 0, 2, 0, chart.height()), 0);
    // Narrower: the scroll bar moves the columns by pixels, to the last.
    window()->resize(420, window()->height());
    QTRY_VERIFY(table.horizontalScrollBar()->maximum() > 0);
    QScrollBar* bar = table.horizontalScrollBar();
    bar->setValue(bar->maximum() / 2);
    QCOMPARE(header->sectionViewportPosition(0), -bar->value());
    bar->setValue(bar->maximum());
    QVERIFY(header->sectionViewportPosition(lastColumn) >= 0);
    QCOMPARE(header->sectionViewportPosition(lastColumn) + header->sectionSize(lastColumn),
             table.viewport()->width());
  }

 private slots:
  void init() {
    useEmptyFolders();
    openWindow();
  }
  void cleanup() { closeWindow(); }

  // Every sign typed turned, in BEG: the longest lines above the diagram.
  void diagramTextsWholeInEnglish() { everyZoomAndSize("bf360n.5i200000hv1264.14p5000f"); }
  void emptyDiagramMessageWholeInEnglish() { everyZoomAndSize("2.5n"); }
  void scheduleFitsInEnglish() { scheduleFits(); }

  void toGerman() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(zelk::installTranslations(*qApp), QStringLiteral("de"));
  }
  void diagramTextsWholeInGerman() { everyZoomAndSize("bf360n.5i200000hv1264.14p5000f"); }
  void emptyDiagramMessageWholeInGerman() { everyZoomAndSize("2.5n"); }
  void scheduleFitsInGerman() { scheduleFits(); }

  void cleanupTestCase() {
    QLocale::setDefault(before_);
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
  }
};

QTEST_MAIN(MoneyFitTest)
#include "test_money_fit.moc"
