// Sampling the schedule and drawing its two lines.
#include "ui/qt/schedule_chart.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>

#include "finance/amortization_schedule.h"
#include "ui/qt/canvas_fonts.h"
#include "ui/qt/canvas_qt.h"
#include "ui/qt/schedule_model.h"

namespace zelk {

namespace {

// Draws a schedule's balance and cumulative interest as two lines into an image of the widget's
// size. render() does all the drawing: it samples the schedule, fits a scale that takes in 0, then
// lays down frame, labels, lines and legend. It runs on a new schedule, on a resize and when a
// paint finds the pixel ratio changed; other paints only copy the image. The schedule is read
// again through the kept pointer at each render.
constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kGrey{160, 160, 160};
constexpr int kTextHeight = 13;

std::string money(double v) { return groupedNumber(QString::number(v, 'f', 0)).toStdString(); }

}  // namespace

ScheduleChart::ScheduleChart(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumHeight(150);
  setAccessibleName(QStringLiteral("Chart of the balance and the cumulative interest"));
}

void ScheduleChart::setSchedule(const AmortizationSchedule* schedule) {
  // The pointer is not compared with the old one, so passing it again redraws a schedule whose
  // contents have changed. Null leaves a plain white chart.
  schedule_ = schedule;
  render();
}

Rect ScheduleChart::plotArea() const {
  // The margins hold the value labels (left), the legend (top) and the period labels (bottom). A
  // widget of 400 by 150 gives 86, 23, 384, 129; the max() calls keep at least one pixel each way.
  return {86, kTextHeight + 10, std::max(87, width() - 16),
          std::max(kTextHeight + 11, height() - kTextHeight - 8)};
}

void ScheduleChart::resizeEvent(QResizeEvent*) { render(); }

void ScheduleChart::render() {
  const qreal dpr = devicePixelRatioF();
  // Sized in device pixels to stay sharp: at a ratio of 1.5, a widget of 400 by 150 gets an image
  // of 600 by 225.
  image_ = QImage(QSize(qRound(width() * dpr), qRound(height() * dpr)), QImage::Format_RGB32);
  image_.setDevicePixelRatio(dpr);
  QtCanvas c(image_, CanvasFonts::instance());
  c.fillRect({0, 0, width(), height()}, kWhite);
  c.setTransparentText(true);
  // Asked for before the early return, so that the blank chart replaces the old one on screen too.
  update();
  if (schedule_ == nullptr || width() < 120) return;

  const Rect plot = plotArea();
  const long n = schedule_->periods();
  // Every period when they fit, else one sample per pixel column; period
  // 0 is the balance before any payment.
  const int columns = plot.width();
  const long count = std::min<long>(n + 1, columns);
  std::vector<int> xs(static_cast<size_t>(count));
  std::vector<double> balance(xs.size()), interest(xs.size());
  const ScheduleRow first = schedule_->row(1);
  // Starting both at 0 keeps the zero line inside the scale, whatever the sign of the values.
  double lo = 0, hi = 0;
  for (long k = 0; k < count; ++k) {
    const size_t i = static_cast<size_t>(k);
    // With 360 periods on 300 columns, k = 150 gives 150 * 360 / 299 = 180.6, so period 181; the
    // last k, 299, gives exactly 360.
    const long p = count == n + 1 ? k : std::lround(static_cast<double>(k) * n / (count - 1));
    xs[i] = plot.left + static_cast<int>(std::lround(static_cast<double>(p) / n * (columns - 1)));
    if (p == 0) {
      // The opening balance is the first row's balance with its principal put back: 900 left after
      // repaying 100 means 1000.
      balance[i] = first.balance + first.principal;
      interest[i] = 0;
    } else {
      const ScheduleRow r = schedule_->row(p);
      balance[i] = r.balance;
      interest[i] = r.cumulativeInterest;
    }
    for (double v : {balance[i], interest[i]}) {
      if (std::isfinite(v)) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
      }
    }
  }
  // All samples may be 0 or not finite; a span of 1 then keeps yOf() from dividing by 0.
  if (!(hi > lo)) hi = lo + 1;
  auto yOf = [&](double v) {
    // Infinity is pinned to the top edge; minus infinity and NaN go to the bottom, as NaN > 0 is
    // false.
    if (!std::isfinite(v)) v = v > 0 ? hi : lo;
    return plot.bottom - 1 -
           static_cast<int>(std::lround((v - lo) / (hi - lo) * (plot.height() - 1)));
  };

  c.frameRect({plot.left - 1, plot.top - 1, plot.right + 1, plot.bottom + 1}, kGrey);
  const int zeroY = yOf(0);
  c.fillRect({plot.left, zeroY, plot.right, zeroY + 1}, kGrey);
  // The top, 0 and the bottom of the scale, each where it does not crowd
  // one drawn before.
  std::vector<int> labelled;
  // The order is the priority: 0 comes first, so when lo is 0 the bottom label falls on the same
  // row and is skipped.
  for (auto [value, y] :
       {std::pair<double, int>{0.0, zeroY}, {hi, plot.top}, {lo, plot.bottom - 1}}) {
    // A plain copy, because before C++20 a lambda cannot capture a structured binding.
    const int at = y;
    if (std::any_of(labelled.begin(), labelled.end(),
                    [at](int other) { return std::abs(other - at) < kTextHeight; })) {
      continue;
    }
    labelled.push_back(at);
    const std::string s = money(value);
    const int w = c.textExtent(CanvasFont::LED, s);
    c.textOut(plot.left - 6 - w, std::clamp(at - kTextHeight / 2, 0, height() - kTextHeight),
              CanvasFont::LED, s);
  }
  const std::string last = std::to_string(n);
  c.textOut(plot.left, plot.bottom + 3, CanvasFont::LED, "0");
  c.textOut(plot.right - c.textExtent(CanvasFont::LED, last), plot.bottom + 3, CanvasFont::LED,
            last);
  const std::string axis = "period";
  c.textOut((plot.left + plot.right - c.textExtent(CanvasFont::LED, axis)) / 2, plot.bottom + 3,
            CanvasFont::LED, axis);

  // Where the balance first falls to 0 or below.
  if (const long paid = schedule_->firstRowPaidOff(); paid > 0 && paid < n) {
    const int x =
        plot.left + static_cast<int>(std::lround(static_cast<double>(paid) / n * (columns - 1)));
    for (int y = plot.top; y < plot.bottom; y += 4) c.fillRect({x, y, x + 1, y + 2}, kBlack);
  }

  for (auto [values, colour] :
       {std::pair<const std::vector<double>*, Color>{&balance, kChartBalance},
        {&interest, kChartInterest}}) {
    c.selectPen(colour, 2);
    c.moveTo(xs[0], yOf((*values)[0]));
    for (size_t i = 1; i < xs.size(); ++i) c.lineTo(xs[i], yOf((*values)[i]));
    c.lineTo(xs.back() + 1, yOf(values->back()));
  }

  // The legend above the plot.
  int x = plot.left;
  for (auto [name, colour] : {std::pair<const char*, Color>{"Balance", kChartBalance},
                              {"Cumulative interest", kChartInterest}}) {
    c.fillRect({x, 5 + kTextHeight / 2 - 1, x + 16, 5 + kTextHeight / 2 + 2}, colour);
    c.textOut(x + 20, 5, CanvasFont::LED, name);
    x += 20 + c.textExtent(CanvasFont::LED, name) + 24;
  }
}

void ScheduleChart::paintEvent(QPaintEvent* e) {
  if (image_.isNull() || !qFuzzyCompare(image_.devicePixelRatio(), devicePixelRatioF())) render();
  QPainter p(this);
  p.setClipRegion(e->region());
  p.drawImage(QPointF(0, 0), image_);
}

}  // namespace zelk
