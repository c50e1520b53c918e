// SPDX-License-Identifier: MIT
// Turning the bar's actions into the tape's scroll requests.
#include "ui/qt/platform/scroll_bar_qt.h"

namespace zelk {

QtScrollBar::QtScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
  setFocusPolicy(Qt::NoFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  // Dragging moves only the thumb; the position is given on release.
  setTracking(false);
  setSingleStep(1);
  setPageStep(1);
  QScrollBar::setRange(0, 0);
  connect(this, &QAbstractSlider::actionTriggered, this, [this](int a) { action(a); });
}

void QtScrollBar::setRange(int min, int max, bool) { QScrollBar::setRange(min, max); }

void QtScrollBar::setPos(int pos, bool) { setValue(pos); }

void QtScrollBar::action(int sliderAction) {
  ScrollRequest request;
  switch (sliderAction) {
    case SliderSingleStepSub: request = ScrollRequest::LineUp; break;
    case SliderSingleStepAdd: request = ScrollRequest::LineDown; break;
    case SliderPageStepSub: request = ScrollRequest::PageUp; break;
    case SliderPageStepAdd: request = ScrollRequest::PageDown; break;
    case SliderToMinimum: request = ScrollRequest::Top; break;
    case SliderToMaximum: request = ScrollRequest::Bottom; break;
    case SliderMove:
      if (isSliderDown()) return;
      request = ScrollRequest::ThumbPosition;
      break;
    default: return;
  }
  const int wanted = sliderPosition();
  // The program places the thumb, not the bar.
  setSliderPosition(value());
  if (onRequest_) onRequest_(request, wanted);
}

}  // namespace zelk
