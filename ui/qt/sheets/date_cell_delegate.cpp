// SPDX-License-Identifier: MIT
// The date field as a table cell's editor.
#include "ui/qt/sheets/date_cell_delegate.h"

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
  // Return in the field ends the edit, as in any other cell.
  connect(&field->edit(), &QLineEdit::returnPressed, this, [this, field] {
    auto* self = const_cast<DateCellDelegate*>(this);
    emit self->commitData(field);
    emit self->closeEditor(field, QAbstractItemDelegate::NoHint);
  });
  return field;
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
