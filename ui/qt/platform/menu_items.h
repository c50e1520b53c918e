// SPDX-License-Identifier: MIT
// Menu items made one way: a row of a small table per item, with the
// action's object name, its text, its accelerators and what it does. The
// accelerators act wherever the focus is in the window.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

class QAction;
class QMenu;
class QWidget;

namespace zelk {

struct MenuItem {
  // A separator.
  MenuItem() = default;
  // A plain item, which does `run` when chosen.
  MenuItem(QString name, QString text, QList<QKeySequence> keys, std::function<void()> run)
      : name(std::move(name)), text(std::move(text)), keys(std::move(keys)), run(std::move(run)) {}
  // An item with a check mark, which tells `toggled` its new state each
  // time it changes, whether the user or the program changed it.
  MenuItem(QString name, QString text, std::function<void(bool)> toggled)
      : name(std::move(name)), text(std::move(text)), toggled(std::move(toggled)) {}

  // Found by it, e.g. "copyAction"; empty for a separator.
  QString name;
  // With & before the access key and a Tab before an accelerator shown.
  QString text;
  QList<QKeySequence> keys;
  std::function<void()> run;
  std::function<void(bool)> toggled;
};

inline const MenuItem kMenuSeparator{};

// `text`, a Tab and `keys` ("Ctrl+Shift+Z") written as the desktop writes
// them in the user's language ("Strg+Umschalt+Z" in German).
QString withShortcut(const QString& text, const char* keys);

// Adds `item` at the end of `menu`, its accelerators to `window`.
QAction* addMenuItem(QMenu& menu, QWidget& window, const MenuItem& item);

// Adds the items of a table in their order.
void addMenuItems(QMenu& menu, QWidget& window, std::initializer_list<MenuItem> items);

}  // namespace zelk
