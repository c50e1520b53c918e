// SPDX-License-Identifier: MIT
// Rows of the schedule table, computed a block at a time.
#include "ui/qt/money/schedule_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>

#include "ui/qt/platform/locale_number.h"

namespace zelk {

namespace {

// Turns an amortization schedule into table rows on demand, with an optional subtotal row after
// each year's payments. data() and tabSeparated() ask entry() what a table row holds; entry() maps
// the row to a payment or a subtotal and fetches payments through scheduleRow(), which keeps a few
// computed blocks. Three countings meet here: the table row from 0, the schedule row from 1, and
// the period, which runs ahead of the schedule row when the table starts later than period 1.
// rowCount(), entry() and rowOfPeriod() must agree on the layout, so a change to one concerns all
// three.
constexpr int kRowsPerYear = ScheduleModel::kPeriodsPerYear + 1;  // with its subtotal

// The column heads, translated where they are shown or copied.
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
  // The blocks hold rows of the old schedule and would be served for the new one.
  blocks_.clear();
  endResetModel();
}

void ScheduleModel::setGroupByYear(bool on) {
  if (on == grouped_) return;
  beginResetModel();
  // The blocks stay, as they are keyed by schedule row, which grouping does not alter.
  grouped_ = on;
  endResetModel();
}

// The index counts from 1 and must lie inside the schedule. The reference points into a block that
// a later call may move or overwrite, so use or copy it before calling again.
const ScheduleRow& ScheduleModel::scheduleRow(long index) const {
  // Rounds down to the start of the block: with blocks of 100, index 250 gives 249 / 100 * 100 + 1
  // = 201, and the row is at position 49.
  const long first = (index - 1) / kBlockRows * kBlockRows + 1;
  ++clock_;
  for (Block& b : blocks_) {
    if (b.first == first) {
      b.used = clock_;
      return b.rows[static_cast<size_t>(index - first)];
    }
  }
  // The least recently used block makes room for the new one.
  if (blocks_.size() < kBlocksKept) {
    blocks_.emplace_back();
  } else {
    // Sorted by latest use first, so back() is the one to overwrite.
    std::sort(blocks_.begin(), blocks_.end(),
              [](const Block& a, const Block& b) { return a.used > b.used; });
  }
  Block& b = blocks_.back();
  b.first = first;
  b.rows = schedule_->rows(first, kBlockRows);
  b.used = clock_;
  ++blocksComputed_;
  return b.rows[static_cast<size_t>(index - first)];
}

// Years count from 0 and follow the period numbers, not the start of the table. With 12 periods a
// year and a table from period 5 to 30, year 0 starts at 5 and holds 8 payments, year 1 starts at
// 13, and year 2 starts at 25 and holds 6.
long ScheduleModel::firstInYear(long year) const {
  return std::max(schedule_->firstPeriod(), year * kPeriodsPerYear + 1);
}

long ScheduleModel::countInYear(long year) const {
  const long last = std::min(schedule_->lastPeriod(), (year + 1) * kPeriodsPerYear);
  return std::max(0L, last - firstInYear(year) + 1);
}

ScheduleModel::Entry ScheduleModel::entry(int row) const {
  Entry e;
  if (!schedule_) return e;
  const long offset = schedule_->firstPeriod() - 1;  // payments before the table
  if (!grouped_) {
    e.number = offset + row + 1;
    e.values = scheduleRow(row + 1);
    return e;
  }
  // The first year may hold fewer payments than the others, when the
  // table starts inside it; every year but the last after it is whole.
  const long firstYear = offset / kPeriodsPerYear;
  // In that same table the first year takes rows 0 to 8, subtotal included. Row 9 is then period
  // 13, row 21 the subtotal of year 1, and row 22 period 25.
  long year = firstYear;
  long within = row;
  const long firstYearRows = countInYear(firstYear) + 1;
  if (within >= firstYearRows) {
    within -= firstYearRows;
    year = firstYear + 1 + within / kRowsPerYear;
    within %= kRowsPerYear;
  }
  const long first = firstInYear(year);
  const long inYear = countInYear(year);
  if (within < inYear) {
    e.number = first + within;
    e.values = scheduleRow(e.number - offset);
    return e;
  }
  // A year's row is the sum of its rows as they are shown, so that the
  // table adds up to the cent when checked by hand.
  e.subtotal = true;
  // Shown from 1, while the year is counted from 0.
  e.number = year + 1;
  for (long p = first; p < first + inYear; ++p) {
    const ScheduleRow& r = scheduleRow(p - offset);
    e.values.payment += asShown(r.payment);
    e.values.interest += asShown(r.interest);
    e.values.principal += asShown(r.principal);
    // Balance and cumulative interest are running figures, so the year takes those of its last
    // payment instead of a sum.
    e.values.balance = r.balance;
    e.values.cumulativeInterest = r.cumulativeInterest;
  }
  // Rounded again, because adding decimal fractions in binary leaves small remainders.
  e.values.payment = asShown(e.values.payment);
  e.values.interest = asShown(e.values.interest);
  e.values.principal = asShown(e.values.principal);
  e.values.period = e.number;
  return e;
}

// The inverse of entry() for payments; a period outside the table goes to its nearest end. In the
// table from 5 to 30, period 14 is 1 row into its year, plus 9 for the first year: row 10.
int ScheduleModel::rowOfPeriod(long period) const {
  if (!schedule_) return 0;
  period = std::clamp(period, schedule_->firstPeriod(), schedule_->lastPeriod());
  const long offset = schedule_->firstPeriod() - 1;
  if (!grouped_) return static_cast<int>(period - 1 - offset);
  const long firstYear = offset / kPeriodsPerYear;
  const long year = (period - 1) / kPeriodsPerYear;
  long row = period - firstInYear(year);
  if (year > firstYear) row += countInYear(firstYear) + 1 + (year - firstYear - 1) * kRowsPerYear;
  return static_cast<int>(row);
}

int ScheduleModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !schedule_) return 0;
  const long n = schedule_->periods();
  if (!grouped_) return static_cast<int>(n);
  // One subtotal for each year the table touches, even in part: periods 5 to 30 touch 3 years,
  // giving 26 + 3 = 29 rows.
  const long years = (schedule_->lastPeriod() - 1) / kPeriodsPerYear -
                     (schedule_->firstPeriod() - 1) / kPeriodsPerYear + 1;
  return static_cast<int>(n + years);
}

int ScheduleModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

double ScheduleModel::asShown(double v) const {
  // Rounds through the same fixed decimals the table uses. Adding 0.0 turns a negative zero into a
  // plain one, so -0.001 at two decimals does not show as "-0.00".
  return QString::number(v, 'f', decimals_).toDouble() + 0.0;
}

QString ScheduleModel::number(double v) const { return localeFixed(v, decimals_); }

QVariant ScheduleModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !schedule_) return {};
  const Entry e = entry(index.row());
  // A subtotal's number is a year, which could equal a period number by chance, so both tests
  // leave subtotals out.
  const bool paidOff = !e.subtotal && e.number == schedule_->firstRowPaidOff();
  const bool amortized = !e.subtotal && e.number <= schedule_->amortizedEarlier();
  switch (role) {
    case Qt::DisplayRole:
      if (index.column() == Period) {
        if (e.subtotal) return tr("Year %1").arg(localeWhole(e.number));
        return paidOff ? tr("%1 paid off").arg(localeWhole(e.number)) : localeWhole(e.number);
      }
      return number(field(e.values, index.column()));
    case Qt::ForegroundRole:
      if (amortized) return QBrush(QColor(96, 96, 96));
      return {};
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
      if (amortized) return tr("Amortized earlier with AMORT");
      return {};
    case PaidOffRole: return paidOff;
    case SubtotalRole: return e.subtotal;
    case AmortizedRole: return amortized;
    default: return {};
  }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= ColumnCount) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  // Indexed by column, so kHeaders must keep the order of the column numbers.
  return tr(kHeaders[section]);
}

QString ScheduleModel::tabSeparated(QList<int> rows) const {
  // Sorted into table order and freed of duplicates, whatever order the rows were given in.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  QStringList header;
  for (const char* h : kHeaders) header << tr(h);
  QString out = header.join(QLatin1Char('\t')) + QLatin1Char('\n');
  for (int row : rows) {
    if (row < 0 || row >= rowCount()) continue;
    const Entry e = entry(row);
    QStringList cells;
    cells << (e.subtotal ? tr("Year %1").arg(e.number) : QString::number(e.number));
    for (int c = Payment; c < ColumnCount; ++c) cells << localePlain(field(e.values, c), 2);
    out += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
  }
  return out;
}

}  // namespace zelk
