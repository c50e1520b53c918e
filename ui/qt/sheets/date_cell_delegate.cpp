// SPDX-License-Identifier: MIT
// The date field as a table cell's editor.
#include "ui/qt/sheets/date_cell_delegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "ui/qt/sheets/date_field.h"

namespace zelk {

DateCellDelegate::DateCellDelegate(std::function<bool()> dated, QObject* parent)
    : QStyledItemDelegate(parent), dated_(std::move(dated)) {}

QWidget* DateCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  if (!dated_()) return QStyledItemDelegate::createEditor(parent, option, index);
  const QString row = index.model()->headerData(index.row(), Qt::Vertical).toString();
  auto* field = new DateField(tr("Date of %1").arg(row), QStringLiteral("flowDate"), parent);
  field->hideNote();
  field->setAutoFillBackground(true);
  // Alt+Down opens the calendar from the keyboard, as in a combo box:
  // Tab in a cell moves to the next cell, never to the field's button.
  field->edit().installEventFilter(const_cast<DateCellDelegate*>(this));
  // Return in the field ends the edit, as in any other cell.
  connect(&field->edit(), &QLineEdit::returnPressed, this, [this, field] {
    auto* self = const_cast<DateCellDelegate*>(this);
    emit self->commitData(field);
    emit self->closeEditor(field, QAbstractItemDelegate::NoHint);
  });
  return field;
}

bool DateCellDelegate::eventFilter(QObject* watched, QEvent* event) {
  auto* field = watched != nullptr ? dynamic_cast<DateField*>(watched->parent()) : nullptr;
  if (field == nullptr || watched != &field->edit()) {
    return QStyledItemDelegate::eventFilter(watched, event);
  }
  // The field's own edit: only Alt+Down is taken, the rest is the edit's.
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier) {
      field->pickFromCalendar();
      return true;
    }
  }
  return false;
}

void DateCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* field = dynamic_cast<DateField*>(editor);
  if (field == nullptr) return QStyledItemDelegate::setEditorData(editor, index);
  field->edit().setText(index.data(Qt::EditRole).toString());
  field->edit().selectAll();
}

void DateCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
  auto* field = dynamic_cast<DateField*>(editor);
  if (field == nullptr) return QStyledItemDelegate::setModelData(editor, model, index);
  model->setData(index, field->edit().text(), Qt::EditRole);
}

void DateCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
  if (dynamic_cast<DateField*>(editor) == nullptr) {
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    return;
  }
  // As wide as the field needs, from the cell's left edge.
  QRect at = option.rect;
  at.setWidth(std::max(at.width(), editor->sizeHint().width()));
  editor->setGeometry(at);
}

}  // namespace zelk
