// SPDX-License-Identifier: MIT
// The local socket that makes a second zelk hand over to the first: a plain
// Unix-domain socket watched by the event loop, which costs the window no
// network library.
#include "ui/qt/files/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <cstring>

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

// The socket's address, or false when the path is too long for one.
bool addressOf(const QString& path, sockaddr_un& address) {
  const QByteArray bytes = QFile::encodeName(path);
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (bytes.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
  std::memcpy(address.sun_path, bytes.constData(), static_cast<size_t>(bytes.size()));
  return true;
}

// Waits up to kAnswerWaitMs for `events` on `fd`.
bool ready(int fd, short events) {
  pollfd p{fd, events, 0};
  int n;
  do {
    n = ::poll(&p, 1, kAnswerWaitMs);
  } while (n < 0 && errno == EINTR);
  return n > 0 && (p.revents & events) != 0;
}

// A later start's connection: one line asks for the window; "ok" answers.
class StartRequest final : public QObject {
 public:
  StartRequest(int fd, std::function<void()> onRaise, QObject* parent)
      : QObject(parent), fd_(fd), onRaise_(std::move(onRaise)) {
    auto* notifier = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { read(); });
  }
  ~StartRequest() override { ::close(fd_); }

 private:
  // The request, "raise\n", comes in one piece; an end of file or an
  // error ends the connection without it.
  void read() {
    char buffer[16];
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (n > 0) {
      onRaise_();
      static const char kOk[] = "ok\n";
      [[maybe_unused]] const ssize_t sent = ::send(fd_, kOk, sizeof kOk - 1, MSG_NOSIGNAL);
    }
    deleteLater();
  }

  int fd_;
  std::function<void()> onRaise_;
};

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

SingleInstance::~SingleInstance() {
  if (listener_ < 0) return;
  delete notifier_;
  ::close(listener_);
  ::unlink(QFile::encodeName(socketPath_).constData());
}

bool SingleInstance::askRunningWindow() {
  // No socket, no window: the usual first start stops here.
  if (!QFileInfo::exists(socketPath_)) return false;
  sockaddr_un address;
  if (!addressOf(socketPath_, address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  // A dead window's socket refuses at once; a live one accepts, even when
  // that window is too busy to answer at once.
  bool live = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  if (!live && errno == EINPROGRESS && ready(fd, POLLOUT)) {
    int error = 0;
    socklen_t length = sizeof error;
    live = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
  }
  if (live) {
    static const char kRaise[] = "raise\n";
    if (::send(fd, kRaise, sizeof kRaise - 1, MSG_NOSIGNAL) > 0 && ready(fd, POLLIN)) {
      char answer[8];
      [[maybe_unused]] const ssize_t n = ::read(fd, answer, sizeof answer);
    }
  }
  ::close(fd);
  return live;
}

bool SingleInstance::listen(std::function<void()> onRaise) {
  sockaddr_un address;
  if (listener_ >= 0 || !addressOf(socketPath_, address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  const auto* at = reinterpret_cast<const sockaddr*>(&address);
  bool bound = ::bind(fd, at, sizeof address) == 0;
  if (!bound && errno == EADDRINUSE) {
    // Nobody answered before, so the socket there is a dead window's.
    ::unlink(address.sun_path);
    bound = ::bind(fd, at, sizeof address) == 0;
  }
  // Only this user may ask the window anything.
  if (!bound || ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
    if (bound) ::unlink(address.sun_path);
    ::close(fd);
    return false;
  }
  listener_ = fd;
  onRaise_ = std::move(onRaise);
  notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { acceptStarts(); });
  return true;
}

void SingleInstance::acceptStarts() {
  for (;;) {
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0) return;  // none left (EAGAIN), or one that gave up
    new StartRequest(client, onRaise_, this);
  }
}

void bringToFront(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace zelk
