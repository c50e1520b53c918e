// SPDX-License-Identifier: MIT
// A widget that shows a picture drawn through the calculator's canvas into
// an image of its own, the framebuffer, at the screen's pixel ratio times
// a zoom: lines and text stay sharp at every zoom step, and tests read the
// picture's pixels off the image.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>

#include "ui/platform/canvas.h"

namespace zelk {

class FramebufferWidget : public QWidget {
 public:
  // The picture as last drawn, at the device pixel ratio times the zoom.
  const QImage& framebuffer() const { return image_; }
  qreal zoom() const { return zoom_; }

 protected:
  explicit FramebufferWidget(QWidget* parent);

  // The picture's size in its own (client) pixels.
  virtual QSize clientSize() const = 0;
  // Draws the whole picture into a framebuffer just made.
  virtual void drawPicture() = 0;

  void setZoomFactor(qreal zoom) { zoom_ = zoom; }
  // Filled behind the picture on the screen, where the widget is larger
  // than the picture; by default nothing is.
  void setSurround(const QColor& colour) { surround_ = colour; }

  // A new framebuffer when there is none or the pixel ratio, the zoom or
  // the size changed; true when one was made.
  bool ensureFramebuffer();
  // A new framebuffer, whatever the old one was.
  void newFramebuffer();
  // Draws on the framebuffer through a canvas, then schedules the repaint.
  void drawOnFramebuffer(const std::function<void(Canvas&)>& fn);

  // Draws the picture anew when the framebuffer no longer fits, then
  // copies it to the screen.
  void paintEvent(QPaintEvent* e) override;

 private:
  QImage image_;
  qreal zoom_ = 1;
  QColor surround_;
};

}  // namespace zelk
