// SPDX-License-Identifier: MIT
// The canvas over an image: the window's framebuffer or an off-screen
// face. Coordinates are client pixels; at a device pixel ratio above 1
// the image holds more pixels and the picture stays sharp.
#pragma once

#include <QImage>
#include <QPainter>

#include "ui/platform/canvas.h"

namespace zelk {

class CanvasFonts;

class QtCanvas final : public Canvas {
 public:
  // Draws into `image` (which must outlive the canvas).
  QtCanvas(QImage& image, const CanvasFonts& fonts);
  // An image of its own, w by h client pixels.
  QtCanvas(int w, int h, qreal dpr, const CanvasFonts& fonts);
  ~QtCanvas() override;

  void fillRect(const Rect& r, Color c) override;
  void fillTriangle(PointF a, PointF b, PointF c, Color col) override;
  void textOut(int x, int y, CanvasFont font, std::string_view utf8) override;
  int textExtent(CanvasFont font, std::string_view utf8) override;
  bool hasOwnCaptionGlyphs() const override;
  void copyRect(int sx, int sy, int w, int h, int dx, int dy) override;
  std::unique_ptr<Canvas> createCompatible(int w, int h) override;
  void copyFrom(Canvas& src, int sx, int sy, int w, int h, int dx, int dy) override;
  void setClip(const Rect& r) override;
  void clearClip() override;

  const QImage& image() const { return image_; }

 private:
  QRectF devicePixels(int x, int y, int w, int h) const;
  void blit(const QImage& from, const QRectF& source, int dx, int dy);

  QImage owned_;
  QImage& image_;
  const CanvasFonts& fonts_;
  QPainter painter_;
  qreal dpr_;
};

}  // namespace zelk
