// SPDX-License-Identifier: MIT
// The yardstick for zelk's start-up: a bare Qt 6 main window with an empty
// menu bar and an empty fixed-size central widget.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Bare");
  window.menuBar();
  auto* central = new QWidget(&window);
  central->setFixedSize(373, 286);
  window.setCentralWidget(central);
  window.show();
  return app.exec();
}
