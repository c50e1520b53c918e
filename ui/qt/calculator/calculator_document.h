// SPDX-License-Identifier: MIT
// The calculation every window shares: the calculator, its tape, its undo
// history and the one change signal. The main window owns it and hands it
// to the windows beside the keypad, which never need the keypad widget.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "engine/calculator.h"

namespace zelk {

class QtEditControl;
class Tape;
class UndoHistory;

class CalculatorDocument final : public QObject {
 public:
  CalculatorDocument();
  ~CalculatorDocument() override;

  Calculator& calculator() { return calc_; }
  const Calculator& calculator() const { return calc_; }

  // The tape, in the text control that shows it, and the undo history of
  // both; there once the keypad widget has attached its tape.
  Tape& tape() { return *tape_; }
  QtEditControl& tapeEdit() { return *tapeEdit_; }
  // Every key press and every change a window makes to the calculator or
  // the tape goes through it, so it can be undone.
  UndoHistory& history() { return *history_; }
  // Called by the widget that shows the tape, once it is built and before
  // it goes: the history records the calculator and that tape.
  void attachTape(Tape& tape, QtEditControl& edit);
  void detachTape();

  // The zoom the calculator is shown at, which the windows beside it follow.
  double zoom() const { return zoom_; }
  void setZoom(double zoom) { zoom_ = zoom; }

  // The one way to follow the calculator: `observer` is told after a key
  // has run, after a change from outside (notifyChanged), after a new zoom,
  // and soon after anything was drawn, so that whatever mirrors the
  // calculator's state can look again. It is told for as long as `owner`
  // lives.
  void addChangeObserver(const QObject* owner, std::function<void()> observer);
  // Called by whoever changes the calculator from outside (a pasted number).
  void notifyChanged();
  // The same once the current event is done, however often it is asked.
  void notifySoon();

 private:
  Calculator calc_;
  Tape* tape_ = nullptr;
  QtEditControl* tapeEdit_ = nullptr;
  std::unique_ptr<UndoHistory> history_;
  double zoom_ = 1.0;

  struct Observer {
    QPointer<const QObject> owner;
    std::function<void()> tell;
  };
  std::vector<Observer> observers_;
  bool notifyQueued_ = false;
};

}  // namespace zelk
