// SPDX-License-Identifier: MIT
// The real zelk program, offscreen: --fresh leaves the kept state unread,
// a plain start reads it, and a termination signal quits as closing the
// window does, keeping the state; --help and --version need no display.
#include <signal.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/calculator.h"
#include "ui/files/atomic_file.h"
#include "ui/files/state_file.h"

namespace {

// True once the program handles SIGTERM itself (its handler is installed
// before the window is made).
bool catchesTerm(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("SigCgt:"))
      return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
  }
  return false;
}

}  // namespace

class ZelkProcessTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  QString statePath() const { return dir.filePath(QStringLiteral("state/zelk/state.json")); }

  // Starts zelk, lets it come up, ends it with SIGTERM; its exit code.
  int runAndTerminate(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("HOME"), dir.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZELK_APP), args);
    if (!p.waitForStarted()) return -1;
    QElapsedTimer clock;
    clock.start();
    while (!catchesTerm(p.processId()) && clock.elapsed() < 20000) QTest::qWait(10);
    // Let it reach its event loop.
    QTest::qWait(300);
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    if (!p.waitForFinished(20000)) {
      p.kill();
      return -2;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -3;
  }

  void writeState(double x) {
    zelk::Calculator calc;
    calc.regs.gStackRegs[0].gRegister = x;
    QDir().mkpath(QFileInfo(statePath()).absolutePath());
    std::string error;
    QVERIFY(zelk::writeFileAtomically(statePath().toStdString(),
                                      zelk::serializeState(calc, "0.00\r\n42"), error));
  }
  double keptX() {
    zelk::Calculator calc;
    if (zelk::loadStateFile(statePath().toStdString(), calc).status != zelk::LoadStatus::Loaded) {
      return -1;
    }
    return calc.regs.gStackRegs[0].gRegister;
  }

 private slots:
  void init() {
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
  }

  // The start state replaces the kept one: it was not read.
  void freshDoesNotRead() {
    writeState(42);
    QCOMPARE(runAndTerminate({QStringLiteral("--fresh")}), 0);
    QCOMPARE(keptX(), 0.0);
  }

  // A plain start reads the kept state and keeps it.
  void plainStartReadsAndKeeps() {
    writeState(42);
    QCOMPARE(runAndTerminate({}), 0);
    QCOMPARE(keptX(), 42.0);
  }

  // A plain start reads a bad file, sets it aside, runs fresh and keeps
  // the fresh state; --fresh would not have looked at it.
  void badFileIsSetAsideByAPlainStart() {
    QDir().mkpath(QFileInfo(statePath()).absolutePath());
    QFile f(statePath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("{\"format\": \"zelk-state\", \"version\": 1, \"stack\": [1, 2");
    f.close();
    QCOMPARE(runAndTerminate({}), 0);
    QVERIFY(QFileInfo::exists(statePath() + ".bad"));
    QCOMPARE(keptX(), 0.0);
  }

  // Refused before a display is looked for: no window, no state file.
  void unknownOptionIsRefusedFirst_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("named");
    QTest::newRow("misspelt") << QStringList{"--frsh"} << QByteArray("--frsh");
    QTest::newRow("after fresh") << QStringList{"--fresh", "--bogus"} << QByteArray("--bogus");
    QTest::newRow("a word") << QStringList{"loan"} << QByteArray("loan");
  }
  void unknownOptionIsRefusedFirst() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, named);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
      env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZELK_APP), args);
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 2);
    const QByteArray said = p.readAllStandardError();
    QVERIFY2(said.contains("unknown option " + named), said.constData());
    QVERIFY2(!said.contains("display"), said.constData());
    QVERIFY(!QFileInfo::exists(statePath()));
  }

  // Qt's own options still reach Qt.
  void qtOptionsAreLeftForQt() {
    QCOMPARE(runAndTerminate(
                 {QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--fresh")}),
             0);
  }

  // A help that cannot be written is not a help given.
  void helpToAFullDeviceFails() {
    QProcess p;
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    p.start(QStringLiteral(ZELK_APP), {QStringLiteral("--help")});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 1);
    const QByteArray said = p.readAllStandardError();
    QVERIFY2(said.startsWith("zelk: cannot write the answer: No space left on device"),
             said.constData());
  }

  // Answered on standard output without a display and without a window.
  void helpAndVersionNeedNoDisplay_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("starts");
    QTest::newRow("help") << "--help" << QByteArray("Usage: zelk");
    QTest::newRow("h") << "-h" << QByteArray("Usage: zelk");
    QTest::newRow("version") << "--version" << QByteArray("zelk " ZELK_VERSION "\n");
  }
  void helpAndVersionNeedNoDisplay() {
    QFETCH(QString, option);
    QFETCH(QByteArray, starts);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
      env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZELK_APP), {option});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(p.readAllStandardOutput().startsWith(starts));
    QVERIFY(p.readAllStandardError().isEmpty());
    QVERIFY(!QFileInfo::exists(statePath()));
  }
};

QTEST_GUILESS_MAIN(ZelkProcessTest)
#include "test_zelk_process.moc"
