// SPDX-License-Identifier: MIT
// The registers table and its Copy command.
#include "ui/qt/sheets/registers_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/qt/calculator/calculator_document.h"
#include "ui/qt/sheets/sheet_numbers.h"
#include "ui/qt/sheets/sheet_window.h"
#include "ui/sheets/register_rows.h"

namespace zelk {

namespace {

// The column of the value, whose tooltip holds the full value.
constexpr int kValueColumn = 2;
// Where the full value of a row is kept, for Copy.
constexpr int kFullRole = Qt::UserRole;

// Fills a read-only table with the calculator's registers and keeps it in step with the document.
// refresh() takes the rows from registerRows(), compares each with its entry in seen_ and builds
// new cells for the rows that differ. It runs once in the constructor, on document changes while
// the window is visible, and from showRegistersWindow() before the window appears. Each cell also
// carries the full value under kFullRole; copyCurrent() reads that, so the clipboard does not
// depend on how many digits the column shows.
QTableWidgetItem* cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

}  // namespace

RegistersWindow::RegistersWindow(CalculatorDocument& doc, QWidget* parent)
    : QWidget(parent, Qt::Window), doc_(doc) {
  setObjectName(QStringLiteral("registersWindow"));
  setWindowTitle(tr("Registers"));
  auto* layout = new QVBoxLayout(this);
  // The table starts with no rows; the first refresh() finds a different count and sizes the table
  // and seen_ together.
  table_ = new QTableWidget(0, 3, this);
  table_->setObjectName(QStringLiteral("registersTable"));
  table_->setAccessibleName(tr("Registers"));
  table_->setHorizontalHeaderLabels({tr("Register"), tr("Alias"), tr("Value")});
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(kValueColumn, QHeaderView::Stretch);
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);
  layout->addWidget(table_);

  auto* copy = new QAction(tr("&Copy Value"), this);
  copy->setObjectName(QStringLiteral("copyRegisterAction"));
  copy->setShortcuts(QKeySequence::Copy);
  // The window-wide context lets the shortcut work when the focus is on the button as well as in
  // the table.
  copy->setShortcutContext(Qt::WindowShortcut);
  connect(copy, &QAction::triggered, this, [this] { copyCurrent(); });
  addAction(copy);
  // The table's context menu lists the table's own actions, so the action is added here as well as
  // to the window.
  table_->addAction(copy);

  auto* buttons = new QHBoxLayout;
  auto* copyButton = new QPushButton(tr("Copy Value"), this);
  copyButton->setObjectName(QStringLiteral("copyRegisterButton"));
  copyButton->setToolTip(
      tr("Puts the full value of the chosen register on the clipboard (Ctrl+C)"));
  connect(copyButton, &QPushButton::clicked, this, [this] { copyCurrent(); });
  buttons->addStretch();
  buttons->addWidget(copyButton);
  layout->addLayout(buttons);

  // The rows must be filled before the columns are sized, since the widths are measured from the
  // cells' contents.
  refresh();
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setSectionResizeMode(kValueColumn, QHeaderView::Stretch);
  resize(360, 560);
  doc.addChangeObserver(this, [this] {
    // A hidden window skips the work; showRegistersWindow() catches up with a refresh() of its
    // own.
    if (isVisible()) refresh();
  });
}

void RegistersWindow::refresh() {
  const std::vector<RegisterRow> rows = registerRows(doc_.calculator());
  if (table_->rowCount() != static_cast<int>(rows.size())) {
    table_->setRowCount(static_cast<int>(rows.size()));
    // The loop below indexes seen_ by row, so it must have one entry for each row. Blank entries
    // force a rewrite of all the rows, because the compared text holds at least a line break and
    // so never equals an empty string.
    seen_.assign(rows.size(), std::string());
  }
  for (size_t k = 0; k < rows.size(); ++k) {
    const RegisterRow& r = rows[k];
    // The spoken text holds name, alias and what is shown: when it is the
    // same the row still shows what it should, unless the full value moved.
    const std::string said = spokenRow(r) + '\n' + r.full;
    if (said == seen_[k]) continue;
    seen_[k] = said;
    // The value as the display writes it, in the user's locale.
    const QString shown =
        r.hasValue ? displayedText(doc_.calculator(), r.value) : QString::fromStdString(r.shown);
    // A row without a number has its shown text as its full text, so Copy still has something to
    // put on the clipboard.
    const QString full = r.hasValue ? fullText(r.value) : shown;
    const QString spoken = QString::fromStdString(spokenRow(r, shown.toStdString()));
    const int row = static_cast<int>(k);
    QTableWidgetItem* items[] = {cell(QString::fromStdString(r.name)),
                                 cell(QString::fromStdString(r.alias)), cell(shown)};
    for (int c = 0; c < 3; ++c) {
      items[c]->setData(Qt::AccessibleTextRole, spoken);
      items[c]->setData(kFullRole, full);
      if (r.hasValue) items[c]->setToolTip(full);
      // The table takes ownership of the new item and deletes the one it replaces.
      table_->setItem(row, c, items[c]);
    }
    items[kValueColumn]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
}

void RegistersWindow::copyCurrent() {
  int row = table_->currentRow();
  // currentRow() is -1 until a cell becomes current; Copy then takes the first row.
  if (row < 0) row = 0;
  const QTableWidgetItem* item = table_->item(row, kValueColumn);
  // With no rows there is no item, and the clipboard keeps what it had.
  if (item == nullptr) return;
  QGuiApplication::clipboard()->setText(item->data(kFullRole).toString());
}

void showRegistersWindow(QWidget& main, CalculatorDocument& doc) {
  // The window is found by the object name its constructor sets, so the two strings must stay the
  // same.
  auto* w = main.findChild<RegistersWindow*>(QStringLiteral("registersWindow"),
                                             Qt::FindDirectChildrenOnly);
  if (w == nullptr) w = new RegistersWindow(doc, &main);
  w->refresh();
  showBeside(*w, main);
}

}  // namespace zelk
