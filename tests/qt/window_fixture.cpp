// SPDX-License-Identifier: MIT
// The window tests' shared set-up.
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QWidget>
#include <QtTest>

#include "engine/calculator.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/calculator/calculator_document.h"
#include "ui/qt/platform/edit_control_qt.h"

// Runs a real main window against a temporary folder that serves as the user's configuration and
// state folders, sends it keys and reads back its tape and message boxes. useEmptyFolders comes
// first: it creates the folder that the path helpers use, and later calls only empty it, so its
// path stays the same. The window must be made before it is shown, typed into or queried, since
// those helpers reach everything through w, which closeWindow resets.
void WindowFixture::useEmptyFolders() {
  if (!folders_) {
    folders_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folders_->isValid());
    qputenv("XDG_CONFIG_HOME", folder(QStringLiteral("config")).toLocal8Bit());
  }
  // Set each time: a test may point it elsewhere.
  qputenv("XDG_STATE_HOME", folder(QStringLiteral("state")).toLocal8Bit());
  QDir root(folderRoot());
  for (const QFileInfo& entry :
       root.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
    // A link to a folder is removed as a link; following it would empty a folder outside the
    // temporary one.
    if (entry.isDir() && !entry.isSymLink()) {
      QVERIFY(QDir(entry.filePath()).removeRecursively());
    } else {
      QVERIFY(QFile::remove(entry.filePath()));
    }
  }
}

QString WindowFixture::folderRoot() const { return folders_->path(); }

QString WindowFixture::folder(const QString& path) const { return folders_->filePath(path); }

void WindowFixture::makeWindow() { w = std::make_unique<zelk::MainWindow>(); }

void WindowFixture::showWindow(Wait wait) {
  w->show();
  // A failed QVERIFY returns from this helper only, so the calling test goes on, though it is
  // marked as failed.
  if (wait == Wait::Active) {
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
  } else {
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  }
}

void WindowFixture::closeWindow() {
  // Message boxes are closed while the window still exists, so none stays open into the next test.
  for (QWidget* t : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMessageBox*>(t)) t->close();
  }
  w.reset();
}

zelk::CalcWidget& WindowFixture::widget() { return w->widget(); }

zelk::CalculatorDocument& WindowFixture::document() { return w->document(); }

zelk::Calculator& WindowFixture::engine() { return document().calculator(); }

void WindowFixture::type(const char* keys) {
  QTest::keyClicks(&widget(), QString::fromLatin1(keys));
}

QString WindowFixture::tape() { return widget().edit().toPlainText(); }

QStringList WindowFixture::tapeLines() {
  // An empty tape gives one empty line, not an empty list.
  return QString::fromStdString(widget().edit().text()).split(QStringLiteral("\r\n"));
}

QAction* WindowFixture::action(const char* name) {
  return w->findChild<QAction*>(QString::fromLatin1(name));
}

QList<QMessageBox*> WindowFixture::messages() {
  QList<QMessageBox*> out;
  for (QWidget* t : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(t);
    // Boxes already closed but not yet deleted are still listed by Qt, hence the visibility check.
    if (box != nullptr && box->objectName() == QLatin1String("zelkMessage") && box->isVisible()) {
      out << box;
    }
  }
  return out;
}

QString WindowFixture::lastMessage() {
  const QList<QMessageBox*> shown = messages();
  return shown.isEmpty() ? QString() : shown.first()->text();
}

void WindowFixture::shoot(QWidget* window, const char* file) {
  // Without the variable no picture is taken.
  const QString dir = qEnvironmentVariable("ZELK_SHEET_SHOTS");
  if (!dir.isEmpty()) window->grab().save(dir + QLatin1Char('/') + QString::fromLatin1(file));
}
