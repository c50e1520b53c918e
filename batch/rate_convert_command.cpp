// SPDX-License-Identifier: MIT
// The rate conversion command: its options and its output as text lines
// or one JSON object.
#include "batch/rate_convert_command.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "batch/batch_arguments.h"
#include "engine/mathlib.h"
#include "finance/rate_conversion.h"
#include "ui/text/json_text.h"

namespace zelk {

namespace {

// The options as typed, before any default is applied. The optional fields record whether an
// option was given, which the parser uses to catch duplicates and rateConvertMain uses to choose
// the compounding. `rate` has a meaning only when `kind` is set.
struct RateConvertOptions {
  std::optional<RateKind> kind;
  double rate = 0;
  std::optional<double> compoundings;
  std::optional<double> payments;
  bool json = false;
};

// Also serves as the test for a rate option: nullopt means that `arg` is something else.
std::optional<RateKind> kindOf(const std::string& arg) {
  if (arg == "--nominal") return RateKind::Nominal;
  if (arg == "--effective") return RateKind::Effective;
  if (arg == "--continuous") return RateKind::Continuous;
  return std::nullopt;
}

// Checks which options are present and how they combine, not whether the numbers make sense;
// convertRate judges those later and gives its own reason.
bool parseOptions(int argc, char** argv, RateConvertOptions& options, std::string& error) {
  std::string given;  // the rate's option, once seen
  for (int a = 1; a < argc; ++a) {
    const std::string arg = argv[a];
    if (arg == "--rate-convert") continue;
    if (arg == "--json") {
      options.json = true;
      continue;
    }
    const std::optional<RateKind> kind = kindOf(arg);
    // Unknown options are refused before the value check, so a stray last argument is reported as
    // not belonging here and not as lacking a value.
    if (!kind && arg != "--compounding" && arg != "--payments") {
      error = arg + " does not go with --rate-convert (see --help)";
      return false;
    }
    if (a + 1 >= argc) {
      error = arg + " needs a value";
      return false;
    }
    // Advancing `a` consumes the value, so a negative number is not looked at again as an option.
    // `arg` keeps the option's name for the messages.
    const std::optional<double> value = readOptionNumber(argv[++a]);
    if (!value) {
      error = arg + " needs a number, not \"" + argv[a] + "\"";
      return false;
    }
    if (kind) {
      // Only one rate may be given. `given` holds the earlier option's name, so "--nominal 5
      // --nominal 6" is reported as given twice, while "--nominal 5 --effective 6" names both
      // options.
      if (!given.empty()) {
        if (given == arg) {
          error = arg + " is given twice";
        } else {
          error = "give one rate, not both ";
          error += given;
          error += " and ";
          error += arg;
        }
        return false;
      }
      given = arg;
      options.kind = kind;
      options.rate = *value;
    } else {
      // The reference lets --compounding and --payments share one duplicate check and one
      // assignment, each acting on its own field.
      std::optional<double>& slot =
          arg == "--compounding" ? options.compoundings : options.payments;
      if (slot) {
        error = arg + " is given twice";
        return false;
      }
      slot = value;
    }
  }
  if (!options.kind) {
    error =
        "--rate-convert needs a rate: --nominal R --compounding M, --effective R or "
        "--continuous R";
    return false;
  }
  // The check waits until all options are read, because --compounding may come before or after
  // --nominal. The other two kinds may omit it, as rateConvertMain then picks a default.
  if (options.kind == RateKind::Nominal && !options.compoundings) {
    error = "--nominal needs --compounding M, the compoundings a year";
    return false;
  }
  return true;
}

}  // namespace

bool wantsRateConvert(int argc, char** argv) { return hasOption(argc, argv, "--rate-convert"); }

int rateConvertMain(int argc, char** argv) {
  mathlib::maskFloatingPointExceptions();
  RateConvertOptions options;
  std::string error;
  if (!parseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "zelk-batch: %s\n", error.c_str());
    return 2;
  }
  // The nominal figure is compounded as often as asked; without
  // --compounding, once a payment period, or else once a year.
  const double compoundings = options.compoundings.value_or(options.payments.value_or(1));
  // parseOptions has made sure that `kind` is set, so it can be dereferenced. `payments` is passed
  // on as an optional, so that a missing --payments stays distinct from a number.
  const RateConversion result =
      convertRate(*options.kind, options.rate, compoundings, options.payments);
  if (!result.figures) {
    std::fprintf(stderr, "zelk-batch: %s\n", result.why.c_str());
    return 2;
  }
  const RateFigures& f = *result.figures;
  const std::string m = shortestNumber(compoundings);
  if (options.json) {
    // The fragment starts with its own comma and stays empty when there is no per-payment figure,
    // so the key is then left out of the object and not written as null.
    std::string perPayment;
    if (f.perPayment) perPayment = ", \"per_payment\": " + jsonNumber(*f.perPayment);
    std::printf("{\"nominal\": %s, \"effective\": %s, \"continuous\": %s%s}\n",
                jsonNumber(f.nominal).c_str(), jsonNumber(f.effective).c_str(),
                jsonNumber(f.continuous).c_str(), perPayment.c_str());
    return 0;
  }
  // `m` is the compounding actually used, defaults included: with "--payments 12" and no
  // --compounding it is 12, and with "--compounding 4 --payments 12" it is 4.
  std::printf("NOMINAL %s %% a year, compounded %s times a year\n",
              shortestNumber(f.nominal).c_str(), m.c_str());
  std::printf("EFFECTIVE %s %% a year\n", shortestNumber(f.effective).c_str());
  std::printf("CONTINUOUS %s %% a year\n", shortestNumber(f.continuous).c_str());
  // Dereferencing options.payments here relies on convertRate filling `perPayment` only when it
  // was given a number of payments.
  if (f.perPayment) {
    std::printf("PER PAYMENT %s %% a period, %s payments a year\n",
                shortestNumber(*f.perPayment).c_str(), shortestNumber(*options.payments).c_str());
  }
  return 0;
}

}  // namespace zelk
