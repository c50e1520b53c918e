// SPDX-License-Identifier: MIT
// The icon: the checked-in 32 x 32 picture, and the window's icon at every
// installed size from the resources the build renders (:/icons/SIZE.png).
#include "ui/qt/window/app_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <algorithm>
#include <iterator>

#include "ui/qt/window/quendral_icon.xpm"

namespace zelk {
namespace {

// The window's icon reads a size from the resources when it is asked for
// and keeps nothing: the window system copies what it shows, and the large
// sizes would otherwise stay decoded in memory for the whole session.
class QuendralIconEngine final : public QIconEngine {
 public:
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = bestSide(size);
    QPixmap p(QStringLiteral(":/icons/%1.png").arg(side));
    if (p.size() != size && !size.isEmpty())
      p = p.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return p;
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    return {side, side};
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int s : kIconSizes) sizes.append(QSize(s, s));
    return sizes;
  }
  QIconEngine* clone() const override { return new QuendralIconEngine; }
  QString key() const override { return QStringLiteral("QuendralIconEngine"); }

 private:
  // The smallest installed size at least as large as asked, else the largest.
  static int bestSide(const QSize& size) {
    const int want = std::max(size.width(), size.height());
    for (const int s : kIconSizes)
      if (s >= want) return s;
    return kIconSizes[std::size(kIconSizes) - 1];
  }
};

}  // namespace

QPixmap quendralPixmap() { return QPixmap(quendral_icon); }

QImage quendralImage(int size) {
  return quendralPixmap()
      .toImage()
      .convertToFormat(QImage::Format_ARGB32)
      .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QIcon quendralIcon() { return QIcon(new QuendralIconEngine); }

}  // namespace zelk
