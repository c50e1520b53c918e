// SPDX-License-Identifier: MIT
// Laying out the schedule's rows on pages.
#include "ui/qt/money/schedule_printer.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "ui/qt/money/schedule_model.h"
#include "ui/qt/platform/locale_number.h"

namespace zelk {

namespace {
// Works out the page grid once, in printer pixels, then draws each page in the asked range from
// the model's own cell texts and headings. The row list alone decides which rows appear and in
// what order, so a whole table and a selection take the same path. A page's rows follow from its
// number, which keeps a partial print the same as those pages of a full one.
constexpr qreal kTextPoints = 9;
}  // namespace

int printSchedule(QPrinter& printer, const ScheduleModel& model, const QList<int>& rows,
                  const QString& title, const QDateTime& when) {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setPointSizeF(kTextPoints);
  QFont bold = font;
  bold.setBold(true);
  const QFontMetricsF fm(font, &printer);
  const QRectF page(QPointF(0, 0),
                    printer.pageLayout().paintRectPixels(printer.resolution()).size());
  const qreal line = fm.lineSpacing() * 1.15;
  const qreal header = line * 3;  // title, date, column heads
  const qreal footer = line * 2;
  // Whole rows that fit between header and footer, at least one so that the division below holds
  // on a tiny page. Pages round up: at 45 rows a page, 100 rows give (100 + 44) / 45 = 3, and an
  // empty list still gives 1.
  const int perPage = std::max(1, static_cast<int>((page.height() - header - footer) / line));
  const int pages = std::max<int>(1, static_cast<int>((rows.size() + perPage - 1) / perPage));

  // Columns as wide as their head or a long number, the period a little
  // narrower; all six fill the page's width.
  const qreal gap = fm.averageCharWidth() * 2;
  const qreal periodWidth = fm.horizontalAdvance(
      QCoreApplication::translate("ScheduleModel", "%1 paid off").arg(localeWhole(1000000)));
  const qreal rest = (page.width() - periodWidth - gap * 5) / (ScheduleModel::ColumnCount - 1);
  // Column 5 ends at periodWidth + 5 * gap + 5 * rest, which is the page's width.
  auto columnLeft = [&](int c) {
    return c == 0 ? 0.0 : periodWidth + gap + (c - 1) * (rest + gap);
  };
  auto columnWidth = [&](int c) { return c == 0 ? periodWidth : rest; };

  int from = 1, to = pages;
  // A first page of 0 means no range was set. The end is cut to the last page the rows take.
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    from = std::max(1, printer.fromPage());
    to = std::min(pages, printer.toPage() > 0 ? printer.toPage() : pages);
  }
  QPainter p;
  // The page count is at least 1, so 0 can stand for failure alone.
  if (!p.begin(&printer)) return 0;
  p.setPen(Qt::black);
  for (int pageNo = from; pageNo <= to; ++pageNo) {
    // begin() has already opened the first sheet, whatever its page number.
    if (pageNo > from) printer.newPage();
    p.setFont(bold);
    p.drawText(QRectF(0, 0, page.width(), line), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setFont(font);
    p.drawText(QRectF(0, line, page.width(), line), Qt::AlignRight | Qt::AlignVCenter,
               when.toString(QStringLiteral("yyyy-MM-dd hh:mm")));
    p.setFont(bold);
    for (int c = 0; c < ScheduleModel::ColumnCount; ++c) {
      p.drawText(QRectF(columnLeft(c), line * 2, columnWidth(c), line),
                 Qt::AlignRight | Qt::AlignVCenter,
                 model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    }
    p.drawLine(QPointF(0, header - 1), QPointF(page.width(), header - 1));
    // Counted from page 1, not from the start of the range: at 45 rows a page, page 3 takes
    // entries 90 to 134.
    const int first = (pageNo - 1) * perPage;
    const int last = std::min<int>(first + perPage, static_cast<int>(rows.size()));
    qreal y = header;
    for (int k = first; k < last; ++k, y += line) {
      const int row = rows[k];
      const bool strong = model.data(model.index(row, 0), ScheduleModel::SubtotalRole).toBool() ||
                          model.data(model.index(row, 0), ScheduleModel::PaidOffRole).toBool();
      p.setFont(strong ? bold : font);
      for (int c = 0; c < ScheduleModel::ColumnCount; ++c) {
        p.drawText(QRectF(columnLeft(c), y, columnWidth(c), line),
                   Qt::AlignRight | Qt::AlignVCenter,
                   model.data(model.index(row, c), Qt::DisplayRole).toString());
      }
    }
    p.setFont(font);
    p.drawText(
        QRectF(0, page.height() - footer, page.width(), footer), Qt::AlignCenter,
        QCoreApplication::translate("SchedulePrinter", "Page %1 of %2").arg(pageNo).arg(pages));
  }
  p.end();
  return pages;
}

}  // namespace zelk
