// SPDX-License-Identifier: MIT
// The chart under the schedule's table: the balance and the cumulative
// interest over the periods, drawn by the Qt-free chart painter into the
// widget's framebuffer.
#pragma once

#include <QCoreApplication>

#include "ui/money/schedule_chart_painter.h"
#include "ui/platform/canvas.h"
#include "ui/qt/platform/framebuffer_widget.h"

namespace zelk {

class AmortizationSchedule;

class ScheduleChart final : public FramebufferWidget {
  Q_DECLARE_TR_FUNCTIONS(ScheduleChart)

 public:
  explicit ScheduleChart(QWidget* parent = nullptr);

  // The schedule to draw (or none); it must outlive its use here.
  void setSchedule(const AmortizationSchedule* schedule);
  // The plot's area in the widget's pixels.
  Rect plotArea() const { return plot_; }

 protected:
  QSize clientSize() const override { return size(); }
  void drawPicture() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // A new framebuffer with the chart drawn in it.
  void render();

  const AmortizationSchedule* schedule_ = nullptr;
  Rect plot_{};
};

}  // namespace zelk
