// SPDX-License-Identifier: MIT
// The chart's widget: a framebuffer the size of the widget, drawn anew
// for each schedule and size.
#include "ui/qt/money/schedule_chart.h"

#include "ui/qt/money/locale_numbers.h"

namespace zelk {

ScheduleChart::ScheduleChart(QWidget* parent) : FramebufferWidget(parent) {
  setMinimumHeight(150);
  setAccessibleName(tr("Chart of the balance and the cumulative interest"));
}

void ScheduleChart::setSchedule(const AmortizationSchedule* schedule) {
  schedule_ = schedule;
  render();
}

void ScheduleChart::resizeEvent(QResizeEvent*) { render(); }

void ScheduleChart::render() {
  newFramebuffer();
  drawPicture();
}

void ScheduleChart::drawPicture() {
  drawOnFramebuffer([this](Canvas& c) {
    plot_ = drawScheduleChart(c, schedule_, width(), height(), localeNumbers());
  });
}

}  // namespace zelk
