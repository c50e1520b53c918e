// SPDX-License-Identifier: MIT
// The framebuffer of a drawn widget: made to the screen's pixel ratio and
// the zoom, drawn through the canvas, copied to the screen.
#include "ui/qt/platform/framebuffer_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/qt/platform/canvas_fonts.h"
#include "ui/qt/platform/canvas_qt.h"

namespace zelk {

FramebufferWidget::FramebufferWidget(QWidget* parent) : QWidget(parent) {
  // Every pixel comes from the framebuffer: nothing to erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

bool FramebufferWidget::ensureFramebuffer() {
  const qreal dpr = devicePixelRatioF() * zoom_;
  const QSize client = clientSize();
  const QSize pixels(qRound(client.width() * dpr), qRound(client.height() * dpr));
  if (!image_.isNull() && image_.size() == pixels && qFuzzyCompare(image_.devicePixelRatio(), dpr))
    return false;
  image_ = QImage(pixels, QImage::Format_RGB32);
  image_.setDevicePixelRatio(dpr);
  return true;
}

void FramebufferWidget::newFramebuffer() {
  image_ = QImage();
  ensureFramebuffer();
}

void FramebufferWidget::drawOnFramebuffer(const std::function<void(Canvas&)>& fn) {
  {
    QtCanvas canvas(image_, CanvasFonts::instance());
    fn(canvas);
  }
  update();
}

void FramebufferWidget::paintEvent(QPaintEvent* e) {
  if (ensureFramebuffer()) drawPicture();
  QPainter p(this);
  p.setClipRegion(e->region());
  if (surround_.isValid()) p.fillRect(rect(), surround_);
  p.drawImage(QRectF(QPointF(0, 0), QSizeF(image_.size()) / devicePixelRatioF()), image_);
}

}  // namespace zelk
