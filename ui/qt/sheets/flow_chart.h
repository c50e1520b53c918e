// The cash-flow worksheet's chart: a bar for each row of flows (its amount,
// received up, paid down) and the running discounted sum at each row's end
// as a line, drawn with QPainter.
#pragma once

#include <QWidget>
#include <vector>

#include "ui/cash_flow_sheet.h"

namespace zelk {

// The sum of all flows up to the end of each row, each discounted to time
// 0 at `ratePercent`; empty when the rate cannot be used.
std::vector<double> runningDiscountedSums(const std::vector<CashFlowRow>& rows, double ratePercent);

class FlowChart final : public QWidget {
 public:
  FlowChart(const CashFlowSheet& sheet, QWidget* parent);
  QSize sizeHint() const override { return {420, 160}; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  const CashFlowSheet& sheet_;
};

}  // namespace zelk
