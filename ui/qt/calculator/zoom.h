// SPDX-License-Identifier: MIT
// The zoom steps of the picture and the arithmetic from client pixels to
// zoomed widget pixels. The picture keeps its geometry in client pixels;
// only the drawing resolution grows.
#pragma once

#include <QFont>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include "ui/platform/canvas.h"

namespace zelk {

// In percent, smallest first; 100 is the picture's own size.
const QList<int>& zoomSteps();

// A client rectangle in zoomed widget pixels. Each edge is rounded on its
// own, so rectangles that touch in client pixels still touch.
QRect zoomedRect(const Rect& r, qreal zoom);
// The client pixel under a zoomed widget point.
QPoint clientPoint(const QPointF& p, qreal zoom);
// `font` drawn `zoom` times as large, each character advancing exactly
// `zoom` times its advance in `font`, so the tape's columns line up at
// every step.
QFont zoomedFont(const QFont& font, qreal zoom);

}  // namespace zelk
