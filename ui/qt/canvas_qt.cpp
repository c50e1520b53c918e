// Drawing the picture with QPainter on an image.
#include "ui/qt/canvas_qt.h"

#include <QString>

#include "ui/qt/canvas_fonts.h"

namespace zelk {

namespace {
// Implements the drawing canvas with a QPainter that stays open on a QImage for the canvas's whole
// life. The image is either the caller's or one the canvas owns, as made by createCompatible for
// off-screen work. Callers use logical coordinates, which the image's pixel ratio scales; only
// reading pixels back from an image needs device pixels, which devicePixels supplies.
QColor qcolor(Color c) { return QColor(c.r, c.g, c.b); }
QString qtext(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
}  // namespace

// The painter keeps using the caller's image until the destructor ends it, so the image must
// outlive the canvas.
QtCanvas::QtCanvas(QImage& image, const CanvasFonts& fonts)
    : image_(image), fonts_(fonts), painter_(&image), dpr_(image.devicePixelRatio()) {}

QtCanvas::QtCanvas(int w, int h, qreal dpr, const CanvasFonts& fonts)
    : owned_(QSize(qRound(w * dpr), qRound(h * dpr)), QImage::Format_RGB32),
      image_(owned_),
      fonts_(fonts),
      dpr_(dpr) {
  // Must come before begin(), so that the painter opens with logical coordinates: 10 units at
  // ratio 1.5 cover 15 pixels.
  owned_.setDevicePixelRatio(dpr);
  painter_.begin(&owned_);
}

QtCanvas::~QtCanvas() { painter_.end(); }

void QtCanvas::fillRect(const Rect& r, Color c) {
  painter_.fillRect(QRect(r.left, r.top, r.width(), r.height()), qcolor(c));
}

void QtCanvas::textOut(int x, int y, CanvasFont font, std::string_view utf8) {
  const QString s = qtext(utf8);
  if (!transparentText()) {
    // Opaque text first clears its whole cell, as wide as textExtent reports, so older text does
    // not show through.
    const int w = qRound(fonts_.metrics(font).horizontalAdvance(s));
    painter_.fillRect(QRect(x, y, w, fonts_.cellHeight(font)), Qt::white);
  }
  painter_.setFont(fonts_.font(font));
  painter_.setPen(Qt::black);
  // QPainter places text by its baseline while y is the top of the cell, hence the added offset.
  painter_.drawText(QPoint(x, y + fonts_.baseline(font)), s);
}

int QtCanvas::textExtent(CanvasFont font, std::string_view utf8) {
  return qRound(fonts_.metrics(font).horizontalAdvance(qtext(utf8)));
}

bool QtCanvas::hasOwnCaptionGlyphs() const { return fonts_.ownCaptionGlyphs(); }

QRectF QtCanvas::devicePixels(int x, int y, int w, int h) const {
  return QRectF(qRound(x * dpr_), qRound(y * dpr_), qRound(w * dpr_), qRound(h * dpr_));
}

void QtCanvas::copyRect(int sx, int sy, int w, int h, int dx, int dy) {
  if (w <= 0 || h <= 0) return;
  // The areas overlap: take the pixels out first.
  const QImage pixels = image_.copy(devicePixels(sx, sy, w, h).toRect());
  painter_.drawImage(QRectF(dx, dy, w, h), pixels);
}

std::unique_ptr<Canvas> QtCanvas::createCompatible(int w, int h) {
  return std::make_unique<QtCanvas>(w, h, dpr_, fonts_);
}

void QtCanvas::copyFrom(Canvas& src, int sx, int sy, int w, int h, int dx, int dy) {
  // The cast is unchecked: src must be a QtCanvas, such as one from createCompatible.
  const auto& from = static_cast<QtCanvas&>(src);
  painter_.drawImage(QRectF(dx, dy, w, h), from.image_, from.devicePixels(sx, sy, w, h));
}

void QtCanvas::setClip(const Rect& r) {
  painter_.setClipRect(QRect(r.left, r.top, r.width(), r.height()));
}

void QtCanvas::clearClip() { painter_.setClipping(false); }

}  // namespace zelk
