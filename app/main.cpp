// SPDX-License-Identifier: MIT
// zelk: the calculator in its window.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

constexpr char kUsage[] =
    "Usage: zelk [--fresh]\n"
    "Opens Zelk, the RPN financial calculator, in a window.\n"
    "\n"
    "  --fresh    start with a cleared calculator, not the kept state\n"
    "  -h, --help show this help\n"
    "  --version  show the version\n"
    "\n"
    "In the window F1 lists every key; zelk-batch runs the calculator\n"
    "without a window.\n";

// --help and --version are answered before any window or display is
// needed; true when one was (the program then ends with `exitCode`).
bool answeredAlone(int argc, char** argv, int& exitCode) {
  for (int a = 1; a < argc; ++a) {
    if (std::strcmp(argv[a], "--help") == 0 || std::strcmp(argv[a], "-h") == 0) {
      std::fputs(kUsage, stdout);
    } else if (std::strcmp(argv[a], "--version") == 0) {
      std::printf("zelk %s\n", ZELK_VERSION);
    } else {
      continue;
    }
    exitCode = std::fflush(stdout) == 0 ? 0 : 1;
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  if (answeredAlone(argc, argv, exitCode)) return exitCode;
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

  bool fresh = false;
  const QStringList args = app.arguments();
  for (qsizetype a = 1; a < args.size(); ++a) {
    if (args[a] == QLatin1String("--fresh")) {
      fresh = true;
    } else {
      std::fprintf(stderr, "zelk: unknown option %s (see --help)\nUsage: zelk [--fresh]\n",
                   qPrintable(args[a]));
      return 2;
    }
  }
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
  window.centreOnScreen();
  window.show();
  // Before the first paint, which the event loop does.
  keeper.start(fresh);
  return app.exec();
}
