// SPDX-License-Identifier: MIT
// The cash-flow worksheet's chart: a bar for each period (its flow,
// received up, paid down), or for each group of periods when they do not
// fit, and the running discounted sum at each bar's end as a line, drawn
// with QPainter. On a dated worksheet the bars stand at their dates, on a
// time axis in days from the first row's date.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/sheets/cash_flows_bars.h"
#include "ui/sheets/cash_flows_sheet.h"

namespace zelk {

class FlowChart final : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(FlowChart)

 public:
  FlowChart(const CashFlowSheet& sheet, QWidget* parent);
  QSize sizeHint() const override { return {420, 160}; }
  // The bars as the chart draws them at its present width.
  CashFlowBars bars() const;
  // The note over the bars when each sums several periods, else "".
  QString groupNote() const;
  // The dated worksheet's bars; none while a row has no date.
  DatedCashFlowBars datedBars() const;
  // Where the bar `days` days after the first row's date stands, in pixels
  // from the chart's left edge, for bars spanning `first` to `last` days.
  double dayX(int64_t days, int64_t first, int64_t last) const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QRectF plotArea() const;
  void paintDated(QPainter& p);
  static void paintBars(QPainter& p, const QRectF& area, const std::vector<double>& amounts,
                        const std::vector<double>& sums, const QString& note, double barWidth,
                        const std::function<double(std::size_t)>& centreX);
  static QString noteFor(const CashFlowBars& b);

  const CashFlowSheet& sheet_;
};

}  // namespace zelk
