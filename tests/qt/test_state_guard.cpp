// SPDX-License-Identifier: MIT
// The window and other programs keeping one state: the lock held from start
// to end, a file changed behind the window set aside and told once, and a
// write when the desktop session ends.
#include <QtTest>
#include <chrono>

#include "engine/calculator.h"
#include "kept_state_fixture.h"
#include "ui/files/state_file.h"
#include "ui/files/state_lock.h"
#include "ui/qt/calculator/calc_widget.h"

class StateGuardTest : public QObject, KeptStateFixture {
  Q_OBJECT

  double keptX() {
    zelk::Calculator check;
    const zelk::LoadResult r = zelk::loadStateFile(statePath().toStdString(), check);
    return r.status == zelk::LoadStatus::Loaded ? check.regs.gStackRegs[0].gRegister : -1.0;
  }

 private slots:
  void init() { useEmptyFolders(); }
  void cleanup() { closeWindow(); }

  // The window holds the lock while it is open, and lets go when it closes.
  void windowHoldsTheLock() {
    open();
    zelk::StateLock other;
    QVERIFY(!other.tryAcquire(statePath().toStdString(), std::chrono::milliseconds(0)));
    QVERIFY(other.failure() == zelk::LockFailure::Busy);
    closeByUser();
    QVERIFY(other.tryAcquire(statePath().toStdString(), std::chrono::milliseconds(0)));
  }

  // Another program holding the lock: the window waits, tells the user,
  // restores nothing and never writes the file.
  void busyLockKeepsNothing() {
    writeAll(statePath(), "{\"not\": \"read\"}");
    zelk::StateLock batch;
    QVERIFY(batch.tryAcquire(statePath().toStdString(), std::chrono::milliseconds(0)));
    open();
    QVERIFY(!keeper->keeping());
    QCOMPARE(messages().size(), 1);
    QVERIFY(lastMessage().contains(statePath()));
    QVERIFY(lastMessage().contains(QStringLiteral("keeps nothing")));
    type("5\r");
    QVERIFY(keeper->save());
    closeByUser();
    QCOMPARE(readAll(statePath()), QByteArray("{\"not\": \"read\"}"));
  }

  // A file replaced behind the window is kept as .conflict, the window's
  // state goes into the file, and the user hears of it once.
  void conflictIsToldOnce() {
    open();
    type("5\r");
    QVERIFY(keeper->save());
    const QByteArray theirs = "{\"written\": \"by another program\"}";
    writeAll(statePath() + ".new", theirs);
    QVERIFY(QFile::remove(statePath()) && QFile::rename(statePath() + ".new", statePath()));
    type("6\r");
    QVERIFY(keeper->save());
    QCOMPARE(readAll(statePath() + ".conflict"), theirs);
    QCOMPARE(keptX(), 6.0);
    QCOMPARE(messages().size(), 1);
    QVERIFY(lastMessage().contains(statePath()));
    QVERIFY(lastMessage().contains(statePath() + ".conflict"));

    writeAll(statePath() + ".new", theirs);
    QVERIFY(QFile::remove(statePath()) && QFile::rename(statePath() + ".new", statePath()));
    type("7\r");
    QVERIFY(keeper->save());
    QCOMPARE(readAll(statePath() + ".conflict.1"), theirs);
    QCOMPARE(keptX(), 7.0);
    QCOMPARE(messages().size(), 1);
  }

  // --fresh replaces the file there without calling it a conflict.
  void freshStartIsNoConflict() {
    writeAll(statePath(), "{\"old\": 1}");
    open(true);
    type("8\r");
    QVERIFY(keeper->save());
    QCOMPARE(keptX(), 8.0);
    QVERIFY(!QFileInfo::exists(statePath() + ".conflict"));
    QCOMPARE(messages().size(), 0);
  }

  // The end of the desktop session writes what the timer has not yet.
  void sessionEndWrites() {
    open();
    type("77");
    QVERIFY(keeper->savePending());
    keeper->sessionEnding();
    QVERIFY(!keeper->savePending());
    QCOMPARE(keptX(), 77.0);
    // and it is the application's session signal that calls it.
    QVERIFY(QObject::disconnect(qApp, &QGuiApplication::commitDataRequest, keeper, nullptr));
  }
};

QTEST_MAIN(StateGuardTest)
#include "test_state_guard.moc"
