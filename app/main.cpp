// SPDX-License-Identifier: MIT
// zelk: the calculator in its window.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/arguments.h"
#include "engine/mathlib.h"
#include "ui/qt/files/single_instance.h"
#include "ui/qt/files/state_keeper.h"
#include "ui/qt/platform/quit_on_signal.h"
#include "ui/qt/platform/translations.h"
#include "ui/qt/window/main_window.h"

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
  const zelk::StartArguments start = zelk::readStartArguments(argc, argv);
  if (start.done) return start.exitCode;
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
  zelk::installTranslations(app);

  const bool fresh = start.fresh;
  // A window already keeping this state comes to the front instead; this
  // start reads and writes nothing.
  const QString statePath = zelk::StateKeeper::defaultPath();
  zelk::SingleInstance instance(statePath);
  if (instance.askRunningWindow()) {
    if (!fresh) return 0;
    std::fprintf(stderr,
                 "zelk: nothing was reset: a Zelk window already keeps %s; it was brought to "
                 "the front\n",
                 qPrintable(statePath));
    return 1;
  }
  zelk::quitOnTerminationSignals();

  zelk::MainWindow window;
  instance.listen([&window] { zelk::bringToFront(window); });
  zelk::StateKeeper keeper(window.document(), window, statePath);
  keeper.keepFlows(window.cashFlows());
  keeper.keepBond(window.bond());
  window.centreOnScreen();
  window.show();
  // Before the first paint, which the event loop does.
  keeper.start(fresh);
  return app.exec();
}
