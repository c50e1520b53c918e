// The calculator's icon, drawn by the project.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace zelk {

QPixmap quendralPixmap();
// The 32 x 32 picture scaled to size x size pixel for pixel (nearest
// neighbour): the same picture as the installed icons in data/icons.
QImage quendralImage(int size);
// Every installed size, so the desktop never blurs the pixel art.
QIcon quendralIcon();

inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

}  // namespace zelk
