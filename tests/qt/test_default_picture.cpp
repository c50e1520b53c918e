// SPDX-License-Identifier: MIT
// The picture at its defaults (100 %, indicators off, start state),
// compared pixel for pixel with a checked-in rendering.
#include <QDir>
#include <QImage>
#include <QtTest>

#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/window/main_window.h"
#include "window_fixture.h"

class DefaultPictureTest : public QObject, WindowFixture {
  Q_OBJECT

  static QString fixture() { return QStringLiteral(ZELK_QT_TEST_DATA "/default_picture.png"); }

 private slots:
  // Settings start empty, whatever other tests left behind.
  void init() { useEmptyFolders(); }
  void cleanup() { closeWindow(); }

  void unchangedAtDefaults() {
    openWindow(Wait::Exposed);
    const QImage shown = widget().grab().toImage().convertToFormat(QImage::Format_RGB32);
    // ZELK_WRITE_PICTURE=1 renders the fixture anew, on purpose only.
    if (qEnvironmentVariableIsSet("ZELK_WRITE_PICTURE")) {
      QVERIFY(shown.save(fixture()));
      QSKIP("fixture written");
    }
    const QImage expected = QImage(fixture()).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!expected.isNull(), qPrintable(fixture()));
    QCOMPARE(shown.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if (shown.pixel(x, y) != expected.pixel(x, y)) ++differing;
    QCOMPARE(differing, 0);
  }
};

QTEST_MAIN(DefaultPictureTest)
#include "test_default_picture.moc"
