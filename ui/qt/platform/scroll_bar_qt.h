// SPDX-License-Identifier: MIT
// The tape's vertical scroll bar. It never moves its thumb by itself: each
// request goes to a handler, which sets the position.
#pragma once

#include <QScrollBar>
#include <functional>

#include "ui/platform/edit_control.h"

namespace zelk {

class QtScrollBar final : public QScrollBar, public ScrollBar {
 public:
  explicit QtScrollBar(QWidget* parent);

  void setRange(int min, int max, bool redraw) override;
  void setPos(int pos, bool redraw) override;
  int pos() const override { return value(); }
  int rangeMax() const override { return maximum(); }

  void setRequestHandler(std::function<void(ScrollRequest, int)> handler) {
    onRequest_ = std::move(handler);
  }

 private:
  void action(int sliderAction);

  std::function<void(ScrollRequest, int)> onRequest_;
};

}  // namespace zelk
