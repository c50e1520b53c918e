// SPDX-License-Identifier: MIT
// Drawing the flows' bars and their running discounted sum.
#include "ui/qt/sheets/flow_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>

#include "ui/qt/platform/locale_number.h"

namespace zelk {

namespace {

// The narrowest bar step, in pixels, before periods are grouped.
constexpr double kLeastStep = 3;
constexpr double kMargin = 8;
// A dated bar's width, in pixels, whatever the days between the dates.
constexpr double kDatedBar = 6;

}  // namespace

FlowChart::FlowChart(const CashFlowSheet& sheet, QWidget* parent) : QWidget(parent), sheet_(sheet) {
  setObjectName(QStringLiteral("flowChart"));
  setAccessibleName(tr("Chart of the flows and their running discounted sum"));
  setMinimumSize(240, 120);
}

QRectF FlowChart::plotArea() const {
  return QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

CashFlowBars FlowChart::bars() const {
  const long fit = static_cast<long>(std::floor(plotArea().width() / kLeastStep));
  return cashFlowBars(sheet_.rows, sheet_.ratePercent, std::max(1L, fit));
}

DatedCashFlowBars FlowChart::datedBars() const {
  std::string why;
  const std::vector<DatedCashFlow> rows = datedCashFlowRows(sheet_, why);
  return datedCashFlowBars(rows, sheet_.ratePercent);
}

double FlowChart::dayX(int64_t days, int64_t first, int64_t last) const {
  // Half a bar's width kept free at each end, so the first and last bars
  // show whole.
  const QRectF area = plotArea().adjusted(kDatedBar, 0, -kDatedBar, 0);
  if (last == first) return area.center().x();
  return area.left() +
         area.width() * static_cast<double>(days - first) / static_cast<double>(last - first);
}

QString FlowChart::groupNote() const { return noteFor(bars()); }

QString FlowChart::noteFor(const CashFlowBars& b) {
  if (b.periodsPerBar <= 1) return {};
  return tr("each bar: %1 periods").arg(localeWhole(b.periodsPerBar));
}

void FlowChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  if (sheet_.rows.empty()) return;
  if (sheet_.dated) {
    paintDated(p);
    return;
  }
  const CashFlowBars b = bars();
  const QRectF area = plotArea();
  const double step = area.width() / static_cast<double>(b.amounts.size());
  paintBars(p, area, b.amounts, b.sums, noteFor(b), step * 0.7,
            [&](std::size_t k) { return area.left() + step * (static_cast<double>(k) + 0.5); });
}

void FlowChart::paintDated(QPainter& p) {
  const DatedCashFlowBars b = datedBars();
  if (b.days.empty()) return;
  const int64_t first = b.days.front(), last = b.days.back();
  // The axis's ends, in days from the first row's date, at its right end.
  const QString note = tr("days %1 to %2")
                           .arg(localeWhole(static_cast<long long>(first)),
                                localeWhole(static_cast<long long>(last)));
  paintBars(p, plotArea(), b.amounts, b.sums, note, kDatedBar,
            [&](std::size_t k) { return dayX(b.days[k], first, last); });
}

// The zero line, a bar for each amount centred at centreX(k), the note (if
// any) at the top right on white so that the bars under it do not hide it,
// and the running sums as a line through the same centres.
void FlowChart::paintBars(QPainter& p, const QRectF& area, const std::vector<double>& amounts,
                          const std::vector<double>& sums, const QString& note, double barWidth,
                          const std::function<double(std::size_t)>& centreX) {
  double top = 0, bottom = 0;
  for (double v : amounts) top = std::max(top, v), bottom = std::min(bottom, v);
  for (double s : sums) {
    if (std::isfinite(s)) top = std::max(top, s), bottom = std::min(bottom, s);
  }
  if (top == bottom) top = 1;
  auto y = [&](double v) { return area.bottom() - (v - bottom) / (top - bottom) * area.height(); };
  p.setPen(Qt::gray);
  p.drawLine(QPointF(area.left(), y(0)), QPointF(area.right(), y(0)));
  p.setPen(Qt::NoPen);
  for (std::size_t k = 0; k < amounts.size(); ++k) {
    const double x = centreX(k);
    const double v = amounts[k];
    p.setBrush(v >= 0 ? QColor(0x2e, 0x7d, 0x32) : QColor(0xc6, 0x28, 0x28));
    p.drawRect(QRectF(QPointF(x - barWidth / 2, y(std::max(v, 0.0))),
                      QPointF(x + barWidth / 2, y(std::min(v, 0.0)))));
  }
  if (!note.isEmpty()) {
    const QRectF box = p.fontMetrics().boundingRect(note).adjusted(-3, -1, 3, 1);
    const QRectF at(area.right() - box.width(), area.top(), box.width(), box.height());
    p.fillRect(at, Qt::white);
    p.setPen(Qt::black);
    p.drawText(at, Qt::AlignCenter, note);
  }
  if (sums.empty()) return;
  QPainterPath line;
  for (std::size_t k = 0; k < sums.size(); ++k) {
    const QPointF at(centreX(k), y(sums[k]));
    k == 0 ? line.moveTo(at) : line.lineTo(at);
  }
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x15, 0x65, 0xc0), 2));
  p.drawPath(line);
}

}  // namespace zelk
