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
#include <QScrollBar>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/qt/platform/window_placement.h"
#include "ui/text/key_help.h"

namespace zelk {

namespace {

// Builds the Keys window once for a main window and brings the same one up again on later calls.
// makeKeysWindow creates the filter line, two tables and primer under fixed object names;
// showKeysWindow finds the window and its parts again by those names, so both places must agree on
// them. The key table is filled a single time, while the shortcut table is emptied and refilled at
// each showing. Refilling brings back rows the filter had hidden, so filterRows has to run after
// it.
QTableWidget* makeTable(QWidget* parent, const char* name, const QString& accessible,
                        const QStringList& headers) {
  auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
  table->setObjectName(QString::fromLatin1(name));
  table->setAccessibleName(accessible);
  table->setHorizontalHeaderLabels(headers);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->verticalHeader()->setVisible(false);
  // Every column as wide as its longest text, the last one too: a
  // stretched last column is cut when the window is narrower than the
  // table, however far it is scrolled.
  table->horizontalHeader()->setStretchLastSection(false);
  return table;
}

void addRow(QTableWidget& table, const QStringList& cells) {
  const int row = table.rowCount();
  table.insertRow(row);
  // The table takes ownership of each item. A cell's place in the list is its column, so callers
  // pass the cells in header order.
  for (int c = 0; c < cells.size(); ++c) table.setItem(row, c, new QTableWidgetItem(cells[c]));
}

// Appends without clearing, unlike fillShortcuts, so a second call on the same table would list
// every key twice.
void fillKeys(QTableWidget& table) {
  for (const KeyHelpRow& r : keyHelpRows()) {
    addRow(table, {QString::fromStdString(r.caption), QString::fromStdString(r.typed),
                   QString::fromStdString(r.plain), QString::fromStdString(r.top),
                   QString::fromStdString(r.bottom)});
  }
  table.resizeColumnsToContents();
}

// Keys the keypad and the tape read that are no menu item.
void addKeyboardRows(QTableWidget& table) {
  // The descriptions are only marked for translation here and looked up when the row is added. The
  // key names stay in Qt's portable spelling until QKeySequence turns them into the platform's.
  const char* const rows[][2] = {
      {QT_TRANSLATE_NOOP("KeysWindow", "Take back the last character typed"), "Backspace"},
      {QT_TRANSLATE_NOOP("KeysWindow", "Move the keyboard focus to the tape"), "Tab"},
      {QT_TRANSLATE_NOOP("KeysWindow", "Move the keyboard focus back to the keypad"), "Tab, Esc"},
  };
  for (const auto& row : rows) {
    QStringList keys;
    for (const QString& k : QString::fromLatin1(row[1]).split(QStringLiteral(", ")))
      keys << QKeySequence(k).toString(QKeySequence::NativeText);
    addRow(table,
           {QCoreApplication::translate("KeysWindow", row[0]), keys.join(QStringLiteral(", "))});
  }
}

// Every action of the window that has a shortcut, by its menu text (or
// the name it asks to be listed by), then the keyboard's own keys.
void fillShortcuts(QTableWidget& table, const QMainWindow& window) {
  // This runs twice when the window is first made and once at each later showing, so the old rows
  // must go or every shortcut would be repeated.
  table.setRowCount(0);
  // Only actions added to the window itself are seen here; an action that sits in a menu alone is
  // not listed.
  for (const QAction* a : window.actions()) {
    if (a->shortcuts().isEmpty()) continue;
    const QVariant listed = a->property(kListedNameProperty);
    // Whatever follows a tab is cut off, then the mnemonic mark goes: "Cu&t", a tab and
    // "Shift+Del" are listed as "Cut".
    QString text =
        (listed.isValid() ? listed.toString() : a->text()).section(QLatin1Char('\t'), 0, 0);
    text.remove(QLatin1Char('&'));
    QStringList keys;
    for (const QKeySequence& k : a->shortcuts()) keys << k.toString(QKeySequence::NativeText);
    addRow(table, {text, keys.join(QStringLiteral(", "))});
  }
  addKeyboardRows(table);
  table.resizeColumnsToContents();
}

// The width that shows every column of `table` whole, scroll bar and
// frame included.
int wholeWidth(const QTableWidget& table) {
  // The scroll bar's size hint is used because its real width is not settled until the window has
  // been laid out.
  return table.horizontalHeader()->length() + table.verticalScrollBar()->sizeHint().width() +
         2 * table.frameWidth();
}

// Shows the rows with a cell holding `text` (all when it is empty).
void filterRows(QTableWidget& table, const QString& text) {
  for (int row = 0; row < table.rowCount(); ++row) {
    bool match = text.isEmpty();
    // Stops at the first matching cell, so a hit in any column keeps the row.
    for (int c = 0; c < table.columnCount() && !match; ++c) {
      const QTableWidgetItem* item = table.item(row, c);
      match = item != nullptr && item->text().contains(text, Qt::CaseInsensitive);
    }
    table.setRowHidden(row, !match);
  }
}

// The window is a child of the main window and is destroyed with it. Nothing asks for deletion on
// close, so closing only hides it, and its filter text is still there next time.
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

  const QString shortcutsTitle =
      QCoreApplication::translate("KeysWindow", "Menu and keyboard shortcuts");
  layout->addWidget(new QLabel(shortcutsTitle, w));
  QTableWidget* shortcuts = makeTable(w, "shortcutsTable", shortcutsTitle,
                                      {QCoreApplication::translate("KeysWindow", "What it does"),
                                       QCoreApplication::translate("KeysWindow", "Shortcut")});
  // showKeysWindow fills this table again straight away, but wholeWidth below needs its column
  // widths now.
  fillShortcuts(*shortcuts, window);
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
  // The wider table sets the width, with 720 as the least before margins: tables of 800 and 500
  // give 800 plus the left and right margins.
  w->resize(std::max({720, wholeWidth(*keys), wholeWidth(*shortcuts)}) +
                layout->contentsMargins().left() + layout->contentsMargins().right(),
            640);
  return w;
}

}  // namespace

QWidget* showKeysWindow(QMainWindow& window) {
  auto* w = window.findChild<QWidget*>(QStringLiteral("keysWindow"), Qt::FindDirectChildrenOnly);
  if (w == nullptr) w = makeKeysWindow(window);
  auto* shortcuts = w->findChild<QTableWidget*>(QStringLiteral("shortcutsTable"));
  fillShortcuts(*shortcuts, window);
  // The new rows all start visible, so the text still in the filter is applied again. The key
  // table kept its rows and needs no second pass.
  filterRows(*shortcuts, w->findChild<QLineEdit*>(QStringLiteral("keysFilter"))->text());
  showBeside(*w, window);
  return w;
}

}  // namespace zelk
