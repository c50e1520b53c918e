// SPDX-License-Identifier: MIT
// The window writes its state after changes, at most once a second, and at
// once on closing; a write that fails is told once and the window runs on.
#include <QElapsedTimer>
#include <QtTest>

#include "engine/calculator.h"
#include "kept_state_fixture.h"
#include "ui/files/state_file.h"
#include "ui/qt/calculator/calc_widget.h"

class StateWritesTest : public QObject, KeptStateFixture {
  Q_OBJECT

 private slots:
  void init() { useEmptyFolders(); }
  void cleanup() { closeWindow(); }

  // Keys do not each cost a write: the first change starts a one-second
  // wait, and whatever came meanwhile goes out in one write.
  void savesAreDebounced() {
    open();
    type("12345.678\r9*");
    QCOMPARE(keeper->writeCount(), 0);
    QVERIFY(keeper->savePending());
    QTRY_COMPARE_WITH_TIMEOUT(keeper->writeCount(), 1, 5000);
    zelk::Calculator check;
    QVERIFY(zelk::loadStateFile(statePath().toStdString(), check).status ==
            zelk::LoadStatus::Loaded);
    QCOMPARE(check.regs.gStackRegs[0].gRegister, 12345.678 * 9);

    // A key every 50 ms for 2.5 s: at most one write per second.
    QElapsedTimer clock;
    clock.start();
    int keys = 0;
    while (clock.elapsed() < 2500) {
      type("1");
      ++keys;
      QTest::qWait(50);
    }
    const qint64 seconds = (clock.elapsed() + 999) / 1000;
    const int writes = keeper->writeCount() - 1;
    QVERIFY2(writes >= 1 && writes <= seconds + 1,
             qPrintable(QStringLiteral("%1 writes for %2 keys").arg(writes).arg(keys)));
    QVERIFY(keys > 3 * writes);
  }

  // A key that changes nothing kept (a shift) writes nothing.
  void unchangedStateIsNotRewritten() {
    open();
    type("5\r");
    QTRY_COMPARE_WITH_TIMEOUT(keeper->writeCount(), 1, 5000);
    type("t");
    QVERIFY(keeper->savePending());
    QTRY_VERIFY_WITH_TIMEOUT(!keeper->savePending(), 5000);
    QCOMPARE(keeper->writeCount(), 1);
  }

  // Closing writes at once, without waiting for the timer.
  void closingWritesAtOnce() {
    open();
    type("77");
    QVERIFY(keeper->savePending());
    closeByUser();
    zelk::Calculator check;
    const zelk::LoadResult r = zelk::loadStateFile(statePath().toStdString(), check);
    QVERIFY(r.status == zelk::LoadStatus::Loaded);
    QCOMPARE(check.regs.gStackRegs[0].gRegister, 77.0);
    QVERIFY(QString::fromStdString(r.tapeText).endsWith("\r\n77"));
  }

  // A folder that cannot be made: the user is told once, the window runs on.
  void failedWriteIsToldOnce() {
    open();
    // The folder goes (the lock held on its file stays) and a file takes its place.
    QVERIFY(QDir(folder("state")).removeRecursively());
    writeAll(folder("state"), "a file where the folder should be");
    type("5\r");
    QVERIFY(!keeper->save());
    QVERIFY(!keeper->lastError().isEmpty());
    QCOMPARE(messages().size(), 1);
    QVERIFY(messages().first()->text().contains(statePath()));
    type("6\r");
    QVERIFY(!keeper->save());
    QCOMPARE(messages().size(), 1);
    QCOMPARE(engine().regs.gStackRegs[0].gRegister, 6.0);
  }
};

QTEST_MAIN(StateWritesTest)
#include "test_state_writes.moc"
