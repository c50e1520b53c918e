// SPDX-License-Identifier: MIT
// Setting a comma-decimal locale for a test.
#include "support/comma_locale.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace zelk::test {

namespace {

constexpr char kName[] = "de_DE.UTF-8";

bool commaWritten() {
  char text[8];
  std::snprintf(text, sizeof text, "%.1f", 1.5);
  return std::string(text) == "1,5";
}

}  // namespace

std::string useCommaLocale() {
  if (std::setlocale(LC_NUMERIC, kName) != nullptr && commaWritten()) return kName;
  // Not compiled on this system: compile it from the locale sources into a
  // folder of our own and look there.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zelk-test-locales";
  std::filesystem::create_directories(dir);
  const std::string command =
      "localedef -i de_DE -f UTF-8 '" + (dir / kName).string() + "' >/dev/null 2>&1";
  if (!std::filesystem::exists(dir / kName / "LC_NUMERIC")) {
    if (std::system(command.c_str()) != 0 && !std::filesystem::exists(dir / kName / "LC_NUMERIC")) {
      return {};
    }
  }
  setenv("LOCPATH", dir.c_str(), 1);
  if (std::setlocale(LC_NUMERIC, kName) != nullptr && commaWritten()) return kName;
  return {};
}

void useCLocale() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace zelk::test
