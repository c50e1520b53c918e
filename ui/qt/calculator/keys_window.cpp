// SPDX-License-Identifier: MIT
// The Keys window: two filtered tables and the stack primer.
#include "ui/qt/calculator/keys_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/text/key_help.h"

namespace zelk {

namespace {

QTableWidget* makeTable(QWidget* parent, const char* name, const QString& accessible,
                        const QStringList& headers) {
  auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
  table->setObjectName(QString::fromLatin1(name));
  table->setAccessibleName(accessible);
  table->setHorizontalHeaderLabels(headers);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->verticalHeader()->setVisible(false);
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

void addRow(QTableWidget& table, const QStringList& cells) {
  const int row = table.rowCount();
  table.insertRow(row);
  for (int c = 0; c < cells.size(); ++c) table.setItem(row, c, new QTableWidgetItem(cells[c]));
}

void fillKeys(QTableWidget& table) {
  for (const KeyHelpRow& r : keyHelpRows()) {
    addRow(table, {QString::fromStdString(r.caption), QString::fromStdString(r.typed),
                   QString::fromStdString(r.plain), QString::fromStdString(r.top),
                   QString::fromStdString(r.bottom)});
  }
  table.resizeColumnsToContents();
}

// Every action of the window that has a shortcut, by its menu text.
void fillShortcuts(QTableWidget& table, const QMainWindow& window) {
  table.setRowCount(0);
  for (const QAction* a : window.actions()) {
    if (a->shortcuts().isEmpty()) continue;
    QString text = a->text().section(QLatin1Char('\t'), 0, 0);
    text.remove(QLatin1Char('&'));
    QStringList keys;
    for (const QKeySequence& k : a->shortcuts()) keys << k.toString(QKeySequence::NativeText);
    addRow(table, {text, keys.join(QStringLiteral(", "))});
  }
  table.resizeColumnsToContents();
}

// Shows the rows with a cell holding `text` (all when it is empty).
void filterRows(QTableWidget& table, const QString& text) {
  for (int row = 0; row < table.rowCount(); ++row) {
    bool match = text.isEmpty();
    for (int c = 0; c < table.columnCount() && !match; ++c) {
      const QTableWidgetItem* item = table.item(row, c);
      match = item != nullptr && item->text().contains(text, Qt::CaseInsensitive);
    }
    table.setRowHidden(row, !match);
  }
}

QWidget* makeKeysWindow(QMainWindow& window) {
  auto* w = new QWidget(&window, Qt::Window);
  w->setObjectName(QStringLiteral("keysWindow"));
  w->setWindowTitle(QCoreApplication::translate("KeysWindow", "Zelk Keys"));
  auto* layout = new QVBoxLayout(w);

  auto* filter = new QLineEdit(w);
  filter->setObjectName(QStringLiteral("keysFilter"));
  filter->setAccessibleName(QCoreApplication::translate("KeysWindow", "Filter keys and shortcuts"));
  filter->setPlaceholderText(
      QCoreApplication::translate("KeysWindow", "Filter: a key, a character or a function"));
  filter->setClearButtonEnabled(true);
  layout->addWidget(filter);

  QTableWidget* keys = makeTable(w, "keysTable", QCoreApplication::translate("KeysWindow", "Keys"),
                                 {QCoreApplication::translate("KeysWindow", "Key"),
                                  QCoreApplication::translate("KeysWindow", "Typed"),
                                  QCoreApplication::translate("KeysWindow", "Plain"),
                                  QStringLiteral("TOP"), QStringLiteral("BOT")});
  fillKeys(*keys);
  layout->addWidget(keys, 3);

  auto* menuLabel = new QLabel(QCoreApplication::translate("KeysWindow", "Menu shortcuts"), w);
  layout->addWidget(menuLabel);
  QTableWidget* shortcuts =
      makeTable(w, "shortcutsTable", QCoreApplication::translate("KeysWindow", "Menu shortcuts"),
                {QCoreApplication::translate("KeysWindow", "Menu item"),
                 QCoreApplication::translate("KeysWindow", "Shortcut")});
  layout->addWidget(shortcuts, 1);

  auto* primerLabel =
      new QLabel(QCoreApplication::translate("KeysWindow", "How the stack works"), w);
  layout->addWidget(primerLabel);
  auto* primer = new QPlainTextEdit(QString::fromStdString(stackPrimer()), w);
  primer->setObjectName(QStringLiteral("stackPrimer"));
  primer->setAccessibleName(QCoreApplication::translate("KeysWindow", "How the stack works"));
  primer->setReadOnly(true);
  layout->addWidget(primer, 1);

  QObject::connect(filter, &QLineEdit::textChanged, w, [keys, shortcuts](const QString& text) {
    filterRows(*keys, text);
    filterRows(*shortcuts, text);
  });
  w->resize(720, 640);
  return w;
}

}  // namespace

QWidget* showKeysWindow(QMainWindow& window) {
  auto* w = window.findChild<QWidget*>(QStringLiteral("keysWindow"), Qt::FindDirectChildrenOnly);
  if (w == nullptr) w = makeKeysWindow(window);
  auto* shortcuts = w->findChild<QTableWidget*>(QStringLiteral("shortcutsTable"));
  fillShortcuts(*shortcuts, window);
  filterRows(*shortcuts, w->findChild<QLineEdit*>(QStringLiteral("keysFilter"))->text());
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

}  // namespace zelk
