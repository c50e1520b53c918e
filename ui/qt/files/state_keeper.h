// SPDX-License-Identifier: MIT
// Continuous memory for the window: the kept state is read at start, and
// written shortly after the calculator changes (at most once a second), when
// the window closes and when the desktop session ends. The state's lock is
// held from start to end.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <string>

#include "ui/files/kept_state_file.h"

class QWidget;

namespace zelk {

class CalculatorDocument;
struct CashFlowSheet;

class StateKeeper final : public QObject {
  Q_DECLARE_TR_FUNCTIONS(StateKeeper)

 public:
  // Writes never follow a change sooner than this, so typing a long number
  // costs one write, not one per key.
  static constexpr int kSaveDelayMs = 1000;
  // How long a start waits for another program (zelk-batch) to let go of
  // the lock before it tells the user and keeps nothing.
  static constexpr std::chrono::milliseconds kLockWait{2000};

  // Keeps `doc` for `window`, which it saves at closing and tells the user in.
  StateKeeper(CalculatorDocument& doc, QWidget& window, QString path);

  // $XDG_STATE_HOME/zelk/state.json, by default ~/.local/state/zelk/state.json.
  static QString defaultPath();

  // Keeps the cash-flow worksheet too: restore() fills it, save() writes
  // it. Its owner outlives the keeper and tells the calculator's followers
  // (CalculatorDocument::notifyChanged) when it changed.
  void keepFlows(CashFlowSheet& flows) { flows_ = &flows; }
  // And the bond worksheet, alike.
  void keepBond(BondSheet& bond) { bond_ = &bond; }

  // At start, the window shown: takes the lock, then the kept state unless
  // `fresh`; the user is told once when the lock or the file was not usable.
  void start(bool fresh);

  // Puts the kept state into the calculator and its tape. A file that is
  // not usable is set aside and the calculator starts fresh; the returned
  // sentence then tells the user so (empty when there is nothing to tell).
  QString restore();

  // Writes the state now unless the file already holds it. A file another
  // program changed meanwhile is set aside, and the user told once. Returns
  // false with the reason in lastError() when the write failed.
  bool save();

  // The desktop session is ending (logging out, shutting down).
  void sessionEnding() { save(); }

  const QString& path() const { return path_; }
  bool keeping() const { return keeping_; }
  const QString& lastError() const { return lastError_; }
  bool savePending() const { return timer_.isActive(); }
  // How many times the file has been written (each write is whole).
  int writeCount() const { return writeCount_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  std::string currentState() const;
  void changed();
  // Takes the lock; false, with the sentence for the user, when it cannot.
  bool lock(QString& problem);

  CalculatorDocument& doc_;
  QWidget& window_;
  CashFlowSheet* flows_ = nullptr;
  BondSheet* bond_ = nullptr;
  QString path_;
  KeptStateFile kept_;
  QTimer timer_;
  std::string lastWritten_;
  QString lastError_;
  // Off when a bad file could not be set aside: it is never overwritten.
  bool keeping_ = true;
  bool failureTold_ = false;
  bool conflictTold_ = false;
  int writeCount_ = 0;
};

}  // namespace zelk
