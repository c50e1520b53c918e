// The diagram's widget, its window, and its place in the View menu.
#include "ui/qt/cash_flow_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <cstring>

#include "engine/calculator.h"
#include "ui/qt/calc_widget.h"
#include "ui/qt/canvas_fonts.h"
#include "ui/qt/canvas_qt.h"
#include "ui/qt/main_window.h"

namespace zelk {

namespace {

// The diagram's own size when it first opens, in the picture's pixels.
constexpr int kStartWidth = 600;
constexpr int kStartHeight = 300;
// The least size is in the picture's pixels too, and is multiplied by the zoom whenever it is
// applied.
constexpr int kMinWidth = 360;
constexpr int kMinHeight = 200;

}  // namespace

bool CashFlowView::Seen::operator==(const Seen& o) const {
  // Compared bit for bit: a NaN in a register must not redraw for ever.
  for (size_t k = 0; k < regs.size(); ++k) {
    // Bitwise comparison also tells 0.0 from -0.0, which costs one extra redraw and nothing more.
    if (std::memcmp(&regs[k], &o.regs[k], sizeof(double)) != 0) return false;
  }
  return begin == o.begin && format == o.format;
}

CashFlowView::CashFlowView(CalcWidget& calc, QWidget* parent) : QWidget(parent), calc_(calc) {
  // Tells Qt not to clear the background, so paintEvent has to cover the whole area itself, which
  // is why it fills with white first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A screen reader lands on the diagram and reads its sentence.
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QStringLiteral("Cash-flow diagram"));
  zoom_ = calc.zoom();
  setMinimumSize(qRound(kMinWidth * zoom_), qRound(kMinHeight * zoom_));
  resize(qRound(kStartWidth * zoom_), qRound(kStartHeight * zoom_));
}

// Takes the snapshot that refresh compares. A value that is not in Seen can change without causing
// a redraw.
CashFlowView::Seen CashFlowView::look() const {
  const Calculator& c = calc_.calculator();
  Seen s;
  for (size_t k = 0; k < s.regs.size(); ++k) s.regs[k] = c.regs.gFinRegs[k].gRegister;
  s.begin = c.finance.gBegEndFlag;
  s.format = c.display.wFormat;
  return s;
}

// The size with the zoom taken out: a view 900 wide at zoom 1.5 is 600 client pixels wide.
QSize CashFlowView::clientSize() const {
  return QSize(qRound(width() / zoom_), qRound(height() / zoom_));
}

void CashFlowView::refresh() {
  const Seen now = look();
  const bool zoomed = !qFuzzyCompare(calc_.zoom(), zoom_);
  // Observers may call this after each change, so it stops early when nothing differs. The null
  // check lets the first call through even if the registers equal a fresh Seen.
  if (now == seen_ && !zoomed && !image_.isNull()) return;
  seen_ = now;
  if (zoomed) {
    zoom_ = calc_.zoom();
    setMinimumSize(qRound(kMinWidth * zoom_), qRound(kMinHeight * zoom_));
  }
  model_ = cashFlowFromRegisters(calc_.calculator());
  setAccessibleDescription(QString::fromStdString(describeCashFlow(model_)));
  render();
}

void CashFlowView::render() {
  // Drawn at the screen's pixel ratio times the zoom, so the lines and the
  // text stay sharp at every zoom step.
  const qreal dpr = devicePixelRatioF() * zoom_;
  // With a screen ratio of 2 and zoom 1.5, dpr is 3: a 900-wide widget is 600 client pixels and
  // gets 1800 image pixels.
  const QSize client = clientSize();
  image_ = QImage(QSize(qRound(client.width() * dpr), qRound(client.height() * dpr)),
                  QImage::Format_RGB32);
  image_.setDevicePixelRatio(dpr);
  {
    // The inner block ends the canvas, and with it the painter on image_, before the image is used
    // for painting.
    QtCanvas canvas(image_, CanvasFonts::instance());
    geometry_ = drawCashFlow(canvas, model_, {0, 0, client.width(), client.height()});
  }
  update();
}

void CashFlowView::resizeEvent(QResizeEvent*) {
  if (image_.isNull()) {
    refresh();
  } else {
    // Only the size has changed, so the model is kept and just drawn again.
    render();
  }
}

void CashFlowView::paintEvent(QPaintEvent* e) {
  // Catches a move to a screen with another pixel ratio, which changes neither the registers nor
  // the zoom.
  if (image_.isNull() || !qFuzzyCompare(image_.devicePixelRatio(), devicePixelRatioF() * zoom_)) {
    render();
  }
  QPainter p(this);
  p.setClipRegion(e->region());
  p.fillRect(rect(), Qt::white);
  // Divided by the screen ratio alone, so the zoom stays in: 1800 pixels at ratio 2 cover 900
  // widget units.
  p.drawImage(QRectF(QPointF(0, 0), QSizeF(image_.size()) / devicePixelRatioF()), image_);
}

CashFlowWindow::CashFlowWindow(CalcWidget& calc, QWidget* parent)
    : QWidget(parent, Qt::Window), calc_(calc) {
  setObjectName(QStringLiteral("cashFlowWindow"));
  setWindowTitle(QStringLiteral("Cash-Flow Diagram"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new CashFlowView(calc, this);
  layout->addWidget(view_);
  resize(view_->size());

  // The observer is registered without an owner and may be called after this window is gone; the
  // QPointer is then null and the call does nothing.
  QPointer<CashFlowWindow> self(this);
  calc.addChangeObserver([self] {
    if (self && self->isVisible()) self->followZoom();
  });
}

void CashFlowWindow::followZoom() {
  // Size and zoom are read before refresh(), which changes the view's zoom. A 600x300 client area
  // going from zoom 1 to 1.5 becomes 900x450, so a size the user chose keeps its proportion.
  const QSize client = view_->clientSize();
  const qreal before = view_->zoom();
  view_->refresh();
  if (!qFuzzyCompare(before, view_->zoom())) {
    resize(QSize(qRound(client.width() * view_->zoom()), qRound(client.height() * view_->zoom())));
  }
}

void CashFlowWindow::showBeside(const QWidget& main) {
  // A window already open stays where the user put it; only a hidden one is placed.
  if (!isVisible()) {
    const QRect frame = main.frameGeometry();
    QPoint at(frame.right() + 8, frame.top());
    if (const QScreen* s = main.screen()) {
      const QRect room = s->availableGeometry();
      // With a main window from 1000 to 1500 on a screen ending at 1919, a width of 600 would
      // reach 2108, so it goes left to 392. The screen's left edge is the limit.
      if (at.x() + width() > room.right())
        at.setX(std::max(room.left(), frame.left() - 8 - width()));
    }
    move(at);
  }
  // The observer skips a hidden window, so changes made meanwhile are picked up here before it is
  // shown.
  followZoom();
  show();
  raise();
  activateWindow();
}

QAction* addCashFlowDiagram(MainWindow& main) {
  QMenu* menu = main.viewMenu();
  menu->addSeparator();
  QAction* a = menu->addAction(QStringLiteral("&Cash-Flow Diagram"));
  a->setObjectName(QStringLiteral("cashFlowAction"));
  a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  a->setShortcutContext(Qt::WindowShortcut);
  // Added to the window as well as the menu, which ties the window-wide shortcut to the main
  // window itself.
  main.addAction(a);
  QObject::connect(a, &QAction::triggered, &main, [&main] {
    auto* w = main.findChild<CashFlowWindow*>(QStringLiteral("cashFlowWindow"),
                                              Qt::FindDirectChildrenOnly);
    // Made on first use as a child of the main window, so the lookup above finds it next time and
    // it is destroyed with its parent.
    if (w == nullptr) w = new CashFlowWindow(main.calc(), &main);
    w->showBeside(main);
  });
  return a;
}

}  // namespace zelk
