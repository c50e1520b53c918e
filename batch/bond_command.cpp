// SPDX-License-Identifier: MIT
// The bond command: its options and its output as text lines or one JSON
// object.
#include "batch/bond_command.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "batch/batch_arguments.h"
#include "engine/mathlib.h"
#include "finance/bond.h"
#include "ui/text/json_text.h"

namespace zelk {

namespace {

// Answers --bond by parsing its options, computing the bond and printing six figures. parseOptions
// fills BondOptions and makes sure that a coupon and exactly one of yield and price are present,
// which bondMain relies on when it dereferences them. The form of dates and numbers is checked
// here; a refusal by bondAtYield or bondAtPrice comes back as a BondField, which optionOf turns
// into the option to name. Every refusal prints one line on standard error and returns 2.
struct BondOptions {
  BondTerms terms;
  std::optional<double> coupon;
  std::optional<double> yield;
  std::optional<double> price;
  bool json = false;
};

// A whole number, for the coupons a year and the basis.
std::optional<int> readWhole(const char* text) {
  // "2.5" stops at the point and is refused, and a number too large for int fails through `ec`.
  // Unlike readOptionNumber this takes no leading '+'. A negative number is read and left to the
  // bond calculation.
  std::string_view view(text);
  int value = 0;
  const auto read = std::from_chars(view.data(), view.data() + view.size(), value);
  if (view.empty() || read.ec != std::errc() || read.ptr != view.data() + view.size()) {
    return std::nullopt;
  }
  return value;
}

// Leaves `date` untouched on failure; `what` tells in the message which of the two dates was
// wrong.
bool readDate(const char* text, const char* what, Date& date, std::string& error) {
  std::string why;
  const std::optional<Date> read = parseIsoDate(text, why);
  if (!read) {
    error = std::string("--bond ") + what + ": " + why;
    return false;
  }
  date = *read;
  return true;
}

// The option's value slot, or nullptr for an option that is not the
// bond's.
std::optional<double>* numberSlot(const std::string& arg, BondOptions& options,
                                  std::optional<double>& redemption) {
  if (arg == "--coupon") return &options.coupon;
  if (arg == "--yield") return &options.yield;
  if (arg == "--price") return &options.price;
  // Kept outside BondTerms, whose plain number could not show whether the option was given.
  if (arg == "--redemption") return &redemption;
  return nullptr;
}

bool parseOptions(int argc, char** argv, BondOptions& options, std::string& error) {
  int dates = 0;
  std::optional<double> redemption;
  bool frequencySeen = false;
  bool basisSeen = false;
  for (int a = 1; a < argc; ++a) {
    const std::string arg = argv[a];
    if (arg == "--bond") {
      if (dates != 0) {
        error = "--bond is given twice";
        return false;
      }
      // For `--bond DATE` alone, a is 1 and argc is 3, so a + 2 reaches argc and the second date
      // is missing.
      if (a + 2 >= argc) {
        error = "--bond needs two dates: SETTLEMENT MATURITY";
        return false;
      }
      if (!readDate(argv[a + 1], "SETTLEMENT", options.terms.settlement, error)) return false;
      if (!readDate(argv[a + 2], "MATURITY", options.terms.maturity, error)) return false;
      dates = 2;
      // Skips both dates; the loop's own step then moves on to the next option.
      a += 2;
      continue;
    }
    if (arg == "--json") {
      options.json = true;
      continue;
    }
    std::optional<double>* slot = numberSlot(arg, options, redemption);
    const bool whole = arg == "--frequency" || arg == "--basis";
    if (!slot && !whole) {
      error = arg + " does not go with --bond (see --help)";
      return false;
    }
    if (a + 1 >= argc) {
      error = arg + " needs a value";
      return false;
    }
    // Taken as the value even when it starts with a dash, so that `--yield -1` works. In `--yield
    // --price` the second word is refused as not a number.
    const char* value = argv[++a];
    if (whole) {
      // Bound by reference, so setting `seen` below marks the right one of the two flags.
      bool& seen = arg == "--frequency" ? frequencySeen : basisSeen;
      const std::optional<int> number = readWhole(value);
      if (seen) {
        error = arg + " is given twice";
        return false;
      }
      if (!number) {
        error = arg + " needs a whole number, not \"" + value + "\"";
        return false;
      }
      seen = true;
      (arg == "--frequency" ? options.terms.frequency : options.terms.basis) = *number;
      continue;
    }
    const std::optional<double> number = readOptionNumber(value);
    if (!number) {
      error = arg + " needs a number, not \"" + value + "\"";
      return false;
    }
    // A filled slot marks the option as given, so a value of 0 counts too.
    if (*slot) {
      error = arg + " is given twice";
      return false;
    }
    *slot = number;
  }
  // The dates need no such check: runBatch comes here only when wantsBond has found --bond, and
  // the loop has then either read its dates or failed.
  if (!options.coupon) {
    error = "--bond needs --coupon PCT, the coupon in % a year";
    return false;
  }
  if (options.yield && options.price) {
    error = "give one of --yield and --price, not both";
    return false;
  }
  if (!options.yield && !options.price) {
    error = "--bond needs --yield PCT or --price PRICE";
    return false;
  }
  options.terms.couponPercent = *options.coupon;
  // Without the option the value BondTerms starts with stays in force.
  if (redemption) options.terms.redemption = *redemption;
  return true;
}

// The option a refusal is about, so that the message names it.
const char* optionOf(BondField field) {
  switch (field) {
    case BondField::Settlement: return "--bond SETTLEMENT";
    case BondField::Maturity: return "--bond MATURITY";
    case BondField::Coupon: return "--coupon";
    case BondField::Yield: return "--yield";
    case BondField::Price: return "--price";
    case BondField::Redemption: return "--redemption";
    case BondField::Frequency: return "--frequency";
    case BondField::Basis: return "--basis";
    case BondField::None: break;
  }
  return "--bond";
}

}  // namespace

bool wantsBond(int argc, char** argv) { return hasOption(argc, argv, "--bond"); }

int bondMain(int argc, char** argv) {
  mathlib::maskFloatingPointExceptions();
  BondOptions options;
  std::string error;
  if (!parseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "zelk-batch: %s\n", error.c_str());
    return 2;
  }
  // The given one of yield and price picks the calculation, and the other figure is derived from
  // it.
  const BondResult result = options.yield ? bondAtYield(options.terms, *options.yield)
                                          : bondAtPrice(options.terms, *options.price);
  if (!result.figures) {
    // A price or yield refused only for the other's sake names the one given.
    BondField field = result.field;
    if (field == BondField::Yield && options.price) field = BondField::Price;
    std::fprintf(stderr, "zelk-batch: %s: %s\n", optionOf(field), result.why.c_str());
    return 2;
  }
  const BondFigures& f = *result.figures;
  // Both output forms walk this table, so its order and keys are those of the text lines and of
  // the JSON object.
  const std::pair<const char*, double> lines[] = {
      {"price", f.price}, {"yield", f.yieldPercent}, {"accrued", f.accrued},
      {"dirty", f.dirty}, {"duration", f.duration},  {"mduration", f.modifiedDuration},
  };
  if (options.json) {
    std::string object = "{";
    for (const auto& [key, value] : lines) {
      // More than the opening brace means that a pair is already there and needs a separator.
      if (object.size() > 1) object += ", ";
      object += std::string("\"") + key + "\": " + jsonNumber(value);
    }
    std::printf("%s}\n", object.c_str());
    return 0;
  }
  for (const auto& [key, value] : lines) std::printf("%s %s\n", key, shortestNumber(value).c_str());
  return 0;
}

}  // namespace zelk
