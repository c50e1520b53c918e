// SPDX-License-Identifier: MIT
// The amortization schedule as a Qt table: rows computed on demand in
// blocks and a few blocks kept, so a million periods open at once; with
// yearly subtotals after every 12 periods when asked.
#pragma once

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QList>
#include <optional>
#include <vector>

#include "finance/amortization_schedule.h"

namespace zelk {

class ScheduleModel final : public QAbstractTableModel {
  Q_DECLARE_TR_FUNCTIONS(ScheduleModel)

 public:
  enum Column { Period, Payment, Interest, Principal, Balance, CumulativeInterest, ColumnCount };
  // PaidOffRole is true on the row where the balance first falls to 0 or
  // below; AmortizedRole on the payments AMORT took earlier.
  enum Role { PaidOffRole = Qt::UserRole + 1, SubtotalRole, AmortizedRole };
  static constexpr long kPeriodsPerYear = 12;
  // A multiple of a year, so a year's subtotal comes from one block.
  static constexpr long kBlockRows = 64 * kPeriodsPerYear;

  explicit ScheduleModel(QObject* parent = nullptr);

  // A new schedule (or none), its numbers shown with `decimals` decimals.
  void setSchedule(std::optional<AmortizationSchedule> schedule, int decimals);
  const AmortizationSchedule* schedule() const { return schedule_ ? &*schedule_ : nullptr; }
  void setGroupByYear(bool on);
  bool groupByYear() const { return grouped_; }

  // What a table row holds: one period, or the subtotal of year `number`
  // (payment, interest and principal summed; balance and cumulative
  // interest as at the year's end). Years count payments 1 to 12, 13 to
  // 24, ..., also when the table starts after the first.
  struct Entry {
    bool subtotal = false;
    long number = 0;
    ScheduleRow values;
  };
  Entry entry(int row) const;
  // The table row of payment `period`, or of the nearest payment in the table.
  int rowOfPeriod(long period) const;
  // Rows as tab-separated text with a header line, as the window shows
  // them but for the money: plain decimals in cents with no group
  // separators, in the user's locale, for pasting into a spreadsheet.
  QString tabSeparated(QList<int> rows) const;
  // Blocks computed so far, to show that rows come on demand.
  long blocksComputed() const { return blocksComputed_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  // Row `index` of the schedule, 1 to its periods().
  const ScheduleRow& scheduleRow(long index) const;
  // Payments of year `year` (0 is payments 1 to 12) in the table.
  long firstInYear(long year) const;
  long countInYear(long year) const;
  // `v` as the table shows it, at the display's decimals.
  double asShown(double v) const;
  QString number(double v) const;

  std::optional<AmortizationSchedule> schedule_;
  int decimals_ = 2;
  bool grouped_ = false;
  struct Block {
    long first = 0;
    std::vector<ScheduleRow> rows;
    unsigned long used = 0;
  };
  static constexpr size_t kBlocksKept = 4;
  mutable std::vector<Block> blocks_;
  mutable unsigned long clock_ = 0;
  mutable long blocksComputed_ = 0;
};

}  // namespace zelk
