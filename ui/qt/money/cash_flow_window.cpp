// The diagram's widget and its window beside the calculator.
#include "ui/qt/money/cash_flow_window.h"

#include <QScreen>
#include <QVBoxLayout>
#include <cstring>

#include "engine/calculator.h"
#include "ui/qt/calculator/calc_widget.h"

namespace zelk {

namespace {

// The diagram's own size when it first opens, in the picture's pixels.
constexpr int kStartWidth = 600;
constexpr int kStartHeight = 300;
constexpr int kMinWidth = 360;
constexpr int kMinHeight = 200;

}  // namespace

bool CashFlowView::Seen::operator==(const Seen& o) const {
  // Compared bit for bit: a NaN in a register must not redraw for ever.
  for (size_t k = 0; k < regs.size(); ++k) {
    if (std::memcmp(&regs[k], &o.regs[k], sizeof(double)) != 0) return false;
  }
  return begin == o.begin && format == o.format;
}

CashFlowView::CashFlowView(CalcWidget& calc, QWidget* parent)
    : FramebufferWidget(parent), calc_(calc) {
  // The window's edge may fall inside a pixel of the picture.
  setSurround(Qt::white);
  // A screen reader lands on the diagram and reads its sentence.
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QStringLiteral("Cash-flow diagram"));
  setZoomFactor(calc.zoom());
  setMinimumSize(qRound(kMinWidth * zoom()), qRound(kMinHeight * zoom()));
  resize(qRound(kStartWidth * zoom()), qRound(kStartHeight * zoom()));
}

// A snapshot of the inputs refresh() watches. A value the diagram shows but this leaves out would
// not cause a redraw when it alone changes.
CashFlowView::Seen CashFlowView::look() const {
  const Calculator& c = calc_.calculator();
  Seen s;
  for (size_t k = 0; k < s.regs.size(); ++k) s.regs[k] = c.regs.gFinRegs[k].gRegister;
  s.begin = c.finance.gBegEndFlag;
  s.format = c.display.wFormat;
  return s;
}

// Undoes the zoom: a widget 900 wide at zoom 1.5 gives 600.
QSize CashFlowView::clientSize() const {
  return QSize(qRound(width() / zoom()), qRound(height() / zoom()));
}

void CashFlowView::refresh() {
  const Seen now = look();
  const bool zoomed = !qFuzzyCompare(calc_.zoom(), zoom());
  // The null test lets the first drawing through even when the registers equal a fresh Seen.
  if (now == seen_ && !zoomed && !framebuffer().isNull()) return;
  seen_ = now;
  if (zoomed) {
    // The factor goes first, because zoom() in the next line must already give the new value.
    setZoomFactor(calc_.zoom());
    setMinimumSize(qRound(kMinWidth * zoom()), qRound(kMinHeight * zoom()));
  }
  model_ = cashFlowFromRegisters(calc_.calculator());
  setAccessibleDescription(QString::fromStdString(describeCashFlow(model_)));
  render();
}

void CashFlowView::drawPicture() {
  const QSize client = clientSize();
  drawOnFramebuffer([&](Canvas& c) {
    geometry_ = drawCashFlow(c, model_, {0, 0, client.width(), client.height()});
  });
}

void CashFlowView::render() {
  newFramebuffer();
  drawPicture();
}

void CashFlowView::resizeEvent(QResizeEvent*) {
  if (framebuffer().isNull()) {
    refresh();
  } else {
    // With unchanged registers refresh() would return early and leave the picture at its old size.
    render();
  }
}

CashFlowWindow::CashFlowWindow(CalcWidget& calc, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("cashFlowWindow"));
  setWindowTitle(QStringLiteral("Cash-Flow Diagram"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new CashFlowView(calc, this);
  layout->addWidget(view_);
  resize(view_->size());

  // A hidden window skips the work; showBeside() catches up by calling followZoom() before show().
  calc.addChangeObserver(this, [this] {
    if (isVisible()) followZoom();
  });
}

void CashFlowWindow::followZoom() {
  // Read before refresh() changes the zoom. Going from 1 to 2, a 600 x 300 view must become 1200 x
  // 600; read afterwards, it would count as 300 x 150 and the window would stay at 600 x 300.
  const QSize client = view_->clientSize();
  const qreal before = view_->zoom();
  view_->refresh();
  if (!qFuzzyCompare(before, view_->zoom())) {
    resize(QSize(qRound(client.width() * view_->zoom()), qRound(client.height() * view_->zoom())));
  }
}

void CashFlowWindow::showBeside(const QWidget& main) {
  // A window already on screen keeps the place the user gave it.
  if (!isVisible()) {
    const QRect frame = main.frameGeometry();
    QPoint at(frame.right() + 8, frame.top());
    if (const QScreen* s = main.screen()) {
      const QRect room = s->availableGeometry();
      // With a calculator frame from 1000 to 1399 and the screen ending at 1919, a 600 wide window
      // would reach 2008, so it goes to the left at 1000 - 8 - 600 = 392.
      if (at.x() + width() > room.right())
        at.setX(std::max(room.left(), frame.left() - 8 - width()));
    }
    move(at);
  }
  followZoom();
  show();
  raise();
  activateWindow();
}

void showCashFlowWindow(QWidget& main, CalcWidget& calc) {
  // Found by the object name set in the constructor; the two must stay the same, or each call
  // would make another window. The parent owns it.
  auto* w =
      main.findChild<CashFlowWindow*>(QStringLiteral("cashFlowWindow"), Qt::FindDirectChildrenOnly);
  if (w == nullptr) w = new CashFlowWindow(calc, &main);
  w->showBeside(main);
}

}  // namespace zelk
