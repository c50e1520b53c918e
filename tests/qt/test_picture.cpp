// SPDX-License-Identifier: MIT
// The picture in the window's framebuffer offscreen: the colours of the
// bezel, the display, the tape's frame and the keys pixel by pixel, the
// rows the captions take, and the display text inside its window.
#include <QtTest>

#include "engine/keypad_table.h"
#include "ui/calculator/painter.h"
#include "ui/qt/calculator/calc_widget.h"
#include "window_fixture.h"

using zelk::Color;

namespace {
// Reads single pixels of the window's framebuffer and compares them with the painter's own
// colours, turned into QColor here. The first tests look at the picture as it stands in a newly
// opened window; the later ones type keys first and then look for ink, meaning pixels that are
// dark or not white. The last test also repaints the whole client area and compares the display
// before and after, which shows whether drawing step by step leaves the same picture as drawing
// from nothing.
QColor q(Color c) { return QColor(c.r, c.g, c.b); }
// Taken from the painter's constants, so a changed shade needs no change in the tables below,
// while a moved edge does.
const QColor kYellow = q(zelk::kYellow), kGrey = q(zelk::kLightGrey), kDark = q(zelk::kDarkGrey),
             kWhite = q(zelk::kWhite), kBlack = q(zelk::kBlack);
}  // namespace

class PictureTest : public QObject, WindowFixture {
  Q_OBJECT

  QColor px(int x, int y) { return widget().framebuffer().pixelColor(x, y); }

 private slots:
  void init() {
    useEmptyFolders();
    openWindow();
    // A failed check in init keeps the test itself from running, so no test starts with the focus
    // elsewhere.
    QCOMPARE(w->focusWidget(), &widget());
  }
  void cleanup() { closeWindow(); }

  void picture_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("colour");
    // Neighbouring pixels are named on purpose, so an edge moved by one pixel fails. On the
    // bezel's right side, 168 and 169 are dark and 170 is the black frame.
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
    // Key 38 has the shape of key 1 moved 152 pixels to the right: the frame at 181 and 214 comes
    // to 333 and 366, the dark edge at 212 to 364.
    QTest::newRow("key 38 frame") << 333 << 250 << kBlack;
    QTest::newRow("key 38 frame right") << 366 << 260 << kBlack;
    QTest::newRow("key 38 light left") << 334 << 260 << kWhite;
    QTest::newRow("key 38 dark right") << 364 << 260 << kDark;
    QTest::newRow("key 38 face") << 337 << 256 << kGrey;
    QTest::newRow("template corner") << 334 << 278 << kYellow;
    // The pixel just inside the frame's lower left corner keeps the background colour, as on key
    // 38 above.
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
    // Both rows of the range are included. The caption of a key with a bottom caption stands
    // higher in its key than one that is alone.
    QTest::newRow("n, with a bottom caption") << 1 << 14 << 26;
    QTest::newRow("7, alone") << 22 << 155 << 170;
  }
  void captionRows() {
    QFETCH(int, key);
    QFETCH(int, first);
    QFETCH(int, last);
    const zelk::Rect r = zelk::keyRect(key);
    // Start values outside the picture: if no dark pixel is found, bottom - top is -1001 and the
    // last check fails, although the range check passes.
    int top = 1000, bottom = -1;
    // Leaves out the key's frame, which is black and would count as ink, and the lowest rows,
    // where a bottom caption stands.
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
    // The ink has to span at least five rows, so a stray dot does not pass for a caption.
    QVERIFY(bottom - top >= 4);
  }

  void displayTextFitsTheWindow() {
    type("1234567890.123");
    int right = -1;
    // Finds the rightmost dark column inside the display's frame, whose lines stand at x 16 and
    // 162 and at y 17 and 36.
    for (int x = 17; x < 162; ++x)
      for (int y = 18; y < 36; ++y)
        if (px(x, y).lightness() < 128) right = std::max(right, x);
    // With no text drawn, right is still -1 and fails here.
    QVERIFY(right > 100);
    QVERIFY(right < 162);
  }

  // A prompt's underscore reaches below its cell; once the STO or RCL is
  // done and a number stands in the display, none of it may be left.
  void noInkLeftAfterStoreOrRecall_data() {
    // m stores and g recalls, each waiting for the key that names the register; the last row opens
    // a second prompt right after a recall.
    QTest::addColumn<QString>("keys");
    QTest::newRow("RCL PV") << QStringLiteral("4321v s gv");
    QTest::newRow("RCL 3") << QStringLiteral("4321m3 s g3");
    QTest::newRow("STO 7") << QStringLiteral("4321m7");
    QTest::newRow("STO 0 after RCL") << QStringLiteral("4321m1 s g1m0");
  }
  void noInkLeftAfterStoreOrRecall() {
    QFETCH(QString, keys);
    type(keys.toLatin1().constData());
    const QRect window(gLEDInside());
    // copy() makes an image of its own, so the repaint below does not change it. It must be taken
    // first, as that repaint would wipe the leftovers looked for.
    const QImage after = widget().framebuffer().copy(window);
    // The same display drawn from nothing.
    widget().paintParts({0, 0, zelk::kClientWidth, zelk::kClientHeight}, true);
    const QImage clean = widget().framebuffer().copy(window);
    // Becomes the leftmost column with ink in the clean picture; everything before it has to be
    // blank.
    int numberLeft = window.width();
    for (int x = 0; x < clean.width(); ++x)
      for (int y = 0; y < clean.height(); ++y)
        if (clean.pixelColor(x, y) != kWhite) numberLeft = std::min(numberLeft, x);
    QVERIFY(numberLeft > 40);  // a number at the right, blank to its left
    // Checked pixel by pixel before the comparison of the whole images, so that a failure names
    // the spot in client coordinates.
    for (int x = 0; x < numberLeft; ++x)
      for (int y = 0; y < after.height(); ++y)
        QVERIFY2(after.pixelColor(x, y) == kWhite,
                 qPrintable(
                     QStringLiteral("ink at %1, %2").arg(x + window.left()).arg(y + window.top())));
    // Covers the columns under the number too, which the loop above leaves out.
    QCOMPARE(after, clean);
  }

 private:
  // The display's rectangle without its one-pixel frame. The right and bottom edges are exclusive,
  // so the size shrinks by 2: from 16 to 163 across, columns 17 to 161 remain, 145 in all.
  static QRect gLEDInside() {
    const zelk::Rect r = zelk::gLED;
    return QRect(r.left + 1, r.top + 1, r.right - r.left - 2, r.bottom - r.top - 2);
  }
};

QTEST_MAIN(PictureTest)
#include "test_picture.moc"
