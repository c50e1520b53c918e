// SPDX-License-Identifier: MIT
// Windows that fit: where the windows beside the calculator open, the
// Keys window's columns, the notes under the Dates, Rates and Bonds
// fields, the dated Cash Flows window's results and dates, and the
// tape's newest line after zooming. The program runs once in English
// and, with LANGUAGE=de, once more in German.
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>

#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/calculator/keys_window.h"
#include "ui/qt/calculator/zoom.h"
#include "ui/qt/platform/edit_control_qt.h"
#include "ui/qt/platform/translations.h"
#include "ui/qt/platform/window_placement.h"
#include "ui/qt/sheets/bonds_window.h"
#include "ui/qt/sheets/cash_flows_window.h"
#include "ui/qt/sheets/dates_window.h"
#include "ui/qt/sheets/rates_window.h"
#include "window_fixture.h"

// Opens the calculator's windows for real and measures what Qt laid out. Each test puts a window
// into its most demanding state, with refused input, long results or an extreme zoom, lets pending
// events run, then compares text widths and heights with the room the widgets got. Placement alone
// is also checked as plain arithmetic, on a fixed screen rectangle. Every test and data row gets
// its own calculator window from init, and the other windows are looked up by object name, mostly
// beneath it. The translation is installed before the first of them is built.
Q_DECLARE_METATYPE(QRect)

namespace {

// A cell's text needs its width plus the few pixels the style pads it by.
int neededWidth(const QTableWidget& table, int row, int column) {
  // A cell without an item counts as 0, so it asks nothing of its column. Text 40 pixels wide
  // needs 46.
  const QTableWidgetItem* item = table.item(row, column);
  return item == nullptr ? 0 : table.fontMetrics().horizontalAdvance(item->text()) + 6;
}

// Edges count as inside: a frame that exactly fills the free screen area passes, one pixel beyond
// it fails.
bool inside(const QRect& outer, const QRect& inner) { return outer.contains(inner); }

}  // namespace

// QObject has to be the first base for moc. Qt Test runs each private slot as a test, takes rows
// from the slot of the same name ending in _data, and treats initTestCase, init and cleanup as
// set-up and tear-down.
class WindowFitTest : public QObject, WindowFixture {
  Q_OBJECT

  QRect room() const { return w->screen()->availableGeometry(); }

 private slots:
  // Runs once, before the first init, because texts are translated as the windows are built. If
  // the German texts cannot be installed, the comparison fails here instead of letting the run
  // pass on English widths.
  void initTestCase() {
    // Only the exact value "de" selects German; "de_DE", for instance, leaves the run in English.
    if (qEnvironmentVariable("LANGUAGE") == QLatin1String("de"))
      QCOMPARE(zelk::installTranslations(*qApp), QStringLiteral("de"));
  }
  // Runs before every test and every data row. The folders are emptied before the window opens, so
  // no file left by the previous test can influence it.
  void init() {
    useEmptyFolders();
    openWindow();
  }
  void cleanup() { closeWindow(); }

  // On a 1920 by 1080 screen, the calculator's frame at `main`.
  void placementBesideTheCalculator_data() {
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("placed");
    // Spans x 760 to 1160. With the gap of 8, a window on the right starts at 1168, and 500 more
    // pixels end at 1668, within 1920.
    const QRect centred(760, 300, 400, 340);
    QTest::newRow("room on the right") << centred << QSize(500, 300) << QRect(1168, 300, 500, 300);
    // On the right the window would run from 1708 to 2208, past 1920. On the left it starts at
    // 1300 - 8 - 500 = 792.
    QTest::newRow("room on the left only")
        << QRect(1300, 300, 400, 340) << QSize(500, 300) << QRect(792, 300, 500, 300);
    // The left side has 1000 pixels and the right 520, so left wins. 1000 - 8 - 1100 = -108 lies
    // off the screen and is pulled in to 0, overlapping the calculator.
    QTest::newRow("no room: the wider side, on the screen")
        << QRect(1000, 300, 400, 340) << QSize(1100, 300) << QRect(0, 300, 1100, 300);
    // Here the right side has 1220 pixels against 300. Starting at 708 the window would end at
    // 2008, so it is moved back to 1920 - 1300 = 620.
    QTest::newRow("no room, right wider")
        << QRect(300, 300, 400, 340) << QSize(1300, 300) << QRect(620, 300, 1300, 300);
    // Tops are normally aligned, but 900 + 400 = 1300 exceeds 1080, so the top becomes 1080 - 400
    // = 680. The horizontal place is unaffected.
    QTest::newRow("low on the screen: moved up")
        << QRect(760, 900, 400, 160) << QSize(500, 400) << QRect(1168, 680, 500, 400);
    QTest::newRow("larger than the screen: shrunk to it")
        << centred << QSize(2500, 1500) << QRect(0, 0, 1920, 1080);
  }
  void placementBesideTheCalculator() {
    QFETCH(QRect, main);
    QFETCH(QSize, size);
    QFETCH(QRect, placed);
    // The screen and the gap of 8 are passed in, so the expected numbers hold whatever screen the
    // test runs on.
    QCOMPARE(zelk::placeBesideIn(main, size, QRect(0, 0, 1920, 1080), 8), placed);
  }

  void keysWindowShowsEveryTextWhole() {
    type("12\r3");
    // The Undo item now reads "Undo 3" (or its German); the Keys window
    // lists it by its plain name.
    QWidget* keys = zelk::showKeysWindow(*w);
    QVERIFY(inside(room(), keys->frameGeometry()));
    // The menu text carries its shortcut after a tab; only the part before it is the item's name.
    const QString undo = action("undoAction")->text().section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(undo.endsWith(QLatin1String(" 3")), qPrintable(undo));
    auto* shortcuts = keys->findChild<QTableWidget*>(QStringLiteral("shortcutsTable"));
    QStringList firstColumn, shortcutColumn;
    for (int r = 0; r < shortcuts->rowCount(); ++r) {
      firstColumn << shortcuts->item(r, 0)->text();
      shortcutColumn << shortcuts->item(r, 1)->text();
    }
    // Looked up by context and source text, so the expected name follows the language of the run.
    // The mnemonic mark is dropped because the table lists names without it.
    QString plainUndo = QCoreApplication::translate("Habits", "&Undo");
    plainUndo.remove(QLatin1Char('&'));
    QVERIFY2(firstColumn.contains(plainUndo), qPrintable(firstColumn.join(QLatin1Char('|'))));
    QVERIFY(!firstColumn.join(QLatin1Char('|')).contains(QLatin1String(" 3")));
    // The names come from QKeySequence in its native form, not from literals, as they may differ
    // by platform and language. Joining the column lets a key be found even where one cell lists
    // several.
    for (const QKeySequence& k : {QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::Key_Tab),
                                  QKeySequence(Qt::Key_Escape)}) {
      const QString name = k.toString(QKeySequence::NativeText);
      QVERIFY2(shortcutColumn.join(QStringLiteral(", ")).contains(name), qPrintable(name));
    }
    // Every cell whole in its column, however far the table is scrolled.
    for (const char* name : {"keysTable", "shortcutsTable"}) {
      auto* table = keys->findChild<QTableWidget*>(QString::fromLatin1(name));
      for (int c = 0; c < table->columnCount(); ++c) {
        // The header counts as well: a column of short cells must still be wide enough for its own
        // title.
        int widest =
            table->fontMetrics().horizontalAdvance(table->horizontalHeaderItem(c)->text()) + 6;
        for (int r = 0; r < table->rowCount(); ++r)
          widest = std::max(widest, neededWidth(*table, r, c));
        QVERIFY2(table->columnWidth(c) >= widest, qPrintable(QStringLiteral("%1 column %2: %3 < %4")
                                                                 .arg(QLatin1String(name))
                                                                 .arg(c)
                                                                 .arg(table->columnWidth(c))
                                                                 .arg(widest)));
      }
    }
  }

  // A refused date's reason takes two lines under its field, and has them.
  void datesNotesAreWhole() {
    zelk::showDatesWindow(*w, document());
    auto* dates = w->findChild<QWidget*>(QStringLiteral("datesWindow"));
    QVERIFY(dates != nullptr && QTest::qWaitForWindowExposed(dates));
    QVERIFY(inside(room(), dates->frameGeometry()));
    // One unacceptable text for each field: a month 13, a lone letter, a date written day first,
    // and a number far too large for a count of days.
    const struct {
      const char* field;
      const char* text;
    } typed[] = {{"fromDateEdit", "2026-13-45"},
                 {"toDateEdit", "x"},
                 {"startDateEdit", "31.12.2026"},
                 {"daysEdit", "1e99"}};
    for (const auto& t : typed) {
      auto* edit = dates->findChild<QLineEdit*>(QString::fromLatin1(t.field));
      QVERIFY2(edit != nullptr, t.field);
      // setText sends textChanged but neither textEdited nor editingFinished, so the note has to
      // appear without Enter or a change of focus.
      edit->setText(QString::fromLatin1(t.text));
    }
    // New note texts only ask for a new layout; it is carried out when events run. Measured
    // earlier, the heights would be the old ones.
    QCoreApplication::processEvents();
    for (const char* name : {"fromDateNote", "toDateNote", "startDateNote", "daysNote"}) {
      auto* note = dates->findChild<QLabel*>(QString::fromLatin1(name));
      QVERIFY2(note != nullptr, name);
      QVERIFY2(!note->text().isEmpty(), name);
      // heightForWidth gives the height the wrapped text takes at the note's present width. A
      // smaller label would cut off its last line.
      QVERIFY2(note->height() >= note->heightForWidth(note->width()),
               qPrintable(QStringLiteral("%1 \"%2\": %3 < %4")
                              .arg(QLatin1String(name), note->text())
                              .arg(note->height())
                              .arg(note->heightForWidth(note->width()))));
      // A label's geometry is relative to its direct parent, so its corner is mapped to the window
      // before asking whether the window holds it.
      QVERIFY2(dates->rect().contains(QRect(note->mapTo(dates, QPoint(0, 0)), note->size())), name);
    }
  }

  // At the smallest and the largest zoom of the calculator beside it, the
  // Rates and Bonds windows are on the screen whole, with every refusal's
  // note whole.
  void worksheetsFitAtBothZoomEnds_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("typed");  // edit, text, edit, text...
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("rates") << QStringLiteral("ratesWindow")
                           << QStringList{"rateEdit", "six and a half", "compoundingsEdit",
                                          "0.5",      "paymentsEdit",   "1e99"}
                           << QStringList{"rateNote", "compoundingsNote", "paymentsNote"};
    QTest::newRow("bonds") << QStringLiteral("bondsWindow")
                           << QStringList{"settlementDateEdit", "2008-02-30",
                                          "maturityDateEdit",   "2017-13-15",
                                          "couponEdit",         "five and three quarters",
                                          "redemptionEdit",     "one hundred",
                                          "yieldEdit",          "x"}
                           << QStringList{"settlementDateNote", "maturityDateNote", "couponNote",
                                          "redemptionNote", "yieldNote"};
  }
  void worksheetsFitAtBothZoomEnds() {
    QFETCH(QString, window);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, notes);
    // The ends of the step list are the extremes of the calculator's size, and with it of the
    // space left beside it. setZoom takes a factor, so 150 percent is passed as 1.5.
    for (const int percent : {zelk::zoomSteps().front(), zelk::zoomSteps().back()}) {
      widget().setZoom(percent / 100.0);
      // Lets the calculator take its new size before the worksheet is placed beside it.
      QCoreApplication::processEvents();
      if (window == QLatin1String("ratesWindow")) zelk::showRatesWindow(*w, document());
      if (window == QLatin1String("bondsWindow")) zelk::showBondsWindow(*w, document(), w->bond());
      auto* sheet = w->findChild<QWidget*>(window);
      QVERIFY(sheet != nullptr && QTest::qWaitForWindowExposed(sheet));
      const QString at = QStringLiteral("%1 at %2 %").arg(window).arg(percent);
      QVERIFY2(inside(room(), sheet->frameGeometry()), qPrintable(at));
      // Edits and texts alternate, hence the step of 2; k + 1 < size keeps a name without a text
      // from reading past the end.
      for (int k = 0; k + 1 < typed.size(); k += 2) {
        auto* edit = sheet->findChild<QLineEdit*>(typed[k]);
        QVERIFY2(edit != nullptr, qPrintable(typed[k]));
        edit->setText(typed[k + 1]);
      }
      QCoreApplication::processEvents();
      for (const QString& name : notes) {
        auto* note = sheet->findChild<QLabel*>(name);
        QVERIFY2(note != nullptr && !note->text().isEmpty(), qPrintable(name));
        QVERIFY2(note->height() >= note->heightForWidth(note->width()),
                 qPrintable(QStringLiteral("%1 %2: %3 < %4")
                                .arg(at, name)
                                .arg(note->height())
                                .arg(note->heightForWidth(note->width()))));
        QVERIFY2(sheet->rect().contains(QRect(note->mapTo(sheet, QPoint(0, 0)), note->size())),
                 qPrintable(at + name));
      }
      // Checked a second time because notes that appeared since the first check may have made the
      // window taller.
      QVERIFY2(inside(room(), sheet->frameGeometry()), qPrintable(at));
      // Deleting also takes it out of the calculator's children at once, so the next findChild
      // cannot return the window laid out for the previous zoom.
      delete sheet;  // opened afresh beside the calculator at the other zoom
    }
  }

  // Dated, the Cash Flows window shows each date and each result whole,
  // MIRR's reason the longest of them, on the screen.
  void datedCashFlowsAreWhole() {
    action("cashFlowsAction")->trigger();
    auto* cf = w->findChild<zelk::CashFlowsWindow*>(QStringLiteral("cashFlowsWindow"));
    QVERIFY(cf != nullptr && QTest::qWaitForWindowExposed(cf));
    // One date and amount per line. The running total goes -10000, -7250, -3000, 250, 3000, so it
    // changes sign within the rows.
    QVERIFY(cf->takeRows(QStringLiteral("2008-01-01,-10000\n2008-03-01,2750\n2008-10-30,4250\n"
                                        "2009-02-15,3250\n2009-04-01,2750\n"),
                         QString()));
    auto* rate = cf->findChild<QLineEdit*>(QStringLiteral("rateEdit"));
    rate->setText(QStringLiteral("9"));
    QCoreApplication::processEvents();
    QVERIFY(inside(room(), cf->frameGeometry()));
    const QTableWidget& table = cf->table();
    for (int row = 0; row < table.rowCount(); ++row) {
      // A row with no item in this column needs 0 and passes, so blank rows do no harm.
      QVERIFY2(neededWidth(table, row, 1) <= table.columnWidth(1),
               qPrintable(QString::number(row)));
    }
    for (const char* name : {"npvResult", "nfvResult", "mirrResult", "paybackResult"}) {
      auto* label = cf->findChild<QLabel*>(QString::fromLatin1(name));
      QVERIFY2(label != nullptr && !label->text().isEmpty(), name);
      // A label that wraps needs the height of its lines, one that does
      // not the width of its text.
      const bool whole =
          label->wordWrap()
              ? label->height() >= label->heightForWidth(label->width())
              : label->width() >= label->fontMetrics().horizontalAdvance(label->text());
      QVERIFY2(whole, qPrintable(QStringLiteral("%1 \"%2\": %3x%4")
                                     .arg(QLatin1String(name), label->text())
                                     .arg(label->width())
                                     .arg(label->height())));
      QVERIFY2(cf->rect().contains(QRect(label->mapTo(cf, QPoint(0, 0)), label->size())), name);
    }
  }

  // After every zoom step, in and out, the tape's newest line is in view.
  void newestTapeLineInViewAtEveryZoom() {
    // A short tape would be in view without any scrolling and prove nothing, so thirty numbers are
    // entered first.
    for (int i = 0; i < 30; ++i) type(i % 2 == 0 ? "1\r" : "2\r");
    zelk::QtEditControl& tape = widget().edit();
    QList<int> steps = zelk::zoomSteps();
    // Appends the way back without repeating the largest step: 100, 150, 200 would become 100,
    // 150, 200, 150, 100. The start index is taken before the list grows.
    for (int k = static_cast<int>(steps.size()) - 2; k >= 0; --k) steps << steps[k];
    for (const int percent : steps) {
      widget().setZoom(percent / 100.0);
      QCoreApplication::processEvents();
      // textCursor returns a copy. Moving it to the end neither moves the tape's own cursor nor
      // scrolls the view, which would hide the very failure looked for.
      QTextCursor end = tape.textCursor();
      end.movePosition(QTextCursor::End);
      // The rectangle is in viewport coordinates: a negative top means the line has scrolled out
      // above, a bottom beyond the height that it lies below.
      const QRect last = tape.cursorRect(end);
      QVERIFY2(last.top() >= 0 && last.bottom() <= tape.viewport()->height(),
               qPrintable(QStringLiteral("at %1 %: the last line at %2..%3 in a view of %4")
                              .arg(percent)
                              .arg(last.top())
                              .arg(last.bottom())
                              .arg(tape.viewport()->height())));
    }
  }
};

// Creates the QApplication before any slot runs, which initTestCase relies on when it passes qApp.
QTEST_MAIN(WindowFitTest)
#include "test_window_fit.moc"
