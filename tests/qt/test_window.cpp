// SPDX-License-Identifier: MIT
// The window offscreen: mouse and keyboard on the keypad with the pressed
// looks they draw, focus between keypad and tape, key assignments, the
// About box and the menu texts.
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QtTest>

#include "engine/calculator.h"
#include "engine/keypad_table.h"
#include "keys/dispatcher.h"
#include "ui/calculator/painter.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/platform/edit_control_qt.h"
#include "ui/qt/window/main_window.h"
#include "window_fixture.h"

using zelk::Color;

namespace {
QColor q(Color c) { return QColor(c.r, c.g, c.b); }
const QColor kDark = q(zelk::kDarkGrey), kWhite = q(zelk::kWhite);
}  // namespace

class WindowTest : public QObject, WindowFixture {
  Q_OBJECT

  QColor px(int x, int y) { return widget().framebuffer().pixelColor(x, y); }
  QImage area(int x, int y, int wd, int ht) { return widget().framebuffer().copy(x, y, wd, ht); }
  QPoint centre(int key) {
    const zelk::Rect r = zelk::keyRect(key);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  QWidget* focused() { return w->focusWidget(); }

 private slots:
  void init() {
    useEmptyFolders();
    openWindow();
    QCOMPARE(focused(), &widget());
  }
  void cleanup() { closeWindow(); }

  void pressMoveOffMoveBackRelease() {
    const zelk::Rect pv = zelk::keyRect(3);
    const QImage face = area(pv.left + 2, pv.top + 2, 25, 22);
    const QPoint on = centre(3);
    QTest::mousePress(&widget(), Qt::LeftButton, {}, on);
    // Pressed: light right and bottom edges, dark top and left, face moved.
    QCOMPARE(px(pv.right - 1, 25), kWhite);
    QCOMPARE(px(pv.right, 25), kWhite);
    QCOMPARE(px(pv.left, 25), kDark);
    QCOMPARE(px(270, pv.top), kDark);
    QCOMPARE(area(pv.left + 3, pv.top + 3, 25, 22), face);
    QTest::mouseMove(&widget(), {100, 150});
    QCOMPARE(px(pv.right - 1, 25), kDark);  // released as soon as it leaves
    QCOMPARE(px(pv.left, 25), kWhite);
    QCOMPARE(area(pv.left + 2, pv.top + 2, 25, 22), face);
    QTest::mouseMove(&widget(), on);
    QCOMPARE(px(pv.left, 25), kDark);
    QTest::mouseRelease(&widget(), Qt::LeftButton, {}, on);
    QCOMPARE(px(pv.left, 25), kWhite);
    QCOMPARE(area(pv.left + 2, pv.top + 2, 25, 22), face);

    // Executed once on the release: one digit typed.
    QTest::mousePress(&widget(), Qt::LeftButton, {}, centre(31));
    QCOMPARE(tapeLines().size(), 1);
    QTest::mouseMove(&widget(), {100, 150});
    QTest::mouseMove(&widget(), centre(31));
    QTest::mouseRelease(&widget(), Qt::LeftButton, {}, centre(31));
    QCOMPARE(tapeLines().constLast(), QStringLiteral("1"));
    QCOMPARE(zelk::X(engine()), 1.0);
  }

  void releaseElsewhereExecutesNothing() {
    type("5");
    const QImage fv = area(296, 13, 31, 27);
    QTest::mousePress(&widget(), Qt::LeftButton, {}, centre(3));
    QTest::mouseMove(&widget(), centre(4));
    QCOMPARE(area(296, 13, 31, 27), fv);  // FV is never drawn pressed
    QTest::mouseRelease(&widget(), Qt::LeftButton, {}, centre(4));
    QCOMPARE(zelk::FIN(engine(), zelk::Reg_PV), 0.0);
    QCOMPARE(zelk::FIN(engine(), zelk::Reg_FV), 0.0);
    QCOMPARE(tapeLines().size(), 2);
  }

  void typedCharacters_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("add") << "2\r3+" << 5.0 << "5.00";
    QTest::newRow("l is %T") << "50\r10l" << 20.0 << "20.00";
    QTest::newRow("L is %T") << "50\r10L" << 20.0 << "20.00";
    QTest::newRow("capital N presses nothing") << "7N" << 7.0 << "7";
    // Backspace takes back a typed character, so only an ended number shows it.
    QTest::newRow("backspace after Ent and escape press nothing") << "7\r\b\x1b" << 7.0 << "7";
    QTest::newRow("caps letters press nothing") << "7\rSD" << 7.0 << "7";
  }
  void typedCharacters() {
    QFETCH(QString, keys);
    QFETCH(double, x);
    QFETCH(QString, lastLine);
    for (const QChar c : keys) {
      if (c == QLatin1Char('\r')) {
        QTest::keyClick(&widget(), Qt::Key_Return);
      } else if (c == QLatin1Char('\b')) {
        QTest::keyClick(&widget(), Qt::Key_Backspace);
      } else if (c == QLatin1Char('\x1b')) {
        QTest::keyClick(&widget(), Qt::Key_Escape);
      } else {
        QTest::keyClicks(&widget(), QString(c));
      }
    }
    QCOMPARE(zelk::X(engine()), x);
    QCOMPARE(tapeLines().constLast(), lastLine);
  }

  void tabEscapeAndClicksMoveTheFocus() {
    type("12");
    QTest::keyClick(&widget(), Qt::Key_Tab);
    QCOMPARE(focused(), &widget().edit());
    QCOMPARE(engine().entry.gInputActive, int16_t{0});
    QTest::keyClick(&widget().edit(), Qt::Key_Escape);
    QCOMPARE(focused(), &widget());
    type("3");  // a new number: 12 went up the stack
    QCOMPARE(zelk::Y(engine()), 12.0);
    QCOMPARE(zelk::X(engine()), 3.0);

    QTest::keyClick(&widget(), Qt::Key_Tab);
    QTest::keyClick(&widget().edit(), Qt::Key_Tab);
    QCOMPARE(focused(), &widget());
    QVERIFY(!widget().edit().toPlainText().contains(QLatin1Char('\t')));

    // A click on the tape's frame keeps the focus in the tape; one on the
    // yellow background takes it back and ends the entry.
    QTest::keyClick(&widget(), Qt::Key_Tab);
    type("4");  // goes into the tape's text, not to the keys
    QCOMPARE(zelk::X(engine()), 3.0);
    QTest::mouseClick(&widget(), Qt::LeftButton, {}, {12, 150});
    QCOMPARE(focused(), &widget().edit());
    QTest::mouseClick(&widget(), Qt::LeftButton, {}, {175, 150});
    QCOMPARE(focused(), &widget());
  }

  // Typed keys go where the desktop sends them: to the window's focus
  // widget, or to the menu that grabs the keyboard while it is open.
  void typeAsTheDesktopDoes(const char* keys) {
    for (const char c : std::string(keys)) {
      QCoreApplication::processEvents();  // as the event loop runs between keys
      QWidget* to = QApplication::activePopupWidget();
      if (to == nullptr) to = QApplication::focusWidget();
      if (to == nullptr) to = w.get();
      QTest::keyClicks(to, QString(QLatin1Char(c)));
    }
  }

  // After a worksheet closed, typing reaches the keypad again. (A menu
  // closed with Escape is tried with real X events end to end: the
  // offscreen platform does not give the window its activation back.)
  void typingReachesTheKeypadAfterAWorksheetCloses() {
    type("11223");
    action("registersAction")->trigger();
    QWidget* sheet = QApplication::activeWindow();
    QTRY_VERIFY(sheet != nullptr);
    if (sheet != w.get()) sheet->close();
    w->activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == w.get());
    typeAsTheDesktopDoes("4");
    QCOMPARE(zelk::X(engine()), 112234.0);
  }

  void clickEndsEntryBeforePress() {
    type("5");
    QTest::keyClick(&widget(), Qt::Key_Tab);
    engine().entry.gInputActive = 1;                               // as if typing had gone on
    QTest::mouseClick(&widget(), Qt::LeftButton, {}, centre(32));  // "2"
    QCOMPARE(zelk::X(engine()), 2.0);
    QCOMPARE(zelk::Y(engine()), 5.0);
  }

  void keyAssignments() {
    QAction* a = action("keyMapAction");
    QVERIFY(a->isCheckable());
    QVERIFY(!a->isChecked());
    const QImage captions = area(180, 12, 187, 268);
    a->trigger();
    QVERIFY(a->isChecked());
    QVERIFY(widget().keyMapOn());
    QVERIFY(area(180, 12, 187, 268) != captions);
    a->trigger();
    QVERIFY(!a->isChecked());
    QCOMPARE(area(180, 12, 187, 268), captions);
  }

  void errorSurvivesARepaint() {
    type("1\r0/");
    QVERIFY(engine().display.gMsgActive != 0);
    const QImage shown = area(17, 18, 145, 18);
    widget().paintParts({0, 0, zelk::kClientWidth, zelk::kClientHeight}, true);
    QCOMPARE(area(17, 18, 145, 18), shown);
    type("7");
    QVERIFY(area(17, 18, 145, 18) != shown);
  }

  void aboutBox() {
    bool escapeKeptIt = false;
    bool enterClosedIt = false;
    QTimer::singleShot(0, this, [&] {
      QPointer<QWidget> box = QApplication::activeModalWidget();
      QVERIFY(box);
      QCOMPARE(box->windowTitle(), QStringLiteral("Model Zelk"));
      QTest::keyClick(box, Qt::Key_Escape);
      escapeKeptIt = box && box->isVisible();
      if (box) QTest::keyClick(box, Qt::Key_Return);
      enterClosedIt = !box || !box->isVisible();
    });
    action("aboutAction")->trigger();
    QVERIFY(escapeKeptIt);
    QVERIFY(enterClosedIt);
  }

  void menuTexts() {
    QCOMPARE(action("cutAction")->text(), QStringLiteral("Cu&t\tShift+Del"));
    QCOMPARE(action("copyAction")->text(), QStringLiteral("&Copy\tCtrl+Ins"));
    QCOMPARE(action("pasteAction")->text(), QStringLiteral("&Paste\tShift+Ins"));
    QCOMPARE(action("clearAction")->text(), QStringLiteral("C&lear\tDel"));
    QCOMPARE(action("aboutAction")->text(), QStringLiteral("&About Calculator..."));
    QCOMPARE(w->windowTitle(), QStringLiteral("Model Zelk"));
    QCOMPARE(widget().size(), QSize(373, 286));
  }
};

QTEST_MAIN(WindowTest)
#include "test_window.moc"
