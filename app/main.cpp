// zelk: the calculator in its window.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "engine/mathlib.h"
#include "ui/qt/calculator/main_window.h"
#include "ui/qt/files/state_keeper.h"
#include "ui/qt/platform/quit_on_signal.h"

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
  app.setApplicationName(QStringLiteral("zelk"));
  app.setDesktopFileName(QStringLiteral("io.github.zelk.Zelk"));

  bool fresh = false;
  const QStringList args = app.arguments();
  for (qsizetype a = 1; a < args.size(); ++a) {
    if (args[a] == QLatin1String("--fresh")) {
      fresh = true;
    } else {
      std::fprintf(stderr, "zelk: unknown option %s\nUsage: zelk [--fresh]\n", qPrintable(args[a]));
      return 2;
    }
  }
  zelk::quitOnTerminationSignals();

  zelk::MainWindow window;
  zelk::StateKeeper keeper(window.calc(), zelk::StateKeeper::defaultPath());
  keeper.keepFlows(window.cashFlows());
  window.centreOnScreen();
  window.show();
  // Before the first paint, which the event loop does.
  keeper.start(fresh);
  return app.exec();
}
