// The calculator's icon, drawn by the project.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace zelk {

QPixmap quendralPixmap();
QIcon quendralIcon();

}  // namespace zelk
