// zelk: the calculator in its window.
#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "mathstat/mathlib.h"
#include "ui/qt/main_window.h"

namespace {

bool hasDisplay() {
  // An explicit platform (offscreen, vnc, ...) needs no display server.
  if (std::getenv("QT_QPA_PLATFORM") != nullptr) return true;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* v = std::getenv(name);
    if (v != nullptr && v[0] != '\0') return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (!hasDisplay()) {
    std::fputs(
        "zelk: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
        "zelk-batch runs the calculator without a window\n",
        stderr);
    return 1;
  }
  zelk::mathlib::maskFloatingPointExceptions();
  QApplication app(argc, argv);
  // Qt takes the locale from the environment; the calculator formats its
  // numbers with a point.
  std::setlocale(LC_NUMERIC, "C");
  app.setApplicationName(QStringLiteral("zelk"));

  zelk::MainWindow window;
  window.centreOnScreen();
  window.show();
  return app.exec();
}
