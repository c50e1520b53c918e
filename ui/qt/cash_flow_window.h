// The cash-flow diagram window beside the calculator: the diagram of the
// five financial registers, following them live, sharp at the window's
// zoom, and said in one sentence for screen readers.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <string>

#include "ui/cash_flow.h"
#include "ui/cash_flow_painter.h"

class QAction;

namespace zelk {

class CalcWidget;
class MainWindow;

class CashFlowView final : public QWidget {
 public:
  explicit CashFlowView(CalcWidget& calc, QWidget* parent = nullptr);

  // Looks at the registers again; redraws when what they describe changed.
  void refresh();
  const CashFlowModel& model() const { return model_; }
  const CashFlowGeometry& layout() const { return geometry_; }
  // The picture as last drawn, at the device pixel ratio times the zoom.
  const QImage& image() const { return image_; }
  qreal zoom() const { return zoom_; }
  // The size in the picture's own pixels.
  QSize clientSize() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  struct Seen {
    std::array<double, 5> regs{};
    int begin = -1;
    std::string format;
    bool operator==(const Seen& o) const;
  };
  Seen look() const;
  void render();

  CalcWidget& calc_;
  CashFlowModel model_;
  CashFlowGeometry geometry_;
  Seen seen_;
  QImage image_;
  qreal zoom_ = 1;
};

class CashFlowWindow final : public QWidget {
 public:
  CashFlowWindow(CalcWidget& calc, QWidget* parent);
  CashFlowView& view() { return *view_; }
  // Shows the window beside `main`, or on top when already shown.
  void showBeside(const QWidget& main);

 private:
  // A new zoom of the calculator keeps the diagram's own size.
  void followZoom();

  CalcWidget& calc_;
  CashFlowView* view_;
};

// Adds "Cash-Flow Diagram" (Ctrl+D) at the end of the View menu; the window
// is made the first time it is asked for.
QAction* addCashFlowDiagram(MainWindow& main);

}  // namespace zelk
