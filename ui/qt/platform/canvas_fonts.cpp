// SPDX-License-Identifier: MIT
// Resolving the picture's fonts once per process.
#include "ui/qt/platform/canvas_fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <cmath>

namespace zelk {

namespace {

QFont pixelFont(const QString& family, int pixelSize, QFont::StyleHint hint) {
  QFont f(family);
  f.setPixelSize(pixelSize);
  f.setStyleHint(hint);
  return f;
}

// Every display character on a whole pixel, so that the digits stand
// alike and the fourteen of them end inside the display window.
void wholePixelAdvance(QFont& f) {
  const qreal advance = QFontMetricsF(f).horizontalAdvance(QLatin1Char('0'));
  f.setLetterSpacing(QFont::AbsoluteSpacing, std::ceil(advance) - advance);
}

}  // namespace

const CanvasFonts& CanvasFonts::instance() {
  static const CanvasFonts fonts;
  return fonts;
}

void CanvasFonts::set(CanvasFont f, const QFont& font, int baseline, int cellHeight) {
  fonts_[index(f)] = font;
  metrics_[index(f)] = QFontMetricsF(font);
  baselines_[index(f)] = baseline;
  cellHeights_[index(f)] = cellHeight;
}

CanvasFonts::CanvasFonts() {
  const QString fon = QCoreApplication::applicationDirPath() + QStringLiteral("/CALCZELK.FON");
  if (QFile::exists(fon)) {
    const int id = QFontDatabase::addApplicationFont(fon);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    ownGlyphs_ = families.contains(QStringLiteral("calcZelkT")) &&
                 families.contains(QStringLiteral("calcZelkM"));
  }
  if (ownGlyphs_) {
    const QFont t = pixelFont(QStringLiteral("calcZelkT"), 7, QFont::SansSerif);
    const QFont m = pixelFont(QStringLiteral("calcZelkM"), 12, QFont::SansSerif);
    set(CanvasFont::TopKeyCap, t, qRound(QFontMetricsF(t).ascent()), 7);
    set(CanvasFont::KeyCap, m, qRound(QFontMetricsF(m).ascent()), 12);
  } else {
    // Capitals of the small face fill rows 1 to 5 of its 7-pixel cell,
    // those of the key-cap face rows 2 to 9 of its 12-pixel cell.
    set(CanvasFont::TopKeyCap, pixelFont(QStringLiteral("DejaVu Sans"), 7, QFont::SansSerif), 6, 7);
    set(CanvasFont::KeyCap, pixelFont(QStringLiteral("DejaVu Sans"), 11, QFont::SansSerif), 10, 12);
  }
  QFont led = pixelFont(QStringLiteral("DejaVu Sans Mono"), 12, QFont::Monospace);
  led.setFixedPitch(true);
  wholePixelAdvance(led);
  set(CanvasFont::LED, led, 11, 13);
}

}  // namespace zelk
