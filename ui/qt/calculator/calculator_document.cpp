// SPDX-License-Identifier: MIT
// The shared calculation and its change signal.
#include "ui/qt/calculator/calculator_document.h"

#include <QTimer>
#include <algorithm>

#include "ui/calculator/undo_history.h"
#include "ui/qt/platform/edit_control_qt.h"

namespace zelk {

CalculatorDocument::CalculatorDocument() = default;

CalculatorDocument::~CalculatorDocument() { detachTape(); }

void CalculatorDocument::attachTape(Tape& tape, QtEditControl& edit) {
  tape_ = &tape;
  tapeEdit_ = &edit;
  // A kept tape put back later is a change outside any step, which the
  // history answers by starting empty.
  history_ = std::make_unique<UndoHistory>(calc_, tape, edit);
}

void CalculatorDocument::detachTape() {
  history_.reset();
  tape_ = nullptr;
  tapeEdit_ = nullptr;
}

void CalculatorDocument::addChangeObserver(const QObject* owner, std::function<void()> observer) {
  observers_.push_back({owner, std::move(observer)});
}

void CalculatorDocument::notifyChanged() {
  notifyQueued_ = false;
  // An observer whose owner is gone is dropped. The others are told from a
  // copy of the list, which an observer may add to.
  observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                  [](const Observer& o) { return o.owner.isNull(); }),
                   observers_.end());
  const std::vector<Observer> now = observers_;
  for (const Observer& o : now) {
    if (!o.owner.isNull()) o.tell();
  }
}

void CalculatorDocument::notifySoon() {
  if (notifyQueued_ || observers_.empty()) return;
  notifyQueued_ = true;
  QTimer::singleShot(0, this, [this] { notifyChanged(); });
}

}  // namespace zelk
