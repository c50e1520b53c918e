// SPDX-License-Identifier: MIT
// The icon: the checked-in 32 x 32 picture, and the window's icon at every
// installed size from the resources the build renders (:/icons/SIZE.png).
#include "ui/qt/window/app_icon.h"

#include "ui/qt/window/quendral_icon.xpm"

namespace zelk {

QPixmap quendralPixmap() { return QPixmap(quendral_icon); }

QImage quendralImage(int size) {
  return quendralPixmap()
      .toImage()
      .convertToFormat(QImage::Format_ARGB32)
      .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QIcon quendralIcon() {
  QIcon icon;
  for (const int size : kIconSizes) {
    icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace zelk
