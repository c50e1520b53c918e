// The icon from its checked-in picture.
#include "ui/qt/calculator/app_icon.h"

#include "ui/qt/calculator/quendral_icon.xpm"

namespace zelk {

QPixmap quendralPixmap() { return QPixmap(quendral_icon); }

QImage quendralImage(int size) {
  // The fast transformation copies pixels where a smooth one would blend them: at size 64 each
  // source pixel becomes a 2 x 2 block.
  return quendralPixmap()
      .toImage()
      .convertToFormat(QImage::Format_ARGB32)
      .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QIcon quendralIcon() {
  QIcon icon;
  for (const int size : kIconSizes) icon.addPixmap(QPixmap::fromImage(quendralImage(size)));
  return icon;
}

}  // namespace zelk
