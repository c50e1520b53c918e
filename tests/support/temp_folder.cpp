// SPDX-License-Identifier: MIT
// Temporary folders for tests.
#include "support/temp_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace zelk::test {

// mkdtemp writes the final name over the X's, hence the writable, terminated copy. If it fails,
// dir stays empty and nothing is removed.
TempFolder::TempFolder(const std::string& name) {
  std::string pattern = "/tmp/zelk-" + name + "-XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (mkdtemp(buf.data()) != nullptr) dir = buf.data();
}

TempFolder::~TempFolder() {
  // Takes the error, so that remove_all does not throw from the destructor.
  std::error_code ignored;
  if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
}

}  // namespace zelk::test
