// SPDX-License-Identifier: MIT
// Making a menu item from its row.
#include "ui/qt/platform/menu_items.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace zelk {

QString withShortcut(const QString& text, const char* keys) {
  const QKeySequence sequence(QString::fromLatin1(keys), QKeySequence::PortableText);
  return text + QLatin1Char('\t') + sequence.toString(QKeySequence::NativeText);
}

QAction* addMenuItem(QMenu& menu, QWidget& window, const MenuItem& item) {
  if (item.name.isEmpty()) return menu.addSeparator();
  QAction* a = menu.addAction(item.text);
  a->setObjectName(item.name);
  a->setShortcuts(item.keys);
  // The accelerators act whichever widget of the window has the focus.
  a->setShortcutContext(Qt::WindowShortcut);
  window.addAction(a);
  if (item.toggled) {
    a->setCheckable(true);
    QObject::connect(a, &QAction::toggled, &window, item.toggled);
  } else if (item.run) {
    QObject::connect(a, &QAction::triggered, &window, item.run);
  }
  return a;
}

void addMenuItems(QMenu& menu, QWidget& window, std::initializer_list<MenuItem> items) {
  for (const MenuItem& item : items) addMenuItem(menu, window, item);
}

}  // namespace zelk
