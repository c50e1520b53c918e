// SPDX-License-Identifier: MIT
// zelk's command line, read before anything needs a display.
#pragma once

namespace zelk {

struct StartArguments {
  bool fresh = false;
  // Set when the run ends here (help, version, a refused argument).
  bool done = false;
  int exitCode = 0;
};

// Answers --help and --version, refuses what neither zelk nor Qt knows, and
// notes --fresh. Qt's own options (-style, -platform, ...) are left for
// QApplication.
StartArguments readStartArguments(int argc, char** argv);

}  // namespace zelk
