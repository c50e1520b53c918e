// SPDX-License-Identifier: MIT
// The window keeps its state: restored from the file, bad files set aside
// with one message, --fresh ignoring the file. Every test has its own
// empty XDG state folder.
#include <QMessageBox>
#include <QtTest>

#include "engine/calculator.h"
#include "kept_state_fixture.h"
#include "ui/files/state_file.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/platform/edit_control_qt.h"

class KeptStateTest : public QObject, KeptStateFixture {
  Q_OBJECT

 private slots:
  void init() { useEmptyFolders(); }
  void cleanup() { closeWindow(); }

  void pathFollowsXdgStateHome() {
    QCOMPARE(zelk::StateKeeper::defaultPath(), statePath());
    // Unset or relative: the default under the home folder.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", folderRoot().toUtf8());
    qputenv("XDG_STATE_HOME", "relative/state");
    QCOMPARE(zelk::StateKeeper::defaultPath(), folder(".local/state/zelk/state.json"));
    qunsetenv("XDG_STATE_HOME");
    QCOMPARE(zelk::StateKeeper::defaultPath(), folder(".local/state/zelk/state.json"));
    qputenv("HOME", home);
  }

  // Everything kept comes back in a new window; the folder is created.
  void closingKeepsAndStartingRestores() {
    open();
    QVERIFY(!QFileInfo::exists(statePath()));
    // 1 STO 3, BEG, four decimals, 2 Ent 0.5 + (LAST X 0.5), 7 CHS typed
    // and not ended, n = 360 (the financial register 0).
    type("360n1m3bft42\r0.5+7h");
    engine().regs.gDataRegs[19].gRegister = -0.0;
    const QString tapeBefore = tape();
    const zelk::Calculator before = engine();
    closeByUser();
    QVERIFY(QFileInfo::exists(statePath()));
    QCOMPARE(QFileInfo(QFileInfo(statePath()).absolutePath()).permissions() & 0x0077, 0);

    open();
    const zelk::Calculator& after = engine();
    for (int k = 0; k < zelk::kStackSize; ++k) {
      QCOMPARE(after.regs.gStackRegs[k].gRegister, before.regs.gStackRegs[k].gRegister);
    }
    QCOMPARE(after.regs.gStackRegs[0].gRegister, -7.0);
    QCOMPARE(after.regs.gStackRegs[1].gRegister, 2.5);
    QCOMPARE(after.regs.gLastXReg.gRegister, 0.5);
    QCOMPARE(after.regs.gFinRegs[0].gRegister, 360.0);
    for (int k = 0; k < zelk::kDataRegCount; ++k) {
      QCOMPARE(after.regs.gDataRegs[k].gRegister, before.regs.gDataRegs[k].gRegister);
    }
    QCOMPARE(after.regs.gDataRegs[3].gRegister, 1.0);
    QVERIFY(std::signbit(after.regs.gDataRegs[19].gRegister));
    QCOMPARE(after.finance.gBegEndFlag, 1);
    QCOMPARE(after.display.wDecPlaces, 4);
    // The typed number came back ended: the next digit starts a new one.
    QCOMPARE(after.entry.gInputActive, 0);
    QCOMPARE(QString::fromLatin1(after.display.gLEDStr).trimmed(), QStringLiteral("-7.0000"));
    QCOMPARE(tape(), tapeBefore);
    QVERIFY(tape().endsWith(QStringLiteral("\n-7")));
    type("3+");
    QCOMPARE(engine().regs.gStackRegs[0].gRegister, -4.0);
    QVERIFY(messages().isEmpty());
  }

  // Shifts, prompts and errors are not kept.
  void transientStateIsNotKept_data() {
    QTest::addColumn<QString>("keys");
    QTest::newRow("TOP shift") << "5\rt";
    QTest::newRow("STO prompt open") << "5\rm";
    QTest::newRow("error on the display") << "5\r0/";
  }
  void transientStateIsNotKept() {
    QFETCH(QString, keys);
    open();
    type(keys.toLatin1().constData());
    closeByUser();
    open();
    QCOMPARE(engine().dispatch.gPromptFlag, 0);
    QCOMPARE(engine().dispatch.gTopShift, 0);
    QCOMPARE(engine().display.gMsgActive, 0);
    QCOMPARE(engine().regs.gStackRegs[0].gRegister, keys.endsWith("/") ? 0.0 : 5.0);
    type("1+");
    QCOMPARE(engine().regs.gStackRegs[0].gRegister, keys.endsWith("/") ? 1.0 : 6.0);
  }

  // Text pasted into the tape survives restarts unchanged; what the tape
  // cannot hold becomes '?' once and then stays.
  void tapeTextSurvivesRestarts() {
    open();
    widget().edit().moveCursor(QTextCursor::End);
    widget().edit().insertPlainText(QStringLiteral("\nprice \u00a35 \u20ac6"));
    closeByUser();
    open();
    QVERIFY2(tape().endsWith(QStringLiteral("\nprice \u00a35 ?6")), qPrintable(tape()));
    const QString once = tape();
    closeByUser();
    open();
    QCOMPARE(tape(), once);
  }

  void badFileIsSetAsideAndTold_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    zelk::Calculator calc;
    calc.regs.gStackRegs[0].gRegister = 42;
    const QByteArray good = QByteArray::fromStdString(zelk::serializeState(calc, "0.00\r\n42"));
    QTest::newRow("not JSON") << QByteArray("\x01\x02 garbage") << "not a complete JSON object";
    QTest::newRow("truncated") << good.left(good.size() / 2) << "not a complete JSON object";
    QTest::newRow("empty") << QByteArray() << "not a complete JSON object";
    const QByteArray version = "\"version\": " + QByteArray::number(zelk::kStateFormatVersion);
    QTest::newRow("newer format") << QByteArray(good).replace(
                                         version,
                                         "\"version\": " +
                                             QByteArray::number(zelk::kStateFormatVersion + 1))
                                  << "newer version";
    QTest::newRow("decimals out of range")
        << QByteArray(good).replace("\"decimals\": 2", "\"decimals\": 12") << "\"decimals\"";
    QTest::newRow("register not a number")
        << QByteArray(good).replace("\"lastx\": 0", "\"lastx\": \"x\"") << "\"lastx\"";
  }
  void badFileIsSetAsideAndTold() {
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    writeAll(statePath(), content);
    open();
    // Fresh: the start state, the one-line tape.
    QCOMPARE(engine().regs.gStackRegs[0].gRegister, 0.0);
    QCOMPARE(tape(), QStringLiteral("          0.00"));
    QVERIFY(!QFileInfo::exists(statePath()));
    QCOMPARE(readAll(statePath() + ".bad"), content);
    const QList<QMessageBox*> told = messages();
    QCOMPARE(told.size(), 1);
    const QString text = told.first()->text();
    QVERIFY2(text.contains(reason) && text.contains(statePath() + ".bad") &&
                 text.contains(QStringLiteral("starts fresh")),
             qPrintable(text));
    QCOMPARE(text.count(QLatin1Char('.')) - text.count(QStringLiteral(".json")) -
                 text.count(QStringLiteral(".bad")),
             1);  // one sentence

    // The next start is quiet, and the next state is written anew.
    type("5\r");
    closeByUser();
    open();
    QVERIFY(messages().isEmpty());
    QCOMPARE(engine().regs.gStackRegs[0].gRegister, 5.0);
  }

  // A second bad file never overwrites the first one set aside.
  void secondBadFileGetsItsOwnName() {
    writeAll(statePath() + ".bad", "first");
    writeAll(statePath(), "second");
    open();
    QCOMPARE(readAll(statePath() + ".bad"), QByteArray("first"));
    QCOMPARE(readAll(statePath() + ".bad.1"), QByteArray("second"));
    QCOMPARE(messages().size(), 1);
    QVERIFY(messages().first()->text().contains(statePath() + ".bad.1"));
  }

  void freshIgnoresTheFile() {
    zelk::Calculator kept;
    kept.regs.gStackRegs[0].gRegister = 42;
    const QByteArray good = QByteArray::fromStdString(zelk::serializeState(kept, "0.00\r\n42"));
    writeAll(statePath(), good);
    open(true);
    QCOMPARE(engine().regs.gStackRegs[0].gRegister, 0.0);
    QCOMPARE(tape(), QStringLiteral("          0.00"));
    QCOMPARE(readAll(statePath()), good);
    // A bad file is not even looked at.
    closeByUser();
    writeAll(statePath(), "garbage");
    open(true);
    QVERIFY(messages().isEmpty());
    QVERIFY(!QFileInfo::exists(statePath() + ".bad"));
  }
};

QTEST_MAIN(KeptStateTest)
#include "test_kept_state.moc"
