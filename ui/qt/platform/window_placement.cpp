// SPDX-License-Identifier: MIT
// Placing the windows that open beside the calculator.
#include "ui/qt/platform/window_placement.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zelk {

QRect placeBesideIn(const QRect& main, QSize outer, const QRect& room, int gap) {
  outer = outer.boundedTo(room.size());
  const int onRight = room.right() + 1 - (main.right() + 1 + gap);
  const int onLeft = main.left() - gap - room.left();
  int x = main.right() + 1 + gap;
  // The left when only it has room, or when neither has and it has more.
  if (onRight < outer.width() && (onLeft >= outer.width() || onLeft > onRight)) {
    x = main.left() - gap - outer.width();
  }
  x = std::clamp(x, room.left(), room.right() + 1 - outer.width());
  const int y = std::clamp(main.top(), room.top(), room.bottom() + 1 - outer.height());
  return {QPoint(x, y), outer};
}

void showBeside(QWidget& window, const QWidget& main) {
  if (!window.isVisible()) {
    if (QLayout* l = window.layout()) l->activate();
    QSize inner = window.size().expandedTo(window.sizeHint()).expandedTo(window.minimumSize());
    // A window's frame is not known before it is shown: the calculator's
    // is the best guess.
    const QSize frame = main.frameGeometry().size() - main.geometry().size();
    if (const QScreen* s = main.screen()) {
      const QRect at =
          placeBesideIn(main.frameGeometry(), inner + frame, s->availableGeometry(), 8);
      inner = (at.size() - frame).expandedTo(QSize(1, 1));
      window.resize(inner);
      window.move(at.topLeft());
    }
  }
  window.show();
  window.raise();
  window.activateWindow();
}

void keepOnScreen(QWidget& window) {
  const QScreen* s = window.screen();
  if (s == nullptr || !window.isVisible()) return;
  const QRect room = s->availableGeometry();
  // The frame as it will be once the window has its new size.
  const QSize edge = window.frameGeometry().size() - window.geometry().size();
  const QSize outer = window.size() + edge;
  const QPoint at = window.frameGeometry().topLeft();
  const QPoint inside(
      std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())),
      std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
  if (inside != at) window.move(inside);
}

}  // namespace zelk
