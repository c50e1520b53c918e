// SPDX-License-Identifier: MIT
// Zoom steps and zoomed geometry.
#include "ui/qt/calculator/zoom.h"

#include <QFontMetricsF>
#include <cmath>

namespace zelk {

// Lists the allowed zoom steps and converts rectangles, points and fonts between the picture's
// client pixels and zoomed widget pixels.
const QList<int>& zoomSteps() {
  static const QList<int> steps{100, 125, 150, 200, 250, 300};
  return steps;
}

QRect zoomedRect(const Rect& r, qreal zoom) {
  const int left = qRound(r.left * zoom);
  const int top = qRound(r.top * zoom);
  // At zoom 1.5, edges 1 and 3 become 2 and 5, so the width is 3; a neighbour starting at 3 also
  // starts at 5.
  return QRect(left, top, qRound(r.right * zoom) - left, qRound(r.bottom * zoom) - top);
}

QPoint clientPoint(const QPointF& p, qreal zoom) {
  // Floor, not truncation: -0.5 must give -1, outside the picture, and not pixel 0.
  return QPoint(static_cast<int>(std::floor(p.x() / zoom)),
                static_cast<int>(std::floor(p.y() / zoom)));
}

QFont zoomedFont(const QFont& font, qreal zoom) {
  if (zoom == 1.0) return font;
  const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
  QFont f = font;
  f.setPixelSize(qRound(font.pixelSize() * zoom));
  f.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  const qreal natural = QFontMetricsF(f).horizontalAdvance(QLatin1Char('0'));
  // Makes up for rounding: an advance of 8 at zoom 1.25 must be 10, so a natural 11 gets spacing
  // -1.
  f.setLetterSpacing(QFont::AbsoluteSpacing, advance * zoom - natural);
  return f;
}

}  // namespace zelk
