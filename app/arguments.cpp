// SPDX-License-Identifier: MIT
// Reading zelk's arguments on their own, with the help text they answer.
#include "app/arguments.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace zelk {

namespace {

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

enum class QtOption { None, Alone, WithValue };

// The options QApplication reads itself, with one dash or two; most take
// a value, in the same argument after '=' or in the next one.
QtOption qtOption(std::string_view arg) {
  if (arg.size() < 2 || arg[0] != '-') return QtOption::None;
  arg.remove_prefix(arg[1] == '-' ? 2 : 1);
  const bool valueJoined = arg.find('=') != std::string_view::npos;
  arg = arg.substr(0, arg.find('='));
  for (const char* name : {"reverse", "sync", "nograb", "dograb", "widgetcount"}) {
    if (arg == name) return QtOption::Alone;
  }
  for (const char* name : {"platform",
                           "platformpluginpath",
                           "platformtheme",
                           "plugin",
                           "qwindowgeometry",
                           "qwindowicon",
                           "qwindowtitle",
                           "session",
                           "style",
                           "stylesheet",
                           "display",
                           "geometry",
                           "name",
                           "title",
                           "visual",
                           "font",
                           "fn",
                           "background",
                           "bg",
                           "foreground",
                           "fg",
                           "button",
                           "btn",
                           "ncols",
                           "cmap",
                           "im",
                           "inputstyle",
                           "qmljsdebugger"}) {
    if (arg == name) return valueJoined ? QtOption::Alone : QtOption::WithValue;
  }
  return QtOption::None;
}

// Writes `text` to standard output; a failed write is said on standard
// error, and the run then ends with 1.
int answer(const char* text) {
  errno = 0;
  const bool written = std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0;
  if (written) return 0;
  const int why = errno;
  std::fprintf(stderr, "zelk: cannot write the answer%s%s\n", why != 0 ? ": " : "",
               why != 0 ? std::strerror(why) : "");
  return 1;
}

}  // namespace

StartArguments readStartArguments(int argc, char** argv) {
  StartArguments start;
  bool takesValue = false;
  for (int a = 1; a < argc; ++a) {
    const std::string_view arg = argv[a];
    if (takesValue) {
      // The value of a Qt option given as two arguments.
      takesValue = false;
    } else if (arg == "--help" || arg == "-h") {
      start = {false, true, answer(kUsage)};
      return start;
    } else if (arg == "--version") {
      start = {false, true, answer("zelk " ZELK_VERSION "\n")};
      return start;
    } else if (arg == "--fresh") {
      start.fresh = true;
    } else if (const QtOption qt = qtOption(arg); qt != QtOption::None) {
      takesValue = qt == QtOption::WithValue;
    } else {
      std::fprintf(stderr, "zelk: unknown option %s (see --help)\nUsage: zelk [--fresh]\n",
                   argv[a]);
      start = {false, true, 2};
      return start;
    }
  }
  return start;
}

}  // namespace zelk
