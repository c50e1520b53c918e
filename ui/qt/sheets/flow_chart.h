// SPDX-License-Identifier: MIT
// The cash-flow worksheet's chart: a bar for each period (its flow,
// received up, paid down), or for each group of periods when they do not
// fit, and the running discounted sum at each bar's end as a line, drawn
// with QPainter.
#pragma once

#include <QCoreApplication>
#include <QWidget>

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

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QRectF plotArea() const;
  static QString noteFor(const CashFlowBars& b);

  const CashFlowSheet& sheet_;
};

}  // namespace zelk
