// SPDX-License-Identifier: MIT
// Spreading `--option=value` arguments.
#include "batch/batch_arguments.h"

#include <charconv>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace zelk {

namespace {

// Turns arguments of the form `--name=value` into two words, so that the parsers that run
// afterwards find the name and its value as separate arguments. spreadJoinedValues builds the
// words and an argv-style array pointing into them; hasOption and readOptionNumber then work on
// such arrays. A joined value on an option that takes none stays unsplit and is reported through
// `error`, which the caller has to test before going on.
bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  for (const std::string_view n : names) {
    if (name == n) return true;
  }
  return false;
}

}  // namespace

SpreadArguments spreadJoinedValues(int argc, char** argv) {
  SpreadArguments spread;
  bool keysOnly = false;
  for (int a = 0; a < argc; ++a) {
    const std::string_view arg = argv[a];
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    if (a == 0 || keysOnly || arg.substr(0, 2) != "--" || equals == std::string_view::npos) {
      keysOnly = keysOnly || arg == "--";
      spread.words.emplace_back(arg);
      continue;
    }
    if (isOneOf(name, {"--state", "--cash-flows", "--rate", "--reinvest-rate", "--days",
                       "--date-add", "--nominal", "--compounding", "--effective", "--continuous",
                       "--payments", "--bond", "--coupon", "--yield", "--price", "--redemption",
                       "--frequency", "--basis"})) {
      spread.words.emplace_back(name);
      spread.words.emplace_back(arg.substr(equals + 1));
    } else {
      // Only the first such error is kept. An unknown name such as `--foo=1` sets none and passes
      // through whole, for the option parser to refuse.
      if (spread.error.empty() &&
          isOneOf(name, {"--json", "--display", "--schedule", "--help", "--keys", "--keys-roff",
                         "--version", "--rate-convert"}))
        spread.error = std::string(name) + " takes no value";
      spread.words.emplace_back(arg);
    }
  }
  // Pointers are taken only once `words` is complete, because a growing vector moves its strings
  // and would leave earlier pointers dangling.
  for (std::string& w : spread.words) spread.argv.push_back(w.data());
  spread.argv.push_back(nullptr);
  return spread;
}

std::optional<double> readOptionNumber(const char* text) {
  std::string_view view(text);
  if (view.size() > 1 && view[0] == '+') view.remove_prefix(1);
  double value = 0;
  const auto read = std::from_chars(view.data(), view.data() + view.size(), value);
  // "5x" stops at the x, so `ptr` falls short of the end and nothing is returned.
  if (read.ec != std::errc() || read.ptr != view.data() + view.size()) return std::nullopt;
  return value;
}

bool hasOption(int argc, char** argv, const char* option) {
  for (int a = 1; a < argc && std::strcmp(argv[a], "--") != 0; ++a) {
    if (std::strcmp(argv[a], option) == 0) return true;
  }
  return false;
}

}  // namespace zelk
