// SPDX-License-Identifier: MIT
// zelk-batch --days and --date-add: checks the operands, then prints what
// finance/day_count computes.
#include "batch/date_commands.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "finance/day_count.h"

namespace zelk {
namespace {

constexpr char kDays[] = "--days";
constexpr char kDateAdd[] = "--date-add";

// Returns the exit status as well as printing, so that a caller can write "return refuse(...)" and
// stop there.
int refuse(const std::string& message) {
  std::fprintf(stderr, "zelk-batch: %s\n", message.c_str());
  return 2;
}

// The text as typed, when it fits on one line of a message.
std::string shown(const char* text) {
  // Text of up to 40 characters is quoted as it stands. Anything longer, or with a byte outside
  // space to '~', is replaced by a fixed phrase, so a newline cannot split the one-line message.
  // Bytes above 127 fail the test whether char is signed or not.
  const size_t size = std::strlen(text);
  if (size > 40) return "the number given";
  for (size_t i = 0; i < size; ++i)
    if (text[i] < ' ' || text[i] > '~') return "the number given";
  return "\"" + std::string(text) + "\"";
}

// A whole number of days: an optional sign, then digits only.
std::optional<int64_t> parseDays(const char* text, std::string& why) {
  // The shape is checked by hand because strtoll alone would accept leading spaces and stop
  // quietly at trailing letters. An empty string, or a sign with nothing after it, leaves no
  // digits and is refused.
  const char* digits = text + ((text[0] == '-' || text[0] == '+') ? 1 : 0);
  bool wellFormed = digits[0] != '\0';
  for (const char* c = digits; *c != '\0'; ++c) wellFormed = wellFormed && *c >= '0' && *c <= '9';
  if (!wellFormed) {
    why = shown(text) + " is not a number of days: write a whole number, e.g. 90 or -30";
    return std::nullopt;
  }
  // strtoll sets errno only on failure, so an old value has to be cleared first.
  // 9223372036854775808, one above the largest 64-bit value, is refused here; a smaller count that
  // still leaves the calendar is left for addDays to refuse.
  errno = 0;
  const long long value = std::strtoll(text, nullptr, 10);
  if (errno == ERANGE) {
    why = std::string(text) + " days is outside the range of dates";
    return std::nullopt;
  }
  return static_cast<int64_t>(value);
}

int printDays(const Date& from, const Date& to, bool json) {
  const int64_t actual = daysBetween(from, to);
  const int64_t basis360 = days360(from, to);
  if (json)
    std::printf("{\"actual\": %" PRId64 ", \"days360\": %" PRId64 "}\n", actual, basis360);
  else
    std::printf("%" PRId64 " %" PRId64 "\n", actual, basis360);
  return 0;
}

int printDate(const Date& date, bool json) {
  const std::string text = formatIsoDate(date);
  const char* day = weekdayName(weekday(date));
  if (json)
    std::printf("{\"date\": \"%s\", \"weekday\": \"%s\"}\n", text.c_str(), day);
  else
    std::printf("%s %s\n", text.c_str(), day);
  return 0;
}

}  // namespace

bool isDateCommand(const char* arg) {
  return std::strcmp(arg, kDays) == 0 || std::strcmp(arg, kDateAdd) == 0;
}

// argv[at] must be one of the two date options, since anything other than --days is handled as
// --date-add.
int runDateCommand(int argc, char** argv, int at) {
  const std::string option = argv[at];
  bool json = false;
  for (int a = 1; a < at; ++a) {
    if (std::strcmp(argv[a], "--json") != 0)
      return refuse("only --json may come before " + option + " (see --help)");
    json = true;
  }
  const bool days = option == kDays;
  const char* operands = days ? "DATE1 DATE2" : "DATE N";
  // For "zelk-batch --json --days D1 D2", argc is 5 and `at` is 2, which leaves 5 - 2 - 1 = 2
  // operands. A --json placed after the command counts as an operand and is refused here.
  if (argc - at - 1 != 2) return refuse(option + " takes two operands: " + option + " " + operands);

  std::string why;
  const std::optional<Date> first = parseIsoDate(argv[at + 1], why);
  if (!first) return refuse(why);
  if (days) {
    const std::optional<Date> second = parseIsoDate(argv[at + 2], why);
    if (!second) return refuse(why);
    return printDays(*first, *second, json);
  }
  // The operand is taken by position, so a negative count such as -30 is not mistaken for an
  // option.
  const std::optional<int64_t> count = parseDays(argv[at + 2], why);
  if (!count) return refuse(why);
  const std::optional<Date> result = addDays(*first, *count, why);
  if (!result) return refuse(why);
  return printDate(*result, json);
}

}  // namespace zelk
