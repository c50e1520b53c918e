// A small chart of the schedule under its table: the balance and the
// cumulative interest over the periods, drawn through the calculator's own
// canvas, one sample per pixel column.
#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "ui/canvas.h"

namespace zelk {

class AmortizationSchedule;

inline constexpr Color kChartBalance{0, 64, 192};
inline constexpr Color kChartInterest{208, 112, 0};

class ScheduleChart final : public QWidget {
 public:
  explicit ScheduleChart(QWidget* parent = nullptr);

  // The schedule to draw (or none); it must outlive its use here.
  void setSchedule(const AmortizationSchedule* schedule);
  const QImage& image() const { return image_; }
  // The plot's area in the widget's pixels.
  Rect plotArea() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void render();

  const AmortizationSchedule* schedule_ = nullptr;
  QImage image_;
};

}  // namespace zelk
