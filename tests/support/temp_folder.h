// SPDX-License-Identifier: MIT
// A fresh folder under /tmp for one test, removed with all it holds when
// the test ends.
#pragma once

#include <string>

namespace zelk::test {

struct TempFolder {
  // "/tmp/zelk-<name>-XXXXXX".
  explicit TempFolder(const std::string& name);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string dir;
};

}  // namespace zelk::test
