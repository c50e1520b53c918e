// SPDX-License-Identifier: MIT
// Copy Number and Paste Number through the real clipboard, and the icon
// the window, the About box and the installed files share.
#include <QAction>
#include <QClipboard>
#include <QtTest>

#include "engine/calculator.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/platform/edit_control_qt.h"
#include "ui/qt/window/app_icon.h"
#include "ui/qt/window/main_window.h"
#include "window_fixture.h"

// Sends numbers out and in through the system clipboard and checks them against the engine's
// stack, the tape and the last message. Copy takes the value in X, not the rounded text of the
// display, and paste either enters a finished number or leaves everything as it was and says why.
// The data tables give the keys or the clipboard text, and the test of the same name runs once for
// each row in a new window. The icon tests share only that window and compare its icon with the
// picture drawn in code and with the PNG files.
class NumberMenuTest : public QObject, WindowFixture {
  Q_OBJECT

  QString display() { return QString::fromLatin1(engine().display.gLEDStr).trimmed(); }

 private slots:
  void init() {
    useEmptyFolders();
    openWindow();
  }
  void cleanup() { closeWindow(); }

  void copyGivesFullPrecision_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("copied");
    // The display rounds to two decimals, the copy has all the digits the double needs to be read
    // back as the same value.
    QTest::newRow("a third of ten") << "10\r3/"
                                    << "3.33"
                                    << "3.3333333333333335";
    // A number still being typed is copied as a value, so the typed zero at the end is dropped.
    QTest::newRow("being typed") << "12.50"
                                 << "12.50"
                                 << "12.5";
    QTest::newRow("large") << "1x20\r3*"
                           << "3.000000E+20"
                           << "3e+20";
  }
  void copyGivesFullPrecision() {
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, copied);
    type(keys.toLatin1().constData());
    QCOMPARE(display(), shown);
    // Emptied first, so that text left by an earlier row can't pass for this one's copy.
    QGuiApplication::clipboard()->clear();
    // Ctrl+Shift+C, also while the tape has the focus.
    QTest::keyClick(&widget(), Qt::Key_Tab);
    // Sent to whichever widget has the focus after Tab, not to the keypad, to show that the
    // shortcut works from there too.
    QTest::keyClick(w->focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
  }

  // A copied number pasted back is the same double.
  void copyThenPasteIsExact() {
    type("1\r7/");
    const double x = engine().regs.gStackRegs[0].gRegister;
    action("copyNumberAction")->trigger();
    action("pasteNumberAction")->trigger();
    QCOMPARE(engine().regs.gStackRegs[0].gRegister, x);
    // Paste lifts the stack like a typed number: the quotient moves to Y and the pasted copy
    // stands in X, so both must match x.
    QCOMPARE(engine().regs.gStackRegs[1].gRegister, x);
  }

  void pasteEntersAsTyped_data() {
    QTest::addColumn<QString>("clip");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("line");
    // The tape writes the number whole, as if it had been typed.
    QTest::newRow("plain") << "42" << 42.0 << "42";
    QTest::newRow("grouped, blanks around") << "  1,234,567.891\n" << 1234567.891 << "1234567.891";
    // U+2009 is the thin space some locales and typesetters put between groups of three.
    QTest::newRow("thin-space groups") << "-12\u2009345.5" << -12345.5 << "-12345.5";
    QTest::newRow("exponent") << "6.02e23" << 6.02e23 << "6.02E+23";
    // Parentheses around an amount mean a negative number, and the tape shows it with a minus
    // sign.
    QTest::newRow("accountant's negative") << "(1,234.56)" << -1234.56 << "-1234.56";
    QTest::newRow("currency and a blank") << "$ 12.50" << 12.5 << "12.5";
    QTest::newRow("more digits than the display") << "1.234" << 1.234 << "1.234";
  }
  void pasteEntersAsTyped() {
    QFETCH(QString, clip);
    QFETCH(double, x);
    QFETCH(QString, line);
    type("5\r");  // lifts: 5 goes to Y
    QGuiApplication::clipboard()->setText(clip);
    QTest::keyClick(&widget(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(engine().regs.gStackRegs[0].gRegister, x);
    QCOMPARE(engine().regs.gStackRegs[1].gRegister, 5.0);
    // The line break in front makes this a match of the whole last line: 42 would not pass for a
    // line that reads 142.
    QVERIFY2(tape().endsWith(QLatin1Char('\n') + line), qPrintable(tape()));
    QVERIFY(lastMessage().isEmpty());
    // Ended: the next digit starts a new number.
    type("1+");
    // For 42 the result is 43. Were the entry still open, the 1 would be added to its digits and
    // 421 + 5 would give 426.
    QCOMPARE(engine().regs.gStackRegs[0].gRegister, x + 1);
  }

  void pasteRefusesWithAReason_data() {
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("reason");
    QTest::newRow("words") << "hello"
                           << ""
                           << "letters where the number should be";
    QTest::newRow("empty") << ""
                           << ""
                           << "there is no number to paste";
    QTest::newRow("two numbers") << "1+2"
                                 << ""
                                 << "more than one number";
    // The middle group has two digits, so the commas can't be taken as thousands separators.
    QTest::newRow("bad grouping") << "1,23,456"
                                  << ""
                                  << "grouped by threes";
    QTest::newRow("letters after") << "12abc"
                                   << ""
                                   << "letters after the number";
    // The largest double is about 1.8e308, so this text is well formed but has no finite value.
    QTest::newRow("too large") << "1e999"
                               << ""
                               << "too large";
    // The clipboard holds a good number here; it is refused because m has opened a prompt that
    // waits for a register.
    QTest::newRow("register prompt open") << "3"
                                          << "m"
                                          << "register";
  }
  void pasteRefusesWithAReason() {
    QFETCH(QString, clip);
    QFETCH(QString, keys);
    QFETCH(QString, reason);
    // Leaves 7 in Y and an 8 still being typed, so that a refusal which ended the entry or moved
    // the stack would show.
    type("7\r8");
    type(keys.toLatin1().constData());
    // A copy of the whole calculator, not a reference, so it keeps the state from before the
    // paste.
    const zelk::Calculator before = engine();
    const QString tapeBefore = tape();
    QGuiApplication::clipboard()->setText(clip);
    action("pasteNumberAction")->trigger();
    QVERIFY2(lastMessage().contains(reason), qPrintable(lastMessage()));
    QCOMPARE(lastMessage().count(QStringLiteral(". ")), 0);  // one sentence
    for (int k = 0; k < zelk::kStackSize; ++k) {
      QCOMPARE(engine().regs.gStackRegs[k].gRegister, before.regs.gStackRegs[k].gRegister);
    }
    // The half-typed number stays open, and so does a register prompt: the user can go on as if
    // nothing had been pasted.
    QCOMPARE(engine().entry.gInputActive, before.entry.gInputActive);
    QCOMPARE(engine().dispatch.gPromptFlag, before.dispatch.gPromptFlag);
    QCOMPARE(tape(), tapeBefore);
  }

  void menuTexts() {
    // The ampersand marks the letter that picks the entry, N here and u below, and the tab sets
    // off the shortcut shown beside it.
    QCOMPARE(action("copyNumberAction")->text(), QStringLiteral("Copy &Number\tCtrl+Shift+C"));
    QCOMPARE(action("pasteNumberAction")->text(), QStringLiteral("Paste N&umber\tCtrl+Shift+V"));
  }

  // At 16 and 32 pixels the installed PNGs are the hand-tuned picture; from
  // 48 up the window's icon is the drawing rendered at that size, smooth
  // where the picture scaled pixel for pixel would be blocky.
  void iconsAreThePicture_data() {
    QTest::addColumn<int>("size");
    for (const int size : zelk::kIconSizes)
      QTest::newRow(qPrintable(QString::number(size))) << size;
  }
  void iconsAreThePicture() {
    QFETCH(int, size);
    // The icon follows the first picture.
    QTRY_VERIFY(!w->windowIcon().isNull());
    // The size must be in the icon itself, or pixmap() would hand back another size or a scaled
    // picture.
    QVERIFY(w->windowIcon().availableSizes().contains(QSize(size, size)));
    // Images in different formats compare as unequal even when their pixels agree, so both sides
    // are brought to ARGB32.
    const QImage shown =
        w->windowIcon().pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.size(), QSize(size, size));
    const QImage picture = zelk::quendralImage(size);
    // Small sizes must agree three ways: the file in the source tree, the window's icon and the
    // picture drawn in code.
    if (size <= 32) {
      const QImage installed(QStringLiteral(ZELK_SOURCE_DIR "/data/icons/%1.png").arg(size));
      QCOMPARE(installed.convertToFormat(QImage::Format_ARGB32), picture);
      QCOMPARE(shown, picture);
      return;
    }
    // The 32 x 32 picture has 7 colours; edges drawn smooth have many more.
    QSet<QRgb> colours;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) colours.insert(shown.pixel(x, y));
    // Scaling pixel for pixel adds no colours and would stay at 7, so more than 32 can only come
    // from smoothed edges.
    QVERIFY2(colours.size() > 32, qPrintable(QString::number(colours.size())));
    QVERIFY(shown != picture);
    // Transparent corners around an opaque body, as the drawing has.
    QCOMPARE(qAlpha(shown.pixel(0, size - 1)), 0);
    QCOMPARE(qAlpha(shown.pixel(size / 2, size / 2)), 255);
  }
};

QTEST_MAIN(NumberMenuTest)
#include "test_number_menu.moc"
