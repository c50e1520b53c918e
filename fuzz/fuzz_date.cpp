// SPDX-License-Identifier: MIT
// libFuzzer target: the date reader of the Dates worksheet and zelk-batch,
// fed any text. Properties: a date it accepts is on the calendar's range,
// formats back to a text that reads as the same date, and that text
// formats to itself; a refused text says why.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "finance/day_count.h"
#include "fuzz/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using zelk::fuzz::fail;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string why;
  const std::optional<zelk::Date> read = zelk::parseIsoDate(text, why);
  if (!read) {
    if (why.empty()) fail("a refused date says no reason");
    return 0;
  }
  if (!zelk::checkDate(*read, why)) fail("an accepted date fails its own check: %s", why.c_str());
  const std::string written = zelk::formatIsoDate(*read);
  const std::optional<zelk::Date> back = zelk::parseIsoDate(written, why);
  if (!back)
    fail("\"%s\" written from a read date does not read: %s", written.c_str(), why.c_str());
  if (back->year != read->year || back->month != read->month || back->day != read->day)
    fail("\"%s\" reads as another date", written.c_str());
  if (zelk::formatIsoDate(*back) != written)
    fail("\"%s\" does not format to itself", written.c_str());
  return 0;
}
