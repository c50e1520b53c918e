// SPDX-License-Identifier: MIT
// What the kept-state tests share: the state file's path, its bytes read
// and written, and a window opened and closed as zelk and the user do.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QString>
#include <QtTest>

#include "ui/qt/files/state_keeper.h"
#include "ui/qt/window/main_window.h"
#include "window_fixture.h"

inline QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(bytes), bytes.size());
}

class KeptStateFixture : public WindowFixture {
 public:
  zelk::StateKeeper* keeper = nullptr;

  QString statePath() const { return folder(QStringLiteral("state/zelk/state.json")); }

  // A window as zelk starts it.
  void open(bool fresh = false) {
    for (QMessageBox* box : messages()) box->close();
    makeWindow();
    keeper = new zelk::StateKeeper(document(), *w, zelk::StateKeeper::defaultPath());
    showWindow(Wait::Exposed);
    keeper->start(fresh);
  }
  // Closed as the user closes it, which writes the state.
  void closeByUser() {
    w->close();
    w.reset();
    keeper = nullptr;
  }
};
