// SPDX-License-Identifier: MIT
// A small drawing surface in client pixels: fills, frames, pen lines, text
// and image copies. The painter draws the calculator picture through it,
// so the picture can be checked without a window.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace zelk {

struct Color {
  uint8_t r, g, b;
  friend constexpr bool operator==(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
  }
};

// A point between pixels: (0, 0) is the top-left corner of pixel (0, 0).
struct PointF {
  double x, y;
};

// Right and bottom edges are outside the rectangle.
struct Rect {
  int left, top, right, bottom;
  constexpr int width() const { return right - left; }
  constexpr int height() const { return bottom - top; }
};

enum class CanvasFont { TopKeyCap, KeyCap, LED };

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void fillRect(const Rect& r, Color c) = 0;
  // Text placed by the top-left corner of its first cell. Opaque text
  // first fills its cells with white.
  virtual void textOut(int x, int y, CanvasFont font, std::string_view utf8) = 0;
  virtual int textExtent(CanvasFont font, std::string_view utf8) = 0;
  // True when the font draws the caption bytes itself (the calculator's
  // own key-cap font); the painter then passes the bytes unchanged.
  virtual bool hasOwnCaptionGlyphs() const { return false; }
  // Copies pixels within this canvas; the areas may overlap.
  virtual void copyRect(int sx, int sy, int w, int h, int dx, int dy) = 0;
  // An off-screen canvas like this one, and a copy from such a canvas.
  virtual std::unique_ptr<Canvas> createCompatible(int w, int h) = 0;
  virtual void copyFrom(Canvas& src, int sx, int sy, int w, int h, int dx, int dy) = 0;
  // Drawing outside the rectangle is dropped until clearClip().
  virtual void setClip(const Rect& r) = 0;
  virtual void clearClip() = 0;

  void setTransparentText(bool on) { transparentText_ = on; }
  bool transparentText() const { return transparentText_; }

  // A filled triangle. This one fills the pixels whose centres lie inside;
  // a canvas that can blend draws the edges smooth (antialiased). The
  // calculator's picture draws none, so its pixels never depend on it.
  virtual void fillTriangle(PointF a, PointF b, PointF c, Color col);

  // One pixel wide, on the inside of `r`.
  void frameRect(const Rect& r, Color c);

  // Pen lines. The end point of a line is not drawn; a wide pen is centred
  // on the line, its extra pixel on the upper or left side.
  void selectPen(Color c, int width) {
    penColor_ = c;
    penWidth_ = width;
  }
  void moveTo(int x, int y) {
    curX_ = x;
    curY_ = y;
  }
  void lineTo(int x, int y);

 private:
  bool transparentText_ = false;
  Color penColor_{0, 0, 0};
  int penWidth_ = 1;
  int curX_ = 0;
  int curY_ = 0;
};

}  // namespace zelk
