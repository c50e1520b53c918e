// SPDX-License-Identifier: MIT
// Rows of the schedule table, computed a block at a time.
#include "ui/qt/money/schedule_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>

#include "ui/money/schedule_csv.h"
#include "ui/text/grouped_number.h"

namespace zelk {

namespace {

constexpr int kRowsPerYear = ScheduleModel::kPeriodsPerYear + 1;  // with its subtotal

// The column heads; the window shows them translated, the copied rows as
// they are here.
const char* const kHeaders[] = {QT_TRANSLATE_NOOP("ScheduleModel", "Period"),
                                QT_TRANSLATE_NOOP("ScheduleModel", "Payment"),
                                QT_TRANSLATE_NOOP("ScheduleModel", "Interest"),
                                QT_TRANSLATE_NOOP("ScheduleModel", "Principal"),
                                QT_TRANSLATE_NOOP("ScheduleModel", "Balance"),
                                QT_TRANSLATE_NOOP("ScheduleModel", "Cumulative interest")};

double field(const ScheduleRow& r, int column) {
  switch (column) {
    case ScheduleModel::Payment: return r.payment;
    case ScheduleModel::Interest: return r.interest;
    case ScheduleModel::Principal: return r.principal;
    case ScheduleModel::Balance: return r.balance;
    case ScheduleModel::CumulativeInterest: return r.cumulativeInterest;
    default: return static_cast<double>(r.period);
  }
}

}  // namespace

ScheduleModel::ScheduleModel(QObject* parent) : QAbstractTableModel(parent) {}

void ScheduleModel::setSchedule(std::optional<AmortizationSchedule> schedule, int decimals) {
  beginResetModel();
  schedule_ = std::move(schedule);
  decimals_ = decimals;
  blocks_.clear();
  endResetModel();
}

void ScheduleModel::setGroupByYear(bool on) {
  if (on == grouped_) return;
  beginResetModel();
  grouped_ = on;
  endResetModel();
}

const ScheduleRow& ScheduleModel::periodRow(long period) const {
  const long first = (period - 1) / kBlockRows * kBlockRows + 1;
  ++clock_;
  for (Block& b : blocks_) {
    if (b.first == first) {
      b.used = clock_;
      return b.rows[static_cast<size_t>(period - first)];
    }
  }
  // The least recently used block makes room for the new one.
  if (blocks_.size() < kBlocksKept) {
    blocks_.emplace_back();
  } else {
    std::sort(blocks_.begin(), blocks_.end(),
              [](const Block& a, const Block& b) { return a.used > b.used; });
  }
  Block& b = blocks_.back();
  b.first = first;
  b.rows = schedule_->rows(first, kBlockRows);
  b.used = clock_;
  ++blocksComputed_;
  return b.rows[static_cast<size_t>(period - first)];
}

ScheduleModel::Entry ScheduleModel::entry(int row) const {
  Entry e;
  if (!schedule_) return e;
  if (!grouped_) {
    e.number = row + 1;
    e.values = periodRow(e.number);
    return e;
  }
  const long year = row / kRowsPerYear;
  const long within = row % kRowsPerYear;
  const long first = year * kPeriodsPerYear + 1;
  const long inYear = std::min(kPeriodsPerYear, schedule_->periods() - year * kPeriodsPerYear);
  if (within < inYear) {
    e.number = first + within;
    e.values = periodRow(e.number);
    return e;
  }
  // A year's row is the sum of its rows as they are shown, so that the
  // table adds up to the cent when checked by hand.
  e.subtotal = true;
  e.number = year + 1;
  for (long p = first; p < first + inYear; ++p) {
    const ScheduleRow& r = periodRow(p);
    e.values.payment += asShown(r.payment);
    e.values.interest += asShown(r.interest);
    e.values.principal += asShown(r.principal);
    e.values.balance = r.balance;
    e.values.cumulativeInterest = r.cumulativeInterest;
  }
  e.values.payment = asShown(e.values.payment);
  e.values.interest = asShown(e.values.interest);
  e.values.principal = asShown(e.values.principal);
  e.values.period = e.number;
  return e;
}

int ScheduleModel::rowOfPeriod(long period) const {
  if (!grouped_) return static_cast<int>(period - 1);
  return static_cast<int>((period - 1) / kPeriodsPerYear * kRowsPerYear +
                          (period - 1) % kPeriodsPerYear);
}

int ScheduleModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !schedule_) return 0;
  const long n = schedule_->periods();
  if (!grouped_) return static_cast<int>(n);
  return static_cast<int>(n + (n + kPeriodsPerYear - 1) / kPeriodsPerYear);
}

int ScheduleModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

double ScheduleModel::asShown(double v) const {
  return QString::number(v, 'f', decimals_).toDouble() + 0.0;
}

QString ScheduleModel::number(double v) const {
  return QString::fromStdString(groupedNumber(QString::number(v, 'f', decimals_).toStdString()));
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !schedule_) return {};
  const Entry e = entry(index.row());
  const bool paidOff = !e.subtotal && e.number == schedule_->firstRowPaidOff();
  switch (role) {
    case Qt::DisplayRole:
      if (index.column() == Period) {
        if (e.subtotal) return tr("Year %1").arg(e.number);
        return paidOff ? tr("%1 paid off").arg(e.number) : QString::number(e.number);
      }
      return number(field(e.values, index.column()));
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
      if (e.subtotal || paidOff) {
        QFont f;
        f.setBold(true);
        return f;
      }
      return {};
    case Qt::BackgroundRole:
      if (paidOff) return QBrush(QColor(255, 224, 160));
      if (e.subtotal) return QBrush(QColor(228, 228, 228));
      return {};
    case Qt::ToolTipRole:
      if (paidOff) return tr("The balance first falls to 0 or below here");
      return {};
    case PaidOffRole: return paidOff;
    case SubtotalRole: return e.subtotal;
    default: return {};
  }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= ColumnCount) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  return tr(kHeaders[section]);
}

QString ScheduleModel::tabSeparated(QList<int> rows) const {
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  QStringList header;
  for (const char* h : kHeaders) header << QString::fromLatin1(h);
  QString out = header.join(QLatin1Char('\t')) + QLatin1Char('\n');
  for (int row : rows) {
    if (row < 0 || row >= rowCount()) continue;
    const Entry e = entry(row);
    QStringList cells;
    cells << (e.subtotal ? QStringLiteral("Year %1").arg(e.number) : QString::number(e.number));
    for (int c = Payment; c < ColumnCount; ++c) {
      cells << QString::fromStdString(centsText(field(e.values, c)));
    }
    out += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
  }
  return out;
}

}  // namespace zelk
