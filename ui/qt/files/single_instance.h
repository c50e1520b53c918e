// SPDX-License-Identifier: MIT
// One window per state file: a later start finds the window that keeps the
// same file through a per-user local socket, brings it to the front, and ends.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QSocketNotifier;
class QWidget;

namespace zelk {

class SingleInstance final : public QObject {
 public:
  explicit SingleInstance(const QString& statePath, QObject* parent = nullptr);
  // Stops listening and removes the socket.
  ~SingleInstance() override;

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
  // A later start wrote to the listening socket: answer each whole line.
  void acceptStarts();

  QString socketPath_;
  int listener_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  std::function<void()> onRaise_;
};

// Shows `window` unminimized, raised and active.
void bringToFront(QWidget& window);

}  // namespace zelk
