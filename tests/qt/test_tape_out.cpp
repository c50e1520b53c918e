// SPDX-License-Identifier: MIT
// The tape to a file (Save Tape As) and to paper (Print Tape, printed to a
// PDF and read back with pdftotext).
#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/files/tape_file.h"
#include "ui/qt/files/tape_printer.h"
#include "ui/qt/platform/edit_control_qt.h"
#include "ui/qt/window/main_window.h"
#include "window_fixture.h"

namespace {

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Runs `fn` on the modal dialog of class T once it is open.
template <class T>
void whenModal(std::function<void(T*)> fn) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, fn] {
    if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
      poll->stop();
      poll->deleteLater();
      fn(d);
    }
  });
  poll->start(20);
}

}  // namespace

class TapeOutTest : public QObject, WindowFixture {
  Q_OBJECT

 private slots:
  void init() {
    useEmptyFolders();
    openWindow(Wait::Exposed);
  }
  void cleanup() { closeWindow(); }

  void menuHasTheItemsAfterASeparator() {
    QList<QAction*> items;
    for (QAction* a : w->menuBar()->actions()) {
      if (a->text() == QLatin1String("&Edit")) items = a->menu()->actions();
    }
    // The tape's file items after a separator, then Quit after another.
    const qsizetype save = items.indexOf(action("saveTapeAction"));
    QVERIFY(save >= 1);
    QVERIFY(items[save - 1]->isSeparator());
    QCOMPARE(items.value(save + 1), action("printTapeAction"));
    QCOMPARE(items.last(), action("quitAction"));
    QCOMPARE(action("saveTapeAction")->text(), QStringLiteral("Save Tape &As...\tCtrl+S"));
    QCOMPARE(action("printTapeAction")->text(), QStringLiteral("&Print Tape...\tCtrl+P"));
    QCOMPARE(action("saveTapeAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(action("printTapeAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
  }

  // One tape line per line, as shown, in UTF-8, through the file dialog
  // that Ctrl+S opens.
  void saveWritesTheLinesAsShown() {
    type("12.5\r3*u");
    widget().edit().moveCursor(QTextCursor::End);
    widget().edit().insertPlainText(QStringLiteral("\n\u00a3 total"));
    const QString path = folder(QStringLiteral("tape"));
    whenModal<QFileDialog>([path](QFileDialog* d) {
      QCOMPARE(d->objectName(), QStringLiteral("saveTapeDialog"));
      d->selectFile(path);
      static_cast<QDialog*>(d)->accept();
    });
    QTest::keyClick(&widget(), Qt::Key_S, Qt::ControlModifier);
    // The dialog adds the suffix.
    QTRY_VERIFY(QFileInfo::exists(path + ".txt"));
    QCOMPARE(QString::fromUtf8(readAll(path + ".txt")),
             QStringLiteral("          0.00\n12.5\n3\n37.50\n--------------\n\u00a3 total\n"));
  }

  void failedSaveSaysWhyAndKeepsTheOldFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such folder") << "missing/tape.txt"
                                    << "No such file or directory";
    QTest::newRow("a folder of that name") << "folder.txt"
                                           << "Is a directory";
  }
  void failedSaveSaysWhyAndKeepsTheOldFile() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QVERIFY(QDir(folderRoot()).mkpath(QStringLiteral("folder.txt")));
    QFile keep(folder(QStringLiteral("folder.txt/kept")));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.write("kept");
    keep.close();
    QString why;
    QVERIFY(!zelk::saveTapeFile(folder(name), QStringLiteral("1\n2"), why));
    QVERIFY2(why.contains(reason), qPrintable(why));
    QCOMPARE(readAll(keep.fileName()), QByteArray("kept"));
    QCOMPARE(QDir(folderRoot()).entryList(QDir::Files | QDir::Hidden).size(), 0);  // no leftovers

    // Through the menu: the user is told, in one sentence with the reason.
    // The dialog only offers folders that exist: this one goes away
    // between choosing and saving.
    if (!name.startsWith(QLatin1String("missing/"))) return;
    QVERIFY(QDir(folderRoot()).mkpath(QStringLiteral("missing")));
    const QString path = folder(name);
    whenModal<QFileDialog>([path](QFileDialog* d) {
      d->selectFile(path);
      QDir().rmdir(QFileInfo(path).absolutePath());
      static_cast<QDialog*>(d)->accept();
    });
    action("saveTapeAction")->trigger();
    QTRY_VERIFY(!lastMessage().isEmpty());
    QVERIFY2(lastMessage().startsWith(QStringLiteral("The tape could not be saved in ")) &&
                 lastMessage().contains(reason),
             qPrintable(lastMessage()));
  }

  // A long tape on A4 paper as a PDF: every line, the date, the page
  // numbers, and the numbers' right edges lined up as on screen.
  void printsToPdf() {
    QStringList lines{QStringLiteral("          0.00")};
    for (int k = 1; k <= 150; ++k) lines << QString::number(k * 1.25, 'f', 2);
    lines << QStringLiteral("--------------");
    const QString pdf = folder(QStringLiteral("tape.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QDateTime when(QDate(2026, 3, 14), QTime(9, 26));
    const int pages = zelk::printTape(printer, lines.join('\n'), widget().edit().font(), when);
    QVERIFY(pages >= 2);

    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))),
             qPrintable(info));
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    const QStringList pageTexts = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pageTexts.size(), pages);
    for (int p = 0; p < pages; ++p) {
      QVERIFY(pageTexts[p].contains(QStringLiteral("2026-03-14 09:26")));
      QVERIFY(pageTexts[p].contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages)));
    }
    // Every line once, in order.
    qsizetype at = 0;
    for (const QString& line : lines) {
      at = text.indexOf(line.trimmed(), at);
      QVERIFY2(at >= 0, qPrintable(line));
    }

    // Right-aligned: the numbers of the first page all end at one x.
    const QString boxes =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"),
                                          QStringLiteral("1"), pdf, QStringLiteral("-")});
    const QRegularExpression word(
        QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" "
                       "yMax=\"[0-9.]+\">([0-9]+\\.[0-9]+)</word>"));
    double left = 1e9, right = -1e9, minRight = 1e9;
    int numbers = 0;
    for (auto m = word.globalMatch(boxes); m.hasNext();) {
      const auto hit = m.next();
      left = std::min(left, hit.captured(1).toDouble());
      right = std::max(right, hit.captured(2).toDouble());
      minRight = std::min(minRight, hit.captured(2).toDouble());
      ++numbers;
    }
    QVERIFY(numbers > 20);
    QVERIFY2(right - minRight < 1.0, qPrintable(QStringLiteral("%1 %2").arg(minRight).arg(right)));
    // A strip, not the width of the page (A4 is 595 points wide).
    QVERIFY2(right - left < 200, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
  }

  // The Print Tape item opens the print dialog, which with no printer
  // installed prints to a PDF file in the documents folder.
  void printDialogPrintsToAFile() {
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", folderRoot().toUtf8());
    QVERIFY(QDir(folderRoot()).mkpath(QStringLiteral("Documents")));
    type("2\r3+");
    bool opened = false;
    whenModal<QDialog>([&opened](QDialog* d) {
      opened = d->objectName() == QLatin1String("printTapeDialog");
      d->accept();
    });
    QTest::keyClick(&widget(), Qt::Key_P, Qt::ControlModifier);
    qputenv("HOME", home);
    QVERIFY(opened);
    const QString pdf = folder(QStringLiteral("Documents/tape.pdf"));
    QVERIFY2(QFileInfo::exists(pdf), qPrintable(lastMessage()));
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("5.00")) && text.contains(QStringLiteral("Page 1 of 1")),
             qPrintable(text));
  }
};

QTEST_MAIN(TapeOutTest)
#include "test_tape_out.moc"
