// SPDX-License-Identifier: MIT
// A one-shot watcher of the first paint event.
#include "ui/qt/platform/after_first_paint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace zelk {
namespace {

class FirstPaintWatcher final : public QObject {
 public:
  FirstPaintWatcher(QWidget& widget, std::function<void()> work)
      : QObject(&widget), widget_(&widget), work_(std::move(work)) {
    widget.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == widget_ && e->type() == QEvent::Paint && work_) {
      widget_->removeEventFilter(this);
      // The paint goes on first; the work waits for the loop's next turn.
      QTimer::singleShot(0, widget_, std::exchange(work_, {}));
      deleteLater();
    }
    return false;
  }

 private:
  QPointer<QWidget> widget_;
  std::function<void()> work_;
};

}  // namespace

void afterFirstPaint(QWidget& widget, std::function<void()> work) {
  new FirstPaintWatcher(widget, std::move(work));
}

}  // namespace zelk
