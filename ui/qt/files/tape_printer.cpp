// SPDX-License-Identifier: MIT
// Laying out the tape on pages and the print dialog around it.
#include "ui/qt/files/tape_printer.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "ui/qt/calculator/calculator_document.h"
#include "ui/qt/platform/edit_control_qt.h"
#include "ui/qt/platform/file_dialogs.h"
#include "ui/qt/platform/user_message.h"

namespace zelk {

namespace {

// The strip is at least as wide as the display's fourteen characters.
constexpr int kMinStripChars = 16;
// In points, so the text keeps its physical size on paper at any printer resolution.
constexpr qreal kTextPoints = 10;

}  // namespace

// Measures everything first, then draws page by page; one strip width, fitted to the widest line
// or the date, serves every page.
int printTape(QPrinter& printer, const QString& tapeText, const QFont& tapeFont,
              const QDateTime& when) {
  // An empty tape still splits into one empty line, so at least one page is counted and 0 is left
  // to mean failure.
  const QStringList lines = tapeText.split(QLatin1Char('\n'));
  QPainter p;
  if (!p.begin(&printer)) return 0;

  // The screen font is sized in pixels; paper wants points.
  QFont font = tapeFont;
  font.setPointSizeF(kTextPoints);
  QFont small = font;
  small.setPointSizeF(kTextPoints * 0.8);
  p.setFont(font);
  // Measured against the printer, because screen metrics would give widths and heights in the
  // wrong pixels.
  const QFontMetricsF fm(font, &printer);
  const QFontMetricsF smallFm(small, &printer);

  const QRectF page(QPointF(0, 0),
                    printer.pageLayout().paintRectPixels(printer.resolution()).size());
  const qreal pad = fm.averageCharWidth();
  qreal textWidth = fm.horizontalAdvance(QString(kMinStripChars, QLatin1Char('0')));
  for (const QString& line : lines) textWidth = std::max(textWidth, fm.horizontalAdvance(line));
  const QString date = when.toString(QStringLiteral("yyyy-MM-dd hh:mm"));
  textWidth = std::max(textWidth, smallFm.horizontalAdvance(date));
  // One pad on each side of the text, but no wider than the printable area.
  const qreal stripWidth = std::min(textWidth + 2 * pad, page.width());
  const QRectF strip(page.left() + (page.width() - stripWidth) / 2, page.top(), stripWidth,
                     page.height());

  const qreal lineHeight = fm.lineSpacing();
  const qreal header = smallFm.lineSpacing() * 2;
  const qreal footer = smallFm.lineSpacing() * 2;
  // At least 1, so that a very short page cannot cause a division by zero in the page count.
  const int perPage =
      std::max(1, static_cast<int>((strip.height() - header - footer) / lineHeight));
  // Rounds up: 100 lines at 40 a page give (100 + 39) / 40 = 3 pages.
  const int pages = static_cast<int>((lines.size() + perPage - 1) / perPage);

  // The edge scales with the resolution: 8 pixels at 1200 dpi, and 1 pixel at 150 dpi or below.
  const QPen edge(Qt::black, std::max<qreal>(1, printer.resolution() / 150.0));
  for (int pageNo = 0; pageNo < pages; ++pageNo) {
    if (pageNo > 0) printer.newPage();
    p.setPen(edge);
    p.setBrush(Qt::NoBrush);
    p.drawRect(strip);
    p.setPen(Qt::black);

    const QRectF inner = strip.adjusted(pad, 0, -pad, 0);
    p.setFont(small);
    p.drawText(QRectF(inner.left(), inner.top(), inner.width(), header),
               Qt::AlignRight | Qt::AlignVCenter, date);
    p.drawText(
        QRectF(inner.left(), inner.bottom() - footer, inner.width(), footer),
        Qt::AlignHCenter | Qt::AlignVCenter,
        QCoreApplication::translate("TapePrinter", "Page %1 of %2").arg(pageNo + 1).arg(pages));

    // The date and page number left the small font set, while the line height was measured with
    // this one.
    p.setFont(font);
    const int first = pageNo * perPage;
    // With 100 lines at 40 a page, pageNo 2 draws indexes 80 to 99.
    const int last = std::min<int>(first + perPage, static_cast<int>(lines.size()));
    qreal y = inner.top() + header;
    for (int k = first; k < last; ++k, y += lineHeight) {
      // A line too wide for a strip capped at the page width runs over its edge instead of being
      // clipped there.
      p.drawText(QRectF(inner.left(), y, inner.width(), lineHeight),
                 Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, lines[k]);
    }
  }
  p.end();
  return pages;
}

void printTapeWithDialog(QWidget* parent, CalculatorDocument& doc) {
  // Read before the dialog, so what prints is the tape as it stood when the command was chosen.
  const QString text = doc.tapeEdit().toPlainText();
  QPrinter printer(QPrinter::HighResolution);
  if (!askToPrint(
          parent, printer,
          {QStringLiteral("printTapeDialog"),
           QCoreApplication::translate("TapePrinter", "Print Tape"),
           QCoreApplication::translate("TapePrinter", "Zelk tape"), QStringLiteral("tape.pdf")})) {
    return;
  }
  if (printTape(printer, text, doc.tapeEdit().font(), QDateTime::currentDateTime()) == 0) {
    tellUser(parent,
             QCoreApplication::translate("TapePrinter", "The tape could not be printed: %1.")
                 .arg(printFailure(printer)));
  }
}

}  // namespace zelk
