// SPDX-License-Identifier: MIT
// The three fonts of the picture: the small caption font, the key-cap
// font and the display font (also the tape's), with where each puts its
// baseline below the top of a text cell.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include "ui/platform/canvas.h"

namespace zelk {

class CanvasFonts {
 public:
  // Adds the calculator's font file when it stands beside the program and
  // otherwise falls back to DejaVu faces.
  static const CanvasFonts& instance();

  const QFont& font(CanvasFont f) const { return fonts_[index(f)]; }
  const QFontMetricsF& metrics(CanvasFont f) const { return metrics_[index(f)]; }
  int baseline(CanvasFont f) const { return baselines_[index(f)]; }
  int cellHeight(CanvasFont f) const { return cellHeights_[index(f)]; }
  bool ownCaptionGlyphs() const { return ownGlyphs_; }

 private:
  CanvasFonts();
  static int index(CanvasFont f) { return static_cast<int>(f); }
  void set(CanvasFont f, const QFont& font, int baseline, int cellHeight);

  QFont fonts_[3];
  QFontMetricsF metrics_[3]{QFontMetricsF(QFont()), QFontMetricsF(QFont()), QFontMetricsF(QFont())};
  int baselines_[3] = {};
  int cellHeights_[3] = {};
  bool ownGlyphs_ = false;
};

}  // namespace zelk
