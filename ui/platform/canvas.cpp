// SPDX-License-Identifier: MIT
// Frames and pen lines, built from fills so every canvas draws them alike.
#include "ui/platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zelk {

void Canvas::frameRect(const Rect& r, Color c) {
  if (r.width() <= 0 || r.height() <= 0) return;
  fillRect({r.left, r.top, r.right, r.top + 1}, c);
  fillRect({r.left, r.bottom - 1, r.right, r.bottom}, c);
  fillRect({r.left, r.top, r.left + 1, r.bottom}, c);
  fillRect({r.right - 1, r.top, r.right, r.bottom}, c);
}

void Canvas::fillTriangle(PointF a, PointF b, PointF c, Color col) {
  const double top = std::min({a.y, b.y, c.y});
  const double bottom = std::max({a.y, b.y, c.y});
  const PointF edges[3][2] = {{a, b}, {b, c}, {c, a}};
  for (int y = static_cast<int>(std::floor(top)); y < static_cast<int>(std::ceil(bottom)); ++y) {
    // Where the row's centre line crosses the edges: the span between the
    // outermost crossings is inside.
    const double cy = y + 0.5;
    double left = 1e9, right = -1e9;
    for (const auto& e : edges) {
      const PointF p = e[0], q = e[1];
      if ((cy < p.y) == (cy < q.y)) continue;
      const double x = p.x + (cy - p.y) * (q.x - p.x) / (q.y - p.y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (left > right) continue;
    const int from = static_cast<int>(std::ceil(left - 0.5));
    const int to = static_cast<int>(std::floor(right - 0.5)) + 1;
    if (from < to) fillRect({from, y, to, y + 1}, col);
  }
}

void Canvas::lineTo(int x, int y) {
  const int lo = -(penWidth_ / 2);  // width 2 covers c - 1 and c
  const int hi = lo + penWidth_;
  if (y == curY_ && x != curX_) {
    // Horizontal: from the start up to, not including, the end.
    const int x0 = x > curX_ ? curX_ : x + 1;
    const int x1 = x > curX_ ? x : curX_ + 1;
    fillRect({x0, y + lo, x1, y + hi}, penColor_);
  } else if (x == curX_ && y != curY_) {
    const int y0 = y > curY_ ? curY_ : y + 1;
    const int y1 = y > curY_ ? y : curY_ + 1;
    fillRect({x + lo, y0, x + hi, y1}, penColor_);
  } else if (x != curX_ || y != curY_) {
    // Slanted lines: one pen square per step of the longer axis.
    const int dx = x - curX_;
    const int dy = y - curY_;
    const int steps = std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy);
    for (int i = 0; i < steps; ++i) {
      const int px = curX_ + (dx * i + (dx >= 0 ? steps / 2 : -(steps / 2))) / steps;
      const int py = curY_ + (dy * i + (dy >= 0 ? steps / 2 : -(steps / 2))) / steps;
      fillRect({px + lo, py + lo, px + hi, py + hi}, penColor_);
    }
  }
  curX_ = x;
  curY_ = y;
}

}  // namespace zelk
