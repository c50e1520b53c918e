// SPDX-License-Identifier: MIT
// The local socket that makes a second zelk hand over to the first.
#include "ui/qt/files/single_instance.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace zelk {

namespace {

// The longest a later start waits on the socket; a live window answers at
// once from its event loop, a dead one's socket refuses at once.
constexpr int kAnswerWaitMs = 500;

// The file's path with every part that exists resolved (links, "..", "."),
// so that two spellings of one file give one socket. The file and even its
// folder may not exist yet on a first start.
QString canonicalPath(const QString& path) {
  QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
  QString rest;
  while (!info.exists() && !info.isRoot() && info.fileName() != QString()) {
    rest = QLatin1Char('/') + info.fileName() + rest;
    info = QFileInfo(info.absolutePath());
  }
  const QString base = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
  return QDir::cleanPath(base + rest);
}

}  // namespace

SingleInstance::SingleInstance(const QString& statePath, QObject* parent)
    : QObject(parent), socketPath_(socketPathFor(statePath)) {}

QString SingleInstance::socketPathFor(const QString& statePath) {
  const QByteArray hash =
      QCryptographicHash::hash(canonicalPath(statePath).toUtf8(), QCryptographicHash::Sha256)
          .toHex()
          .left(16);
  const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
  if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime)) {
    return runtime + QStringLiteral("/zelk-") + QString::fromLatin1(hash);
  }
  // Without a runtime folder the shared temporary folder is used; the
  // user's id in the name keeps users apart.
  return QDir::tempPath() + QStringLiteral("/zelk-%1-").arg(::getuid()) + QString::fromLatin1(hash);
}

bool SingleInstance::askRunningWindow() {
  // No socket, no window: the usual first start stops here.
  if (!QFileInfo::exists(socketPath_)) return false;
  QLocalSocket socket;
  socket.connectToServer(socketPath_);
  if (!socket.waitForConnected(kAnswerWaitMs)) return false;
  // A socket that accepts belongs to a live window (a dead one's refuses),
  // even when that window is too busy to answer at once.
  socket.write("raise\n");
  if (socket.waitForBytesWritten(kAnswerWaitMs)) socket.waitForReadyRead(kAnswerWaitMs);
  socket.disconnectFromServer();
  return true;
}

bool SingleInstance::listen(std::function<void()> onRaise) {
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(socketPath_)) {
    // Nobody answered before, so the socket there is a dead window's.
    QLocalServer::removeServer(socketPath_);
    if (!server_->listen(socketPath_)) return false;
  }
  connect(server_, &QLocalServer::newConnection, this, [this, onRaise] {
    while (QLocalSocket* client = server_->nextPendingConnection()) {
      connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
      connect(client, &QLocalSocket::readyRead, client, [client, onRaise] {
        if (!client->canReadLine()) return;
        client->readAll();
        onRaise();
        client->write("ok\n");
        client->flush();
      });
    }
  });
  return true;
}

void bringToFront(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace zelk
