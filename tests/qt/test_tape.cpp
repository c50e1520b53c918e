// SPDX-License-Identifier: MIT
// The tape in the window offscreen: the same lines as the headless tape,
// the scroll bar's thumb and pages, the Edit commands with the real
// clipboard and the Delete key, typing at the limit and the wheel.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QWheelEvent>
#include <QtTest>

#include "engine/calculator.h"
#include "engine/keypad_table.h"
#include "keys/dispatcher.h"
#include "ui/calculator/headless_front_end.h"
#include "ui/calculator/tape.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/platform/edit_control_qt.h"
#include "ui/qt/platform/scroll_bar_qt.h"
#include "ui/qt/window/main_window.h"
#include "window_fixture.h"

class TapeTest : public QObject, WindowFixture {
  Q_OBJECT

  QWidget* focused() { return w->focusWidget(); }

 private slots:
  void init() {
    useEmptyFolders();
    openWindow();
    QCOMPARE(focused(), &widget());
  }
  void cleanup() { closeWindow(); }

  void tapeMatchesTheHeadlessTape() {
    const char* keys = "2\r3+12.5h*u4/";
    type(keys);
    zelk::HeadlessFrontEnd fe;
    zelk::Calculator c;
    fe.attach(c);
    for (const char* k = keys; *k; ++k) zelk::EXECUTEPART(c, zelk::keyForChar(*k));
    QCOMPARE(widget().edit().text(), fe.edit().text());
    QCOMPARE(tapeLines(), (QStringList{"          0.00", "2", "3", "5.00", "-12.5", "-62.50",
                                       "--------------", "4", "-15.62"}));
  }

  void thumbFollowsAppends() {
    const int expected[] = {0, 0, 1, 2};  // after 17, 18, 19 and 20 lines
    for (int lines = 17; lines <= 20; ++lines) {
      while (widget().tape().maxThumbPos() < lines) type("u");
      QCOMPARE(widget().edit().lineCount(), lines);
      QCOMPARE(widget().scrollBar().value(), expected[lines - 17]);
      QCOMPARE(widget().scrollBar().maximum(), lines - 1);
    }
  }

  void pageDown() {
    type("uuuu");
    QTest::keyClick(&widget(), Qt::Key_Tab);
    widget().scrollBar().triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(widget().scrollBar().value(), 0);  // 5 lines: nothing moves
    QCOMPARE(focused(), &widget());             // but the focus comes back

    for (int i = 0; i < 55; ++i) type("u");
    widget().scrollBar().triggerAction(QAbstractSlider::SliderPageStepSub);
    widget().scrollBar().triggerAction(QAbstractSlider::SliderPageStepSub);
    const int thumb = widget().scrollBar().value();
    const int view = widget().edit().firstVisibleLine();
    QCOMPARE(thumb, 60 - 18 - 36);
    widget().scrollBar().triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(widget().scrollBar().value(), thumb + 18);
    QCOMPARE(widget().tape().currThumbPos(), thumb + 18);
    QCOMPARE(widget().edit().firstVisibleLine(), view + 18);
  }

  void editCommandsUseTheClipboard() {
    type("2\r3+");
    QClipboard* cb = QGuiApplication::clipboard();
    zelk::QtEditControl& e = widget().edit();
    const int n = e.textLength();
    e.setSel(n - 4, n);
    action("copyAction")->trigger();
    QCOMPARE(cb->text(), QStringLiteral("5.00"));
    action("cutAction")->trigger();
    QCOMPARE(tapeLines().constLast(), QString());
    cb->setText(QStringLiteral("7.25\n8"));
    action("pasteAction")->trigger();
    QCOMPARE(tapeLines().mid(3), (QStringList{"7.25", "8"}));
    QCOMPARE(widget().tape().maxThumbPos(), 5);  // the range followed the paste
    QCOMPARE(zelk::X(engine()), 5.0);            // the registers never move
  }

  void deleteKey() {
    type("2\r3+");
    zelk::QtEditControl& e = widget().edit();
    const std::string before = e.text();
    QTest::keyClick(&widget(), Qt::Key_Tab);
    e.setSel(0, 0);
    QTest::keyClick(&e, Qt::Key_Delete);  // nothing selected: nothing deleted
    QCOMPARE(e.text(), before);
    e.setSel(e.textLength() - 4, e.textLength());
    QTest::keyClick(&e, Qt::Key_Delete);
    QCOMPARE(tapeLines().constLast(), QString());
    // On the keypad Delete is the Clear command too, and presses no key.
    QTest::keyClick(&e, Qt::Key_Escape);
    e.setSel(0, 2);
    QTest::keyClick(&widget(), Qt::Key_Delete);
    QCOMPARE(tapeLines().constFirst(), QStringLiteral("        0.00"));
  }

  // Typed text stops at the limit as pasted and dropped text does; a line
  // break counts two characters, so it no longer fits one short of it.
  void typingStopsAtTheLimit() {
    zelk::QtEditControl& e = widget().edit();
    QTest::keyClick(&widget(), Qt::Key_Tab);
    e.setSel(e.textLength(), e.textLength());
    QGuiApplication::clipboard()->setText(QString(zelk::kTapeLimit - e.textLength() - 4, 'x'));
    e.paste();
    QCOMPARE(e.textLength(), zelk::kTapeLimit - 4);
    QTest::keyClicks(&e, "123456");
    QCOMPARE(e.textLength(), zelk::kTapeLimit);
    QVERIFY(tape().endsWith(QStringLiteral("x1234")));
    QTest::keyClick(&e, Qt::Key_Backspace);
    QTest::keyClick(&e, Qt::Key_Return);
    QCOMPARE(e.textLength(), zelk::kTapeLimit - 1);
    QVERIFY(tape().endsWith(QStringLiteral("x123")));
    // The control's own paste (its context menu, a drop) is held too.
    QGuiApplication::clipboard()->setText(QStringLiteral("98"));
    e.setSel(e.textLength(), e.textLength());
    e.QPlainTextEdit::paste();
    QCOMPARE(e.textLength(), zelk::kTapeLimit);
    QVERIFY(tape().endsWith(QStringLiteral("x1239")));
  }

  // A notch of the wheel over the tape scrolls it as that many clicks on
  // the bar's arrows do: the thumb and the text move together.
  void wheelMovesTheThumb() {
    for (int i = 0; i < 30; ++i) type("u");
    zelk::QtEditControl& e = widget().edit();
    const int thumb = widget().scrollBar().value();
    const int view = e.firstVisibleLine();
    QCOMPARE(thumb, 31 - 18);
    const int step = QApplication::wheelScrollLines();
    auto turn = [&e](int delta) {
      const QPointF at(10, 10);
      QWheelEvent wheel(at, e.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(e.viewport(), &wheel);
    };
    turn(120);  // up one notch
    QCOMPARE(widget().scrollBar().value(), thumb - step);
    QCOMPARE(widget().tape().currThumbPos(), thumb - step);
    QCOMPARE(e.firstVisibleLine(), view - step);
    turn(60);  // half a notch waits for the other half
    QCOMPARE(widget().scrollBar().value(), thumb - step);
    turn(60);
    QCOMPARE(widget().scrollBar().value(), thumb - 2 * step);
    turn(-240);
    QCOMPARE(widget().scrollBar().value(), thumb);
    QCOMPARE(e.firstVisibleLine(), view);
  }
  // With the focus the tape shows a frame and a caret, even at the end of
  // its right-aligned last line; without it, neither.
  void focusFrameAndCaret() {
    type("2\r3+");
    zelk::QtEditControl& e = widget().edit();
    const QColor frame = e.palette().highlight().color();
    const QColor ink = e.palette().text().color();
    auto seen = [&e] { return e.viewport()->grab().toImage(); };
    auto framed = [&](const QImage& img) {
      for (const QPoint& p :
           {QPoint(0, 0), QPoint(img.width() / 2, 0), QPoint(0, img.height() / 2),
            QPoint(img.width() - 1, img.height() / 2), QPoint(img.width() / 2, img.height() - 1)}) {
        if (img.pixelColor(p) != frame) return false;
      }
      return true;
    };
    // The caret's column at the end of the last line, just inside the frame.
    auto caretAt = [&](const QImage& img) {
      const QRect r = e.cursorRect();
      const int x = img.width() - 3;
      return img.pixelColor(x, r.center().y()) == ink &&
             img.pixelColor(x + 1, r.center().y()) == ink;
    };
    const QImage before = seen();
    QVERIFY(!framed(before));
    QTest::keyClick(&widget(), Qt::Key_Tab);
    QCOMPARE(focused(), static_cast<QWidget*>(&e));
    e.setSel(e.textLength(), e.textLength());
    const QImage focusedImg = seen();
    QVERIFY(framed(focusedImg));
    QVERIFY(caretAt(focusedImg));
    QTest::keyClick(&e, Qt::Key_Escape);
    QCOMPARE(focused(), static_cast<QWidget*>(&widget()));
    QCOMPARE(seen(), before);
  }
};

QTEST_MAIN(TapeTest)
#include "test_tape.moc"
