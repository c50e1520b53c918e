// SPDX-License-Identifier: MIT
// A table column whose cells are dates, edited in the Dates worksheet's
// date field (typed as YYYY-MM-DD or picked from its calendar) while the
// table says so; otherwise edited as plain text.
#pragma once

#include <QCoreApplication>
#include <QStyledItemDelegate>
#include <functional>

namespace zelk {

class DateCellDelegate final : public QStyledItemDelegate {
  Q_DECLARE_TR_FUNCTIONS(DateCellDelegate)

 public:
  // `dated` says whether the cells are dates at the moment.
  DateCellDelegate(std::function<bool()> dated, QObject* parent);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool()> dated_;
};

}  // namespace zelk
