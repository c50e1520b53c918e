// The icon from its checked-in picture.
#include "ui/qt/app_icon.h"

#include "ui/qt/quendral_icon.xpm"

namespace zelk {

QPixmap quendralPixmap() { return QPixmap(quendral_icon); }

QIcon quendralIcon() { return QIcon(quendralPixmap()); }

}  // namespace zelk
