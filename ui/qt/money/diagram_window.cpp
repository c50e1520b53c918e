// SPDX-License-Identifier: MIT
// The diagram's widget and its window beside the calculator.
#include "ui/qt/money/diagram_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "engine/calculator.h"
#include "ui/qt/calculator/calculator_document.h"
#include "ui/qt/money/locale_numbers.h"

namespace zelk {

namespace {

// The diagram's own size when it first opens, in the picture's pixels.
constexpr int kStartWidth = 600;
constexpr int kStartHeight = 300;
constexpr int kMinWidth = 360;
constexpr int kMinHeight = 200;
// Between the calculator and the diagram.
constexpr int kGap = 8;

// The choices in the order the menu offers them; none is the automatic one,
// as the TVM keys compute.
const std::array<std::optional<DiagramReading>, 4> kReadings{
    std::nullopt, DiagramReading::AsTyped, DiagramReading::Loan, DiagramReading::Savings};

}  // namespace

DiagramView::DiagramView(CalculatorDocument& doc, QWidget* parent)
    : FramebufferWidget(parent), doc_(doc) {
  // The window's edge may fall inside a pixel of the picture.
  setSurround(Qt::white);
  // A screen reader lands on the diagram and reads its sentence.
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("Cash-flow diagram"));
  setZoomFactor(doc.zoom());
  setMinimumSize(qRound(kMinWidth * zoom()), qRound(kMinHeight * zoom()));
  resize(qRound(kStartWidth * zoom()), qRound(kStartHeight * zoom()));
}

QSize DiagramView::clientSize() const {
  return QSize(qRound(width() / zoom()), qRound(height() / zoom()));
}

void DiagramView::refresh() {
  const MoneyRegisters now = MoneyRegisters::of(doc_.calculator());
  const bool zoomed = !qFuzzyCompare(doc_.zoom(), zoom());
  if (now == seen_ && !zoomed && !framebuffer().isNull()) return;
  seen_ = now;
  if (zoomed) {
    setZoomFactor(doc_.zoom());
    setMinimumSize(qRound(kMinWidth * zoom()), qRound(kMinHeight * zoom()));
  }
  model_ = diagramFromRegisters(doc_.calculator(), chosen_, localeNumbers());
  setAccessibleDescription(QString::fromStdString(describeDiagram(model_)));
  render();
}

void DiagramView::setReading(std::optional<DiagramReading> reading) {
  chosen_ = reading;
  seen_ = MoneyRegisters{};  // looked at again and drawn anew
  refresh();
}

void DiagramView::drawPicture() {
  const QSize client = clientSize();
  drawOnFramebuffer([&](Canvas& c) {
    geometry_ = drawDiagram(c, model_, {0, 0, client.width(), client.height()}, localeNumbers());
  });
}

void DiagramView::render() {
  newFramebuffer();
  drawPicture();
}

void DiagramView::resizeEvent(QResizeEvent*) {
  if (framebuffer().isNull()) {
    refresh();
  } else {
    render();
  }
}

DiagramWindow::DiagramWindow(CalculatorDocument& doc, QWidget* parent)
    : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("diagramWindow"));
  setWindowTitle(tr("Cash-Flow Diagram"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(6, 4, 6, 4);
  choice_ = new QComboBox(this);
  choice_->setObjectName(QStringLiteral("diagramReading"));
  choice_->addItems({tr("Automatic"), tr("As typed"), tr("Loan"), tr("Savings")});
  choice_->setAccessibleName(tr("Reading"));
  auto* label = new QLabel(tr("&Reading:"), this);
  label->setBuddy(choice_);
  bar->addWidget(label);
  bar->addWidget(choice_);
  bar->addStretch(1);
  layout->addLayout(bar);

  view_ = new DiagramView(doc, this);
  layout->addWidget(view_, 1);
  layout->activate();
  resize(view_->size().width(), view_->size().height() + bar->sizeHint().height());

  connect(choice_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0 && i < static_cast<int>(kReadings.size())) view_->setReading(kReadings[i]);
  });
  doc.addChangeObserver(this, [this] {
    if (isVisible()) followZoom();
  });
}

QSize DiagramWindow::fitted(QSize size) const {
  const QScreen* s = screen();
  if (s == nullptr) return size;
  const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
  const QSize room = s->availableGeometry().size() - frame;
  return size.boundedTo(room).expandedTo(minimumSizeHint());
}

void DiagramWindow::followZoom() {
  const QSize client = view_->clientSize();
  const qreal before = view_->zoom();
  view_->refresh();
  if (!qFuzzyCompare(before, view_->zoom())) {
    // The view's new minimum reaches the window before the new size, so a
    // smaller zoom can shrink it.
    layout()->activate();
    const QSize around = size() - view_->size();
    const qreal z = view_->zoom();
    resize(fitted(QSize(qRound(client.width() * z), qRound(client.height() * z)) + around));
    // Grown past the screen's edge: moved back inside.
    if (const QScreen* s = screen()) {
      const QRect room = s->availableGeometry();
      const QSize frame = frameGeometry().size() - geometry().size();
      const QPoint at = frameGeometry().topLeft();
      move(std::clamp(at.x(), room.left(),
                      std::max(room.left(), room.right() + 1 - width() - frame.width())),
           std::clamp(at.y(), room.top(),
                      std::max(room.top(), room.bottom() + 1 - height() - frame.height())));
    }
  }
}

void DiagramWindow::showBeside(const QWidget& main) {
  if (!isVisible()) {
    const QRect frame = main.frameGeometry();
    // This window's frame is not known before it is shown: the
    // calculator's is the best guess.
    const QSize edge = main.frameGeometry().size() - main.geometry().size();
    QSize size = fitted(this->size());
    QPoint at(frame.right() + 1 + kGap, frame.top());
    if (const QScreen* s = main.screen()) {
      const QRect room = s->availableGeometry();
      const int right = room.right() + 1 - at.x() - edge.width();
      const int left = frame.left() - kGap - room.left() - edge.width();
      const int narrowest = minimumSizeHint().width();
      if (right < size.width() && left >= size.width()) {
        at.setX(frame.left() - kGap - size.width() - edge.width());
      } else if (right < size.width() && std::max(right, left) >= narrowest) {
        // Narrower, on the side with more room.
        size.setWidth(std::max(right, left));
        if (left > right) at.setX(room.left());
      } else if (right < size.width()) {
        at.setX(std::max(room.left(), room.right() + 1 - size.width() - edge.width()));
      }
      at.setY(std::clamp(at.y(), room.top(),
                         std::max(room.top(), room.bottom() + 1 - size.height() - edge.height())));
    }
    resize(size);
    move(at);
  }
  followZoom();
  show();
  raise();
  activateWindow();
}

void showDiagramWindow(QWidget& main, CalculatorDocument& doc) {
  auto* w =
      main.findChild<DiagramWindow*>(QStringLiteral("diagramWindow"), Qt::FindDirectChildrenOnly);
  if (w == nullptr) w = new DiagramWindow(doc, &main);
  w->showBeside(main);
}

}  // namespace zelk
