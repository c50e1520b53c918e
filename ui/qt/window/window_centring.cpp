// SPDX-License-Identifier: MIT
// Centring the window before it is shown and again when its frame is known.
#include "ui/qt/window/window_centring.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace zelk {

namespace {

void centreNow(QWidget& window) {
  const QScreen* s = window.screen();
  if (s == nullptr) return;
  const QRect area = s->geometry();
  // Before the window is shown its geometry is a placeholder: the layout
  // gives the size it will have. The frame adds what the manager draws.
  const QSize inner = window.isVisible() ? window.size() : window.sizeHint();
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  const QSize outer = inner + frame;
  window.move(area.left() + (area.width() - outer.width()) / 2,
              area.top() + (area.height() - outer.height()) / 2);
}

// Centres the window again the first time it stands in a frame, then goes.
class FrameWatcher final : public QObject {
 public:
  explicit FrameWatcher(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == &window_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize) &&
        window_.isVisible() && window_.frameGeometry() != window_.geometry()) {
      window_.removeEventFilter(this);
      deleteLater();
      centreNow(window_);
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void centreOnScreen(QWidget& window) {
  if (QLayout* l = window.layout()) l->activate();
  centreNow(window);
  if (!window.isVisible()) new FrameWatcher(window);
}

}  // namespace zelk
