// SPDX-License-Identifier: MIT
// Keys pressed with Ctrl, Alt or Meta on the keypad offscreen: at either end
// of the zoom range they are shortcuts or nothing, never calculator keys.
#include <QAction>
#include <QtTest>

#include "engine/calculator.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/calculator/view_menu.h"
#include "ui/qt/window/main_window.h"
#include "window_fixture.h"

namespace {
// Which end of the zoom range the key is pressed at.
enum class End { Smallest, Largest };
}  // namespace
Q_DECLARE_METATYPE(End)

class ModifiedKeysTest : public QObject, WindowFixture {
  Q_OBJECT

  zelk::ViewMenu& view() { return w->view(); }
  // Zooms in step by step while the next step is offered.
  void zoomToLargest() {
    while (view().zoomInAction()->isEnabled()) view().zoomInAction()->trigger();
  }

 private slots:
  void init() {
    useEmptyFolders();
    openWindow();
  }
  void cleanup() { closeWindow(); }

  void modifiedKeysNeverReachTheKeypad_data() {
    QTest::addColumn<End>("end");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The zoom after the key: a shortcut still offered acts, the others do
    // nothing at all.
    QTest::addColumn<bool>("zooms");
    const int ctrl = Qt::ControlModifier;
    const int pad = Qt::KeypadModifier;
    QTest::newRow("smallest Ctrl+0") << End::Smallest << int(Qt::Key_0) << ctrl << false;
    QTest::newRow("smallest Ctrl+-") << End::Smallest << int(Qt::Key_Minus) << ctrl << false;
    QTest::newRow("smallest Ctrl+keypad -")
        << End::Smallest << int(Qt::Key_Minus) << (ctrl | pad) << false;
    QTest::newRow("smallest Ctrl+keypad 7")
        << End::Smallest << int(Qt::Key_7) << (ctrl | pad) << false;
    QTest::newRow("smallest Alt+3")
        << End::Smallest << int(Qt::Key_3) << int(Qt::AltModifier) << false;
    QTest::newRow("smallest Meta+*")
        << End::Smallest << int(Qt::Key_Asterisk) << int(Qt::MetaModifier) << false;
    QTest::newRow("smallest Ctrl++") << End::Smallest << int(Qt::Key_Plus) << ctrl << true;
    QTest::newRow("largest Ctrl++") << End::Largest << int(Qt::Key_Plus) << ctrl << false;
    QTest::newRow("largest Ctrl+=") << End::Largest << int(Qt::Key_Equal) << ctrl << false;
    QTest::newRow("largest Ctrl+keypad +")
        << End::Largest << int(Qt::Key_Plus) << (ctrl | pad) << false;
    QTest::newRow("largest Ctrl+Alt+2")
        << End::Largest << int(Qt::Key_2) << (ctrl | int(Qt::AltModifier)) << false;
    QTest::newRow("largest Ctrl+0") << End::Largest << int(Qt::Key_0) << ctrl << true;
    QTest::newRow("largest Ctrl+-") << End::Largest << int(Qt::Key_Minus) << ctrl << true;
  }
  void modifiedKeysNeverReachTheKeypad() {
    QFETCH(End, end);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, zooms);
    if (end == End::Largest) zoomToLargest();
    QVERIFY(end == End::Smallest || view().zoomPercent() > 100);
    type("5\r3");
    const int before = view().zoomPercent();
    const QString tapeBefore = tape();
    QTest::keyClick(&widget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(zelk::X(engine()), 3.0);
    QCOMPARE(zelk::Y(engine()), 5.0);
    QCOMPARE(tape(), tapeBefore);
    QCOMPARE(view().zoomPercent() != before, zooms);
    // The keypad still takes plain keys afterwards.
    type("+");
    QCOMPARE(zelk::X(engine()), 8.0);
  }
};

QTEST_MAIN(ModifiedKeysTest)
#include "test_modified_keys.moc"
