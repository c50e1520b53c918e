// SPDX-License-Identifier: MIT
// zelk-batch's arguments as the commands read them: `--option=value`
// spread into `--option value`.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zelk {

// The arguments with every `--name=value` of an option that takes a value
// spread into two; arguments after `--` stay as they are. `error` says why
// when a joined value is given to an option that takes none.
struct SpreadArguments {
  std::vector<std::string> words;
  // argv-style pointers into `words`, ended by a null pointer.
  std::vector<char*> argv;
  std::string error;
  int argc() const { return static_cast<int>(words.size()); }
};

SpreadArguments spreadJoinedValues(int argc, char** argv);

// An option's number in C-locale notation, with an optional '+'; nothing
// unless the whole text is the number.
std::optional<double> readOptionNumber(const char* text);

// True when `option` stands among the options, those before a "--".
bool hasOption(int argc, char** argv, const char* option);

}  // namespace zelk
