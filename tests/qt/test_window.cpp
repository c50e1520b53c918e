// The window offscreen: pixels of the framebuffer, mouse and keyboard,
// focus, the tape with its scroll bar, the Edit commands with the real
// clipboard, key assignments and the About box.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QtTest>

#include "engine/calculator.h"
#include "engine/keypad_table.h"
#include "keys/dispatcher.h"
#include "ui/headless_front_end.h"
#include "ui/painter.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/calculator/main_window.h"
#include "ui/qt/platform/edit_control_qt.h"
#include "ui/qt/platform/scroll_bar_qt.h"
#include "ui/tape.h"
#include "window_fixture.h"

using zelk::Color;

namespace {
QColor q(Color c) { return QColor(c.r, c.g, c.b); }
const QColor kYellow = q(zelk::kYellow), kGrey = q(zelk::kLightGrey), kDark = q(zelk::kDarkGrey),
             kWhite = q(zelk::kWhite), kBlack = q(zelk::kBlack);
}  // namespace

class WindowTest : public QObject, WindowFixture {
  Q_OBJECT

  QColor px(int x, int y) { return calc().framebuffer().pixelColor(x, y); }
  QImage area(int x, int y, int wd, int ht) { return calc().framebuffer().copy(x, y, wd, ht); }
  QPoint centre(int key) {
    const zelk::Rect r = zelk::keyRect(key);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  QStringList tapeLines() {
    return QString::fromStdString(calc().edit().text()).split(QStringLiteral("\r\n"));
  }
  QWidget* focused() { return w->focusWidget(); }

 private slots:
  void init() {
    useEmptyFolders();
    openWindow();
    QCOMPARE(focused(), &calc());
  }
  void cleanup() { closeWindow(); }

  void picture_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("background") << 0 << 0 << kYellow;
    QTest::newRow("between keys") << 216 << 30 << kYellow;
    QTest::newRow("bezel frame") << 9 << 12 << kBlack;
    QTest::newRow("bezel frame far corner") << 170 << 42 << kBlack;
    QTest::newRow("bezel light top") << 50 << 13 << kWhite;
    QTest::newRow("bezel light left") << 10 << 30 << kWhite;
    QTest::newRow("bezel face") << 12 << 30 << kGrey;
    QTest::newRow("bezel dark right") << 168 << 30 << kDark;
    QTest::newRow("bezel dark right outer") << 169 << 30 << kDark;
    QTest::newRow("bezel dark bottom") << 50 << 41 << kDark;
    QTest::newRow("display frame") << 16 << 17 << kBlack;
    QTest::newRow("display frame corner") << 162 << 36 << kBlack;
    QTest::newRow("display window") << 20 << 19 << kWhite;
    QTest::newRow("tape outer frame") << 8 << 100 << kBlack;
    QTest::newRow("tape white gap") << 9 << 100 << kWhite;
    QTest::newRow("tape inner frame") << 10 << 100 << kBlack;
    QTest::newRow("tape outer frame bottom") << 100 << 279 << kBlack;
    QTest::newRow("tape inner frame bottom") << 100 << 277 << kBlack;
    QTest::newRow("tape inside") << 12 << 100 << kWhite;
    QTest::newRow("key 1 frame") << 181 << 12 << kBlack;
    QTest::newRow("key 1 frame corner") << 214 << 41 << kBlack;
    QTest::newRow("key 1 light top") << 190 << 13 << kWhite;
    QTest::newRow("key 1 light left") << 182 << 20 << kWhite;
    QTest::newRow("key 1 dark right") << 212 << 20 << kDark;
    QTest::newRow("key 1 dark right outer") << 213 << 20 << kDark;
    QTest::newRow("key 1 dark bottom") << 184 << 40 << kDark;
    QTest::newRow("key 1 face") << 184 << 35 << kGrey;
    QTest::newRow("key 38 frame") << 333 << 250 << kBlack;
    QTest::newRow("key 38 frame right") << 366 << 260 << kBlack;
    QTest::newRow("key 38 light left") << 334 << 260 << kWhite;
    QTest::newRow("key 38 dark right") << 364 << 260 << kDark;
    QTest::newRow("key 38 face") << 337 << 256 << kGrey;
    QTest::newRow("template corner") << 334 << 278 << kYellow;
    QTest::newRow("key 1 corner") << 182 << 40 << kYellow;
    QTest::newRow("Ent separator white") << 190 << 265 << kWhite;
    QTest::newRow("Ent separator dark") << 190 << 266 << kDark;
    QTest::newRow("Ent face under separator") << 184 << 267 << kGrey;
  }
  void picture() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QColor, colour);
    QCOMPARE(px(x, y), colour);
  }

  // Dark caption pixels of a key fall in the rows its caption was drawn at.
  void captionRows_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("n, with a bottom caption") << 1 << 14 << 26;
    QTest::newRow("7, alone") << 22 << 155 << 170;
  }
  void captionRows() {
    QFETCH(int, key);
    QFETCH(int, first);
    QFETCH(int, last);
    const zelk::Rect r = zelk::keyRect(key);
    int top = 1000, bottom = -1;
    for (int y = r.top + 1; y < r.bottom - 12; ++y) {
      for (int x = r.left + 2; x < r.right - 3; ++x) {
        if (px(x, y).lightness() < 90) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
    }
    QVERIFY2(top >= first && bottom <= last,
             qPrintable(QStringLiteral("%1..%2").arg(top).arg(bottom)));
    QVERIFY(bottom - top >= 4);
  }

  void displayTextFitsTheWindow() {
    type("1234567890.123");
    int right = -1;
    for (int x = 17; x < 162; ++x)
      for (int y = 18; y < 36; ++y)
        if (px(x, y).lightness() < 128) right = std::max(right, x);
    QVERIFY(right > 100);
    QVERIFY(right < 162);
  }

  void pressMoveOffMoveBackRelease() {
    const zelk::Rect pv = zelk::keyRect(3);
    const QImage face = area(pv.left + 2, pv.top + 2, 25, 22);
    const QPoint on = centre(3);
    QTest::mousePress(&calc(), Qt::LeftButton, {}, on);
    // Pressed: light right and bottom edges, dark top and left, face moved.
    QCOMPARE(px(pv.right - 1, 25), kWhite);
    QCOMPARE(px(pv.right, 25), kWhite);
    QCOMPARE(px(pv.left, 25), kDark);
    QCOMPARE(px(270, pv.top), kDark);
    QCOMPARE(area(pv.left + 3, pv.top + 3, 25, 22), face);
    QTest::mouseMove(&calc(), {100, 150});
    QCOMPARE(px(pv.right - 1, 25), kDark);  // released as soon as it leaves
    QCOMPARE(px(pv.left, 25), kWhite);
    QCOMPARE(area(pv.left + 2, pv.top + 2, 25, 22), face);
    QTest::mouseMove(&calc(), on);
    QCOMPARE(px(pv.left, 25), kDark);
    QTest::mouseRelease(&calc(), Qt::LeftButton, {}, on);
    QCOMPARE(px(pv.left, 25), kWhite);
    QCOMPARE(area(pv.left + 2, pv.top + 2, 25, 22), face);

    // Executed once on the release: one digit typed.
    QTest::mousePress(&calc(), Qt::LeftButton, {}, centre(31));
    QCOMPARE(tapeLines().size(), 1);
    QTest::mouseMove(&calc(), {100, 150});
    QTest::mouseMove(&calc(), centre(31));
    QTest::mouseRelease(&calc(), Qt::LeftButton, {}, centre(31));
    QCOMPARE(tapeLines().constLast(), QStringLiteral("1"));
    QCOMPARE(zelk::X(engine()), 1.0);
  }

  void releaseElsewhereExecutesNothing() {
    type("5");
    const QImage fv = area(296, 13, 31, 27);
    QTest::mousePress(&calc(), Qt::LeftButton, {}, centre(3));
    QTest::mouseMove(&calc(), centre(4));
    QCOMPARE(area(296, 13, 31, 27), fv);  // FV is never drawn pressed
    QTest::mouseRelease(&calc(), Qt::LeftButton, {}, centre(4));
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
    QTest::newRow("backspace and escape press nothing") << "7\b\x1b" << 7.0 << "7";
    QTest::newRow("caps letters press nothing") << "7\rSD" << 7.0 << "7";
  }
  void typedCharacters() {
    QFETCH(QString, keys);
    QFETCH(double, x);
    QFETCH(QString, lastLine);
    for (const QChar c : keys) {
      if (c == QLatin1Char('\r')) {
        QTest::keyClick(&calc(), Qt::Key_Return);
      } else if (c == QLatin1Char('\b')) {
        QTest::keyClick(&calc(), Qt::Key_Backspace);
      } else if (c == QLatin1Char('\x1b')) {
        QTest::keyClick(&calc(), Qt::Key_Escape);
      } else {
        QTest::keyClicks(&calc(), QString(c));
      }
    }
    QCOMPARE(zelk::X(engine()), x);
    QCOMPARE(tapeLines().constLast(), lastLine);
  }

  void tabEscapeAndClicksMoveTheFocus() {
    type("12");
    QTest::keyClick(&calc(), Qt::Key_Tab);
    QCOMPARE(focused(), &calc().edit());
    QCOMPARE(engine().entry.gInputActive, int16_t{0});
    QTest::keyClick(&calc().edit(), Qt::Key_Escape);
    QCOMPARE(focused(), &calc());
    type("3");  // a new number: 12 went up the stack
    QCOMPARE(zelk::Y(engine()), 12.0);
    QCOMPARE(zelk::X(engine()), 3.0);

    QTest::keyClick(&calc(), Qt::Key_Tab);
    QTest::keyClick(&calc().edit(), Qt::Key_Tab);
    QCOMPARE(focused(), &calc());
    QVERIFY(!calc().edit().toPlainText().contains(QLatin1Char('\t')));

    // A click on the tape's frame keeps the focus in the tape; one on the
    // yellow background takes it back and ends the entry.
    QTest::keyClick(&calc(), Qt::Key_Tab);
    type("4");  // goes into the tape's text, not to the keys
    QCOMPARE(zelk::X(engine()), 3.0);
    QTest::mouseClick(&calc(), Qt::LeftButton, {}, {12, 150});
    QCOMPARE(focused(), &calc().edit());
    QTest::mouseClick(&calc(), Qt::LeftButton, {}, {175, 150});
    QCOMPARE(focused(), &calc());
  }

  void clickEndsEntryBeforePress() {
    type("5");
    QTest::keyClick(&calc(), Qt::Key_Tab);
    engine().entry.gInputActive = 1;                             // as if typing had gone on
    QTest::mouseClick(&calc(), Qt::LeftButton, {}, centre(32));  // "2"
    QCOMPARE(zelk::X(engine()), 2.0);
    QCOMPARE(zelk::Y(engine()), 5.0);
  }

  void tapeMatchesTheHeadlessTape() {
    const char* keys = "2\r3+12.5h*u4/";
    type(keys);
    zelk::HeadlessFrontEnd fe;
    zelk::Calculator c;
    fe.attach(c);
    for (const char* k = keys; *k; ++k) zelk::EXECUTEPART(c, zelk::keyForChar(*k));
    QCOMPARE(calc().edit().text(), fe.edit().text());
    QCOMPARE(tapeLines(), (QStringList{"          0.00", "2", "3", "5.00", "-12.5", "-62.50",
                                       "--------------", "4", "-15.62"}));
  }

  void thumbFollowsAppends() {
    const int expected[] = {0, 0, 1, 2};  // after 17, 18, 19 and 20 lines
    for (int lines = 17; lines <= 20; ++lines) {
      while (calc().tape().maxThumbPos() < lines) type("u");
      QCOMPARE(calc().edit().lineCount(), lines);
      QCOMPARE(calc().scrollBar().value(), expected[lines - 17]);
      QCOMPARE(calc().scrollBar().maximum(), lines - 1);
    }
  }

  void pageDown() {
    type("uuuu");
    QTest::keyClick(&calc(), Qt::Key_Tab);
    calc().scrollBar().triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(calc().scrollBar().value(), 0);  // 5 lines: nothing moves
    QCOMPARE(focused(), &calc());             // but the focus comes back

    for (int i = 0; i < 55; ++i) type("u");
    calc().scrollBar().triggerAction(QAbstractSlider::SliderPageStepSub);
    calc().scrollBar().triggerAction(QAbstractSlider::SliderPageStepSub);
    const int thumb = calc().scrollBar().value();
    const int view = calc().edit().firstVisibleLine();
    QCOMPARE(thumb, 60 - 18 - 36);
    calc().scrollBar().triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(calc().scrollBar().value(), thumb + 18);
    QCOMPARE(calc().tape().currThumbPos(), thumb + 18);
    QCOMPARE(calc().edit().firstVisibleLine(), view + 18);
  }

  void editCommandsUseTheClipboard() {
    type("2\r3+");
    QClipboard* cb = QGuiApplication::clipboard();
    zelk::QtEditControl& e = calc().edit();
    const int n = e.textLength();
    e.setSel(n - 4, n);
    action("copyAction")->trigger();
    QCOMPARE(cb->text(), QStringLiteral("5.00"));
    action("cutAction")->trigger();
    QCOMPARE(tapeLines().constLast(), QString());
    cb->setText(QStringLiteral("7.25\n8"));
    action("pasteAction")->trigger();
    QCOMPARE(tapeLines().mid(3), (QStringList{"7.25", "8"}));
    QCOMPARE(calc().tape().maxThumbPos(), 5);  // the range followed the paste
    QCOMPARE(zelk::X(engine()), 5.0);          // the registers never move
  }

  void deleteKey() {
    type("2\r3+");
    zelk::QtEditControl& e = calc().edit();
    const std::string before = e.text();
    QTest::keyClick(&calc(), Qt::Key_Tab);
    e.setSel(0, 0);
    QTest::keyClick(&e, Qt::Key_Delete);  // nothing selected: nothing deleted
    QCOMPARE(e.text(), before);
    e.setSel(e.textLength() - 4, e.textLength());
    QTest::keyClick(&e, Qt::Key_Delete);
    QCOMPARE(tapeLines().constLast(), QString());
    // On the keypad Delete is the Clear command too, and presses no key.
    QTest::keyClick(&e, Qt::Key_Escape);
    e.setSel(0, 2);
    QTest::keyClick(&calc(), Qt::Key_Delete);
    QCOMPARE(tapeLines().constFirst(), QStringLiteral("        0.00"));
  }

  void keyAssignments() {
    QAction* a = action("keyMapAction");
    QVERIFY(a->isCheckable());
    QVERIFY(!a->isChecked());
    const QImage captions = area(180, 12, 187, 268);
    a->trigger();
    QVERIFY(a->isChecked());
    QVERIFY(calc().keyMapOn());
    QVERIFY(area(180, 12, 187, 268) != captions);
    a->trigger();
    QVERIFY(!a->isChecked());
    QCOMPARE(area(180, 12, 187, 268), captions);
  }

  void errorSurvivesARepaint() {
    type("1\r0/");
    QVERIFY(engine().display.gMsgActive != 0);
    const QImage shown = area(17, 18, 145, 18);
    calc().paintParts({0, 0, zelk::kClientWidth, zelk::kClientHeight}, true);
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
    QCOMPARE(calc().size(), QSize(373, 286));
  }
};

QTEST_MAIN(WindowTest)
#include "test_window.moc"
