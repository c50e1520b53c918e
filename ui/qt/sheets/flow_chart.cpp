// Drawing the flows' bars and their running discounted sum.
#include "ui/qt/sheets/flow_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zelk {

std::vector<double> runningDiscountedSums(const std::vector<CashFlowRow>& rows,
                                          double ratePercent) {
  std::vector<double> sums;
  if (!cashFlowRateProblem(ratePercent).empty()) return sums;
  const double v = 1 / (1 + ratePercent / 100);
  double sum = 0;
  long period = 0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const long count = k == 0 ? 1 : rows[k].count;
    // The row's periods at once, as a geometric series: counts run to
    // 99,999 and must not be summed one by one.
    const double first = std::pow(v, static_cast<double>(period));
    const double factor = v == 1 ? static_cast<double>(count)
                                 : (1 - std::pow(v, static_cast<double>(count))) / (1 - v);
    sum += rows[k].amount * first * factor;
    sums.push_back(sum);
    period += count;
  }
  return sums;
}

FlowChart::FlowChart(const CashFlowSheet& sheet, QWidget* parent) : QWidget(parent), sheet_(sheet) {
  setObjectName(QStringLiteral("flowChart"));
  setAccessibleName(QStringLiteral("Chart of the flows and their running discounted sum"));
  setMinimumSize(240, 120);
}

void FlowChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const auto& rows = sheet_.rows;
  if (rows.empty()) return;
  const std::vector<double> sums = runningDiscountedSums(rows, sheet_.ratePercent);
  double top = 0, bottom = 0;
  for (const CashFlowRow& r : rows)
    top = std::max(top, r.amount), bottom = std::min(bottom, r.amount);
  for (double s : sums) {
    if (std::isfinite(s)) top = std::max(top, s), bottom = std::min(bottom, s);
  }
  if (top == bottom) top = 1;
  const QRectF area = QRectF(rect()).adjusted(8, 8, -8, -8);
  auto y = [&](double v) { return area.bottom() - (v - bottom) / (top - bottom) * area.height(); };
  const double step = area.width() / static_cast<double>(rows.size());
  p.setPen(Qt::gray);
  p.drawLine(QPointF(area.left(), y(0)), QPointF(area.right(), y(0)));
  p.setPen(Qt::NoPen);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const double x = area.left() + step * static_cast<double>(k);
    const double v = rows[k].amount;
    p.setBrush(v >= 0 ? QColor(0x2e, 0x7d, 0x32) : QColor(0xc6, 0x28, 0x28));
    p.drawRect(QRectF(QPointF(x + step * 0.15, y(std::max(v, 0.0))),
                      QPointF(x + step * 0.85, y(std::min(v, 0.0)))));
  }
  if (sums.empty()) return;
  QPainterPath line;
  for (std::size_t k = 0; k < sums.size(); ++k) {
    const QPointF at(area.left() + step * (static_cast<double>(k) + 0.5), y(sums[k]));
    k == 0 ? line.moveTo(at) : line.lineTo(at);
  }
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x15, 0x65, 0xc0), 2));
  p.drawPath(line);
}

}  // namespace zelk
