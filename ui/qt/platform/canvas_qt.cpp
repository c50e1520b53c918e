// SPDX-License-Identifier: MIT
// Drawing the picture with QPainter on an image.
#include "ui/qt/platform/canvas_qt.h"

#include <QString>

#include "ui/qt/platform/canvas_fonts.h"

namespace zelk {

namespace {
QColor qcolor(Color c) { return QColor(c.r, c.g, c.b); }
QString qtext(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
}  // namespace

QtCanvas::QtCanvas(QImage& image, const CanvasFonts& fonts)
    : image_(image), fonts_(fonts), painter_(&image), dpr_(image.devicePixelRatio()) {}

QtCanvas::QtCanvas(int w, int h, qreal dpr, const CanvasFonts& fonts)
    : owned_(QSize(qRound(w * dpr), qRound(h * dpr)), QImage::Format_RGB32),
      image_(owned_),
      fonts_(fonts),
      dpr_(dpr) {
  owned_.setDevicePixelRatio(dpr);
  painter_.begin(&owned_);
}

QtCanvas::~QtCanvas() { painter_.end(); }

void QtCanvas::fillRect(const Rect& r, Color c) {
  painter_.fillRect(QRect(r.left, r.top, r.width(), r.height()), qcolor(c));
}

void QtCanvas::fillTriangle(PointF a, PointF b, PointF c, Color col) {
  const QPointF corners[3] = {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}};
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(qcolor(col));
  painter_.drawPolygon(corners, 3);
  painter_.restore();
}

void QtCanvas::textOut(int x, int y, CanvasFont font, std::string_view utf8) {
  const QString s = qtext(utf8);
  if (!transparentText()) {
    const int w = qRound(fonts_.metrics(font).horizontalAdvance(s));
    painter_.fillRect(QRect(x, y, w, fonts_.cellHeight(font)), Qt::white);
  }
  painter_.setFont(fonts_.font(font));
  painter_.setPen(Qt::black);
  painter_.drawText(QPoint(x, y + fonts_.baseline(font)), s);
}

int QtCanvas::textExtent(CanvasFont font, std::string_view utf8) {
  return qRound(fonts_.metrics(font).horizontalAdvance(qtext(utf8)));
}

bool QtCanvas::hasOwnCaptionGlyphs() const { return fonts_.ownCaptionGlyphs(); }

QRectF QtCanvas::devicePixels(int x, int y, int w, int h) const {
  // Each edge rounded on its own, as the fills round them, so that a copy
  // takes exactly the pixels a drawing of the same rectangle set.
  const int left = qRound(x * dpr_);
  const int top = qRound(y * dpr_);
  return QRectF(left, top, qRound((x + w) * dpr_) - left, qRound((y + h) * dpr_) - top);
}

void QtCanvas::blit(const QImage& from, const QRectF& source, int dx, int dy) {
  // Pixel for pixel at the device origin of (dx, dy): at a fractional
  // ratio a scaled copy would smear the pressed looks.
  QImage pixels = from.copy(source.toRect());
  pixels.setDevicePixelRatio(dpr_);
  painter_.drawImage(QPointF(qRound(dx * dpr_) / dpr_, qRound(dy * dpr_) / dpr_), pixels);
}

void QtCanvas::copyRect(int sx, int sy, int w, int h, int dx, int dy) {
  if (w <= 0 || h <= 0) return;
  // The areas overlap: blit takes the pixels out first.
  blit(image_, devicePixels(sx, sy, w, h), dx, dy);
}

std::unique_ptr<Canvas> QtCanvas::createCompatible(int w, int h) {
  return std::make_unique<QtCanvas>(w, h, dpr_, fonts_);
}

void QtCanvas::copyFrom(Canvas& src, int sx, int sy, int w, int h, int dx, int dy) {
  const auto& from = static_cast<QtCanvas&>(src);
  blit(from.image_, from.devicePixels(sx, sy, w, h), dx, dy);
}

void QtCanvas::setClip(const Rect& r) {
  painter_.setClipRect(QRect(r.left, r.top, r.width(), r.height()));
}

void QtCanvas::clearClip() { painter_.setClipping(false); }

}  // namespace zelk
