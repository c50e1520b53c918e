// SPDX-License-Identifier: MIT
// One window per state file: a later start finds the window that keeps the
// same file through a per-user local socket, brings it to the front, and ends.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;
class QWidget;

namespace zelk {

class SingleInstance final : public QObject {
 public:
  explicit SingleInstance(const QString& statePath, QObject* parent = nullptr);

  // The socket's full path: $XDG_RUNTIME_DIR (or the temporary folder, with
  // the user's id) and a hash of the state file's canonical path.
  static QString socketPathFor(const QString& statePath);

  // True when a window keeping the same state answered and was asked to
  // come to the front. Costs next to nothing when no socket is there.
  bool askRunningWindow();

  // Listens for later starts, calling `onRaise` for each. A socket left by
  // a window that was killed is removed first. False when it cannot listen
  // (the window then runs on, only without this guard).
  bool listen(std::function<void()> onRaise);

  const QString& socketPath() const { return socketPath_; }

 private:
  QString socketPath_;
  QLocalServer* server_ = nullptr;
};

// Shows `window` unminimized, raised and active.
void bringToFront(QWidget& window);

}  // namespace zelk
