// SPDX-License-Identifier: MIT
// The amortization schedule on paper: a title, the column heads on every
// page, the rows in the table's order, and the page number.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class QPrinter;

namespace zelk {

class ScheduleModel;

// Prints the table rows `rows` of `model` under `title`. Pages outside the
// printer's page range are left out. Returns the number of pages the rows
// take, or 0 when the printer could not be opened.
int printSchedule(QPrinter& printer, const ScheduleModel& model, const QList<int>& rows,
                  const QString& title, const QDateTime& when);

}  // namespace zelk
