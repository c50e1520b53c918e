// SPDX-License-Identifier: MIT
// The socket through which a later start finds the window: answered while
// the window listens, refused (and taken over) once it is gone, private to
// the user, removed on exit.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

#include "ui/qt/files/single_instance.h"

class SingleInstanceTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString state(const char* name) { return dir_.filePath(QString::fromLatin1(name)); }

 private slots:
  void answeredWhileListeningGoneAfter() {
    const QString path = state("a/state.json");
    int raised = 0;
    {
      zelk::SingleInstance window(path);
      QVERIFY(!zelk::SingleInstance(path).askRunningWindow());  // nothing there yet
      QVERIFY(window.listen([&raised] { ++raised; }));
      struct stat st {};
      QCOMPARE(::stat(QFile::encodeName(window.socketPath()).constData(), &st), 0);
      QVERIFY(S_ISSOCK(st.st_mode));
      QCOMPARE(st.st_mode & 0777, 0600u);
      // Two later starts, each one a request to come to the front.
      QVERIFY(zelk::SingleInstance(path).askRunningWindow());
      QVERIFY(zelk::SingleInstance(path).askRunningWindow());
      QTRY_COMPARE(raised, 2);
      // Another state file is another calculator.
      QVERIFY(!zelk::SingleInstance(state("b/state.json")).askRunningWindow());
    }
    QVERIFY(!QFile::exists(zelk::SingleInstance::socketPathFor(path)));
    QVERIFY(!zelk::SingleInstance(path).askRunningWindow());
  }

  // A window killed outright leaves its socket file; it refuses, and the
  // next window takes its place.
  void deadWindowsSocketIsTakenOver() {
    const QString path = state("c/state.json");
    const QByteArray socketPath = QFile::encodeName(zelk::SingleInstance::socketPathFor(path));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFile::exists(QString::fromLocal8Bit(socketPath)));
    QVERIFY(!zelk::SingleInstance(path).askRunningWindow());
    int raised = 0;
    zelk::SingleInstance window(path);
    QVERIFY(window.listen([&raised] { ++raised; }));
    QVERIFY(zelk::SingleInstance(path).askRunningWindow());
    QTRY_COMPARE(raised, 1);
  }

  void pathTooLongForASocket() {
    qputenv("XDG_RUNTIME_DIR", QByteArray("/tmp/") + QByteArray(120, 'x'));
    zelk::SingleInstance window(state("d/state.json"));
    QVERIFY(!window.listen([] {}));
    QVERIFY(!window.askRunningWindow());
    qunsetenv("XDG_RUNTIME_DIR");
  }
};

QTEST_MAIN(SingleInstanceTest)
#include "test_single_instance.moc"
