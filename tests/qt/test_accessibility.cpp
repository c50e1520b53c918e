// SPDX-License-Identifier: MIT
// The picture through Qt's own accessibility API, offscreen: the keypad
// panel with the display and 39 buttons, their names, descriptions,
// rectangles and press actions, the display's value and its announcements,
// the error's description and tooltip, and focus moves.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>
#include <set>

#include "engine/calculator.h"
#include "engine/keypad_table.h"
#include "ui/calculator/painter.h"
#include "ui/qt/calculator/accessible_calc.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/calculator/zoom.h"
#include "ui/qt/platform/edit_control_qt.h"
#include "ui/qt/window/main_window.h"
#include "window_fixture.h"

namespace {

// Copies taken while the event is delivered, so later checks do not depend on the event object or
// on what the accessible says by then.
struct Seen {
  QAccessible::Event type;
  QString name;   // of the accessible the event is about
  QString value;  // a changed value, where the event carries one
};
// Filled by record() and searched by announced(). It grows through a whole test unless the test
// clears it.
std::vector<Seen> seen;

void record(QAccessibleEvent* e) {
  QAccessibleInterface* iface = e->accessibleInterface();
  Seen s{e->type(), iface != nullptr ? iface->text(QAccessible::Name) : QString(), {}};
  // Only this event type has the value() that the cast relies on; for the others the value stays
  // empty.
  if (e->type() == QAccessible::ValueChanged)
    s.value = static_cast<QAccessibleValueChangeEvent*>(e)->value().toString();
  seen.push_back(s);
}

}  // namespace

// QObject has to be the first base class, or moc does not accept the class.
class AccessibilityTest : public QObject, WindowFixture {
  Q_OBJECT

  QAccessibleInterface* keypad() { return QAccessible::queryAccessibleInterface(&widget()); }
  // The child order is fixed here: the display is 0 and key i is 1 + i. The tests below rely on
  // these two helpers for it.
  QAccessibleInterface* display() { return keypad()->child(0); }
  QAccessibleInterface* key(int i) { return keypad()->child(1 + i); }
  // Presses the first key with this accessible name through its action, as a screen reader would,
  // and fails if no key has it. Each key must offer the press action and no other.
  void press(const char* name) {
    for (int i = 0; i < zelk::kKeyCount; ++i) {
      if (key(i)->text(QAccessible::Name) == QLatin1String(name)) {
        QAccessibleActionInterface* a = key(i)->actionInterface();
        QVERIFY(a != nullptr);
        QCOMPARE(a->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        a->doAction(QAccessibleActionInterface::pressAction());
        return;
      }
    }
    QFAIL(name);
  }
  // An empty value matches any value, so this cannot ask for an announcement of empty text. It
  // tells neither the order nor the number of events.
  bool announced(QAccessible::Event type, const QString& name, const QString& value = {}) {
    for (const Seen& s : seen)
      if (s.type == type && s.name == name && (value.isEmpty() || s.value == value)) return true;
    return false;
  }

 private slots:
  void initTestCase() {
    // Offscreen no assistive technology listens, so Qt would drop the
    // announcements: they are recorded before that.
    zelk::setAnnounce(record);
  }
  // Runs before every test and every data row, so each gets its own window. The list is cleared
  // last, to drop what opening the window announced.
  void init() {
    useEmptyFolders();
    openWindow();
    seen.clear();
  }
  void cleanup() { closeWindow(); }

  void tree() {
    QAccessibleInterface* k = keypad();
    QVERIFY(k != nullptr);
    QCOMPARE(k->text(QAccessible::Name), QStringLiteral("Keypad"));
    QVERIFY(k->state().focusable);
    QVERIFY(k->state().focused);
    // With 39 keys this is 42 children.
    QCOMPARE(k->childCount(), 1 + zelk::kKeyCount + 2);  // display, keys, tape, scroll bar
    QCOMPARE(display()->text(QAccessible::Name), QStringLiteral("Display"));
    QCOMPARE(display()->role(), QAccessible::StaticText);
    QCOMPARE(display()->text(QAccessible::Value), QStringLiteral("0.00"));
    QVERIFY(display()->textInterface() != nullptr);
    // The range 0 to -1 asks for the whole text.
    QCOMPARE(display()->textInterface()->text(0, -1), QStringLiteral("0.00"));
    QCOMPARE(display()->parent(), k);
    QCOMPARE(k->indexOfChild(display()), 0);

    // A set drops duplicates, so its size below proves that the names are unique. press() needs
    // that, since it stops at the first match.
    std::set<QString> names;
    for (int i = 0; i < zelk::kKeyCount; ++i) {
      QAccessibleInterface* b = key(i);
      QCOMPARE(b->role(), QAccessible::Button);
      QCOMPARE(b->text(QAccessible::Name), QString::fromUtf8(zelk::gPartsTable[i].keyNames.plain));
      QVERIFY(b->text(QAccessible::Description).contains(QStringLiteral("Key: ")));
      QCOMPARE(k->indexOfChild(b), 1 + i);
      QCOMPARE(b->parent(), k);
      names.insert(b->text(QAccessible::Name));
    }
    QCOMPARE(names.size(), size_t{zelk::kKeyCount});
    // The loop compares names with the table they come from; these literals also catch a wrong
    // name in the table itself.
    for (const char* n : {"Present value", "Enter", "Sigma plus", "Change sign", "Seven"})
      QVERIFY2(names.count(QString::fromLatin1(n)) == 1, n);
    // A description lists the top function, the bottom function and the keyboard key, and leaves
    // out a part the key does not have: key 6 has no TOP, key 22 no BOT.
    QCOMPARE(key(1)->text(QAccessible::Description),
             QStringLiteral("TOP: Amortization. BOT: Times twelve. Key: n"));
    QCOMPARE(key(6)->text(QAccessible::Description), QStringLiteral("BOT: Square root. Key: y"));
    QCOMPARE(key(0)->text(QAccessible::Description), QStringLiteral("BOT: Last X. Key: Enter"));
    QCOMPARE(key(22)->text(QAccessible::Description),
             QStringLiteral("TOP: Show seven decimals. Key: 7"));

    // Looked up from the edit widget rather than through the keypad, then compared with the
    // keypad's child, so both routes must lead to the same object.
    QAccessibleInterface* tape = QAccessible::queryAccessibleInterface(&widget().edit());
    QCOMPARE(tape->text(QAccessible::Name), QStringLiteral("Tape"));
    QVERIFY(tape->textInterface() != nullptr);  // the text widget's own
    const int at = k->indexOfChild(tape);
    // The keys end at index kKeyCount. Whether the tape or the scroll bar comes next is left open.
    QVERIFY(at > zelk::kKeyCount);
    QCOMPARE(k->child(at), tape);
  }

  void rectanglesFollowTheZoom_data() {
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
  }
  void rectanglesFollowTheZoom() {
    QFETCH(qreal, zoom);
    widget().setZoom(zoom);
    // The first key, one between and the last.
    for (int i : {0, 3, 38}) {
      const QRect face = zelk::zoomedRect(zelk::keyRect(i), zoom);
      // Accessible rectangles are in screen coordinates, so the zoomed face is moved by the
      // widget's position. Its size is already in widget pixels.
      const QRect screen(widget().mapToGlobal(face.topLeft()), face.size());
      QCOMPARE(key(i)->rect(), screen);
      // The way back: the centre of the rectangle must find the same key again.
      QCOMPARE(keypad()->childAt(screen.center().x(), screen.center().y()), key(i));
    }
    const QRect led = zelk::zoomedRect(zelk::gLED, zoom);
    QCOMPARE(display()->rect(), QRect(widget().mapToGlobal(led.topLeft()), led.size()));
  }

  void pressActionsAndAnnouncedValues() {
    // 2 Enter 3 + leaves 5. Enter turns the typed 2 into 2.00, so the display passes through the
    // four values checked below.
    for (const char* name : {"Two", "Enter", "Three", "Plus"}) press(name);
    QCOMPARE(zelk::X(engine()), 5.0);
    QCOMPARE(display()->text(QAccessible::Value), QStringLiteral("5.00"));
    QVERIFY(widget().edit().toPlainText().endsWith(QStringLiteral("5.00")));
    const QString d = QStringLiteral("Display");
    for (const char* v : {"2", "2.00", "3", "5.00"})
      QVERIFY2(announced(QAccessible::ValueChanged, d, QString::fromLatin1(v)), v);
    QVERIFY(announced(QAccessible::TextUpdated, d));
    // A press that changes nothing on the display announces nothing.
    seen.clear();
    press("Top shift");
    QVERIFY(!announced(QAccessible::ValueChanged, d));
  }

  void errorDescriptionAndToolTip() {
    press("One");
    press("Enter");
    press("Zero");
    press("Divide");
    QCOMPARE(display()->text(QAccessible::Value), QStringLiteral("ERROR"));
    const QString why = QStringLiteral("Error 1: cannot divide by zero");
    QCOMPARE(display()->text(QAccessible::Description), why);
    QVERIFY(announced(QAccessible::DescriptionChanged, QStringLiteral("Display")));
    QVERIFY(announced(QAccessible::ValueChanged, QStringLiteral("Display"), "ERROR"));

    // In widget coordinates at the zoom the window opens with; the point must lie on the display.
    const QPoint onDisplay(60, 27);
    // The event is sent directly, so the test needs no mouse and no hover delay.
    QHelpEvent help(QEvent::ToolTip, onDisplay, widget().mapToGlobal(onDisplay));
    QApplication::sendEvent(&widget(), &help);
    QTRY_COMPARE(QToolTip::text(), why);
    QToolTip::hideText();
    // hideText() hides the tip after a short delay. Without this wait the next check could still
    // see the old one.
    QTRY_VERIFY(!QToolTip::isVisible());
    // Away from the display there is no tooltip.
    QHelpEvent away(QEvent::ToolTip, QPoint(250, 150), widget().mapToGlobal(QPoint(250, 150)));
    QApplication::sendEvent(&widget(), &away);
    // sendEvent() returns once the widget has handled the event, so a tooltip would have been
    // asked for by now.
    QVERIFY(!QToolTip::isVisible());

    // The next key ends the error, and the description goes with it. The same point on the display
    // then has no tooltip to show.
    press("Seven");
    QCOMPARE(display()->text(QAccessible::Description), QString());
    QHelpEvent again(QEvent::ToolTip, onDisplay, widget().mapToGlobal(onDisplay));
    QApplication::sendEvent(&widget(), &again);
    QVERIFY(!QToolTip::isVisible());
  }

  // Qt reports a focus move of a widget (its Focus event) with the state
  // that the accessible then gives.
  void focusMovesShowInTheStates() {
    // One interface serves for the whole test; state() is asked again after each move. Tab takes
    // the focus from the keypad to the tape and Escape takes it back.
    QAccessibleInterface* tape = QAccessible::queryAccessibleInterface(&widget().edit());
    QTest::keyClick(&widget(), Qt::Key_Tab);
    QVERIFY(tape->state().focused);
    QVERIFY(!keypad()->state().focused);
    QTest::keyClick(&widget().edit(), Qt::Key_Escape);
    QVERIFY(keypad()->state().focused);
    QVERIFY(!tape->state().focused);
  }
};

// Makes the QApplication that widgets need. The moc output is included below because the Q_OBJECT
// class is defined in a source file, not in a header.
QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
