// SPDX-License-Identifier: MIT
// Everyday desktop habits in the window: undo and redo of keys with the
// Edit menu's texts, the tape's own text undo, Backspace, the decimal
// comma, Quit, and the Keys window.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include "engine/calculator.h"
#include "kept_state_fixture.h"
#include "support/comma_locale.h"
#include "ui/calculator/painter.h"
#include "ui/qt/calculator/accessible_calc.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/platform/edit_control_qt.h"

namespace {

// What undo must put back: X, the display string and the tape.
struct Seen {
  // X is compared bit for bit in effect, with no tolerance: undo must give back the same double,
  // not one that only displays alike.
  double x;
  // A copy of the characters, so a snapshot keeps its text while later keys rewrite the display.
  QByteArray led;
  QString tape;
  bool operator==(const Seen& o) const { return x == o.x && led == o.led && tape == o.tape; }
};

// The display values screen readers were told, newest last.
QStringList announced;
// The type is checked before the cast, which is valid only for value changes. The list is not
// cleared between tests, so a test compares its newest entries, not its length.
void record(QAccessibleEvent* e) {
  if (e->type() == QAccessible::ValueChanged)
    announced << static_cast<QAccessibleValueChangeEvent*>(e)->value().toString();
}

// rowCount() also counts the rows a filter has hidden, so the visible ones are counted one by one.
int shownRows(const QTableWidget& t) {
  int n = 0;
  for (int r = 0; r < t.rowCount(); ++r) n += t.isRowHidden(r) ? 0 : 1;
  return n;
}

}  // namespace

// Each test starts on a new window with empty folders. Characters go in through type(), shortcuts
// through key(), and seen() taken before and after shows what a step changed.
class HabitsTest : public QObject, KeptStateFixture {
  Q_OBJECT

  Seen seen() { return {zelk::X(engine()), QByteArray(engine().display.gLEDStr), tape()}; }
  // The picture shows the state: painting it all afresh changes no pixel.
  bool drawnAsState() {
    // copy() gives the snapshot pixels of its own; the full repaint that follows could otherwise
    // change both sides of the comparison.
    const QImage shown = widget().framebuffer().copy();
    widget().paintParts({0, 0, zelk::kClientWidth, zelk::kClientHeight}, true);
    return widget().framebuffer() == shown;
  }
  // The key goes to whichever widget has the focus, so the same Ctrl+Z can reach the calculator or
  // the tape's text.
  void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k), mods);
  }
  QString undoText() { return action("undoAction")->text(); }
  QString redoText() { return action("redoAction")->text(); }

 private slots:
  // Offscreen no assistive technology listens: the announcements are
  // recorded before Qt would drop them.
  void initTestCase() {
    zelk::setAnnounce(record);
    // Quit closes every window; the test program goes on.
    QApplication::setQuitOnLastWindowClosed(false);
  }
  // The wait matters: until the window is active there may be no focus widget for key() to send
  // to.
  void init() {
    useEmptyFolders();
    open();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
  }
  // Runs after failed and skipped tests too, so a comma locale set by one test cannot leak into
  // the next.
  void cleanup() {
    zelk::test::useCLocale();
    closeByUser();
  }

  // `before` sets the scene, `press` is the one key undone and redone, and `name` is how the Edit
  // menu words it.
  void undoAndRedoPutBackEverything_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("name");
    QTest::newRow("CLX") << "12"
                         << "s"
                         << "CLX";
    QTest::newRow("add") << "2\r3"
                         << "+"
                         << "+";
    QTest::newRow("PMT solved") << "30bn6.5bi200000v"
                                << "p"
                                << "PMT";
    QTest::newRow("digit") << "4\r"
                           << "7"
                           << "7";
  }
  void undoAndRedoPutBackEverything() {
    QFETCH(QString, before);
    QFETCH(QString, press);
    QFETCH(QString, name);
    type(before.toLatin1().constData());
    const Seen was = seen();
    type(press.toLatin1().constData());
    const Seen after = seen();
    // A key that changed nothing would let the undo checks below pass without proving anything.
    QVERIFY(!(after == was));
    QCOMPARE(undoText(), QStringLiteral("&Undo %1\tCtrl+Z").arg(name));

    key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(seen() == was);
    // The state can be right while the picture is stale, so the pixels are checked separately.
    QVERIFY(drawnAsState());
    QCOMPARE(redoText(), QStringLiteral("&Redo %1\tCtrl+Shift+Z").arg(name));
    key(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(seen() == after);
    QVERIFY(drawnAsState());
    // Undoing again shows that redo put the step back into the history; the second redo uses the
    // other shortcut, Ctrl+Shift+Z.
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(seen() == after);
  }

  void undoIsAnnouncedAsAKeyIs() {
    type("12\r");
    QVERIFY(!announced.isEmpty());
    const QString twelve = announced.constLast();
    type("s");
    // CLX must have announced a different value; otherwise the last check would pass even if undo
    // announced nothing.
    QVERIFY(announced.constLast() != twelve);
    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(announced.constLast(), twelve);
  }

  void menuItemsFollowTheHistory() {
    QAction* undo = action("undoAction");
    QAction* redo = action("redoAction");
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QCOMPARE(undoText(), QStringLiteral("&Undo\tCtrl+Z"));
    // Two steps, the digit 5 and CLX. The menu names the newest first, and each undo moves one
    // name from Undo to Redo.
    type("5s");
    QVERIFY(undo->isEnabled());
    QCOMPARE(undoText(), QStringLiteral("&Undo CLX\tCtrl+Z"));
    undo->trigger();
    QCOMPARE(undoText(), QStringLiteral("&Undo 5\tCtrl+Z"));
    QCOMPARE(redoText(), QStringLiteral("&Redo CLX\tCtrl+Shift+Z"));
    undo->trigger();
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    // A new key forgets what could be redone.
    type("8");
    QVERIFY(!redo->isEnabled());
    QCOMPARE(zelk::X(engine()), 8.0);
  }

  void tapeFocusKeepsItsOwnTextUndo() {
    // The tab moves the focus from the calculator to the tape, which is what decides whose undo
    // Ctrl+Z runs.
    type("5\t");
    QCOMPARE(QApplication::focusWidget(), &widget().edit());
    const QString before = tape();
    QTest::keyClicks(&widget().edit(), QStringLiteral("xy"));
    QCOMPARE(tape(), before + QStringLiteral("xy"));
    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(tape(), before);
    QCOMPARE(zelk::X(engine()), 5.0);  // the calculator's undo was not run
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tape(), before + QStringLiteral("xy"));
  }

  void backspaceTakesBackTypedCharacters() {
    type("2\r");
    // Counted after 2 is ended and before 123 is begun, so it is the count to return to once 123
    // is wholly erased.
    const qsizetype lines = tapeLines().size();
    type("123");
    key(Qt::Key_Backspace);
    QCOMPARE(zelk::X(engine()), 12.0);
    QCOMPARE(tapeLines().constLast(), QStringLiteral("12"));
    QCOMPARE(undoText(), QStringLiteral("&Undo Backspace\tCtrl+Z"));
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    // Every character taken back: the number's line goes too.
    QCOMPARE(tapeLines().size(), lines);
    // Each Backspace is a step of its own: after 123, 12, 1 and nothing, one undo brings back 1,
    // not 123.
    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(tapeLines().constLast(), QStringLiteral("1"));
    type("\r");
    const Seen ended = seen();
    key(Qt::Key_Backspace);  // no number being typed: nothing happens
    QVERIFY(seen() == ended);
  }

  // The keys are 1, the tested key, 5 and Enter. X is 1.5 where the key acts as the point and 15
  // where it is ignored, as the main comma is in the C locale.
  void commaIsThePointWhereNumbersWriteOne_data() {
    QTest::addColumn<bool>("commaLocale");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<double>("x");
    const int pad = Qt::KeypadModifier;
    QTest::newRow("C comma") << false << int(Qt::Key_Comma) << 0 << 15.0;
    QTest::newRow("C point") << false << int(Qt::Key_Period) << 0 << 1.5;
    QTest::newRow("C keypad comma") << false << int(Qt::Key_Comma) << pad << 1.5;
    QTest::newRow("C keypad point") << false << int(Qt::Key_Period) << pad << 1.5;
    QTest::newRow("de comma") << true << int(Qt::Key_Comma) << 0 << 1.5;
    QTest::newRow("de point") << true << int(Qt::Key_Period) << 0 << 1.5;
    QTest::newRow("de keypad comma") << true << int(Qt::Key_Comma) << pad << 1.5;
  }
  void commaIsThePointWhereNumbersWriteOne() {
    QFETCH(bool, commaLocale);
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(double, x);
    // The locale is asked for only in the "de" rows, and after init() has opened the window, so a
    // meaning fixed at opening would fail "de comma".
    if (commaLocale && zelk::test::useCommaLocale().empty()) QSKIP("no comma locale here");
    type("1");
    QTest::keyClick(&widget(), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(mods));
    type("5\r");
    QCOMPARE(zelk::X(engine()), x);
    // The display and the tape keep the point.
    QVERIFY(!tape().contains(QLatin1Char(',')));
    // With 15 there is no point to look for. With 1.5 the tape keeps the digits as typed, while
    // the display pads them to two decimals.
    if (x == 1.5) {
      QCOMPARE(tapeLines().constLast(), QStringLiteral("1.5"));
      QCOMPARE(QByteArray(engine().display.gLEDStr).trimmed(), QByteArray("1.50"));
    }
  }

  void quitWritesTheStateAndCloses() {
    type("42\r");
    key(Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!w->isVisible());
    // The file is read while the window object still exists, so the state must be written by the
    // close itself, not by the destructor.
    QVERIFY(readAll(statePath()).contains("42"));
  }

  void f1OpensTheKeysWindowMadeOnFirstUse() {
    QVERIFY(w->findChild<QWidget*>(QStringLiteral("keysWindow")) == nullptr);
    key(Qt::Key_F1);
    auto* keys = w->findChild<QWidget*>(QStringLiteral("keysWindow"));
    QVERIFY(keys != nullptr && keys->isVisible());
    auto* table = keys->findChild<QTableWidget*>(QStringLiteral("keysTable"));
    auto* shortcuts = keys->findChild<QTableWidget*>(QStringLiteral("shortcutsTable"));
    auto* filter = keys->findChild<QLineEdit*>(QStringLiteral("keysFilter"));
    // The number of rows is fixed here and in the checks below; adding or removing a row in the
    // keys table means changing them all.
    QCOMPARE(table->rowCount(), 39);
    QVERIFY(!filter->accessibleName().isEmpty());
    QVERIFY(shownRows(*shortcuts) >= 10);

    filter->setText(QStringLiteral("clx"));
    // At least one row must stay, or the loop below would check nothing, and at least one must go,
    // or the filter did nothing.
    QVERIFY(shownRows(*table) >= 1 && shownRows(*table) < 39);
    for (int r = 0; r < table->rowCount(); ++r) {
      if (table->isRowHidden(r)) continue;
      bool has = false;
      // A match in any column, in either case, justifies a visible row: "clx" finds "CLX".
      for (int c = 0; c < table->columnCount(); ++c)
        has = has || table->item(r, c)->text().contains(QStringLiteral("CLX"), Qt::CaseInsensitive);
      QVERIFY(has);
    }
    // One filter serves both tables: this text leaves a single shortcut, found by its keys though
    // column 0 reads Quit, and no calculator key.
    filter->setText(QStringLiteral("Ctrl+Q"));
    QCOMPARE(shownRows(*shortcuts), 1);
    for (int r = 0; r < shortcuts->rowCount(); ++r) {
      if (!shortcuts->isRowHidden(r))
        QCOMPARE(shortcuts->item(r, 0)->text(), QStringLiteral("Quit"));
    }
    QCOMPARE(shownRows(*table), 0);
    filter->clear();
    QCOMPARE(shownRows(*table), 39);
  }
};

// Supplies main() with a QApplication, which widgets need. The .moc include follows because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(HabitsTest)
#include "test_habits.moc"
