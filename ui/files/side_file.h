// SPDX-License-Identifier: MIT
// Setting a file aside under a free name beside it, never over another:
// how a bad state file and one changed behind our back are both kept.
#pragma once

#include <string>

namespace zelk {

// Renames `path` to `path` + `suffix`, or when that is taken to the first
// free one of `path` + `suffix` + ".1", ".2", ... An existing file is never
// replaced. Returns the new name, or empty when it could not be renamed.
std::string setAsideFile(const std::string& path, const std::string& suffix);

}  // namespace zelk
