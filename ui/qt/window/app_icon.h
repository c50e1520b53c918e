// SPDX-License-Identifier: MIT
// The calculator's icon, drawn by the project.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace zelk {

QPixmap quendralPixmap();
// The 32 x 32 picture scaled to size x size pixel for pixel (nearest
// neighbour): at 16 and 32 the hand-tuned icons in data/icons.
QImage quendralImage(int size);
// Every installed size: the hand-tuned 16 and 32, and from 48 up the sizes
// rendered from the drawing data/icons/io.github.zelk.Zelk.svg, so the
// desktop never scales a picture up.
QIcon quendralIcon();

inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

}  // namespace zelk
