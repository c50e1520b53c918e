// SPDX-License-Identifier: MIT
// The cash-flow command: its options, reading the file (periodic or dated
// rows), and the results as text lines or one JSON object.
#include "batch/cash_flow_command.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <vector>

#include "batch/batch_arguments.h"
#include "engine/mathlib.h"
#include "finance/cash_flow_file.h"
#include "finance/cash_flows.h"
#include "finance/dated_cash_flows.h"
#include "ui/text/json_text.h"

namespace zelk {

namespace {

// A rate option's value: a number in C-locale notation above -100.
std::optional<double> readRate(const char* text) {
  // An unreadable number and a rate the cash-flow maths refuses both come back as nullopt, so the
  // caller needs one message for the two cases. The range check runs second because it needs the
  // parsed number.
  const std::optional<double> rate = readOptionNumber(text);
  if (!rate || !cashFlowRateProblem(*rate).empty()) return std::nullopt;
  return rate;
}

// The rows of the file: periodic ones in `rows`, or dated ones in `dated`.
bool readRows(const CashFlowOptions& options, std::vector<CashFlowRow>& rows,
              std::vector<DatedCashFlow>& dated, std::string& error) {
  // A file argument of "-" selects standard input, and `name` gives the error messages a readable
  // word for it in place of the dash.
  const bool standardInput = options.file == "-";
  const std::string name = standardInput ? "standard input" : options.file;
  std::FILE* in = standardInput ? stdin : std::fopen(options.file.c_str(), "rb");
  if (in == nullptr) {
    error = "cannot read " + name + ": " + std::strerror(errno);
    return false;
  }
  // Whether the rows are periodic or dated is found by the reader from the file itself. The caller
  // tells them apart afterwards by whether `dated` is empty.
  CashFlowFileReader reader(CashFlowDates::Read);
  // The file is fed in blocks of up to 65536 bytes whose edges fall anywhere, so one line may be
  // split between two calls to feed. `good` is tested before fread, so nothing more is read once
  // the reader has refused a block.
  char chunk[65536];
  std::size_t got;
  bool good = true;
  while (good && (got = std::fread(chunk, 1, sizeof chunk, in)) > 0) good = reader.feed(chunk, got);
  // The stream's error flag must be taken before fclose, after which the stream may not be
  // touched. Standard input is left open because this function did not open it.
  const bool failed = std::ferror(in) != 0;
  if (!standardInput) std::fclose(in);
  // A read failure is reported ahead of any complaint from the reader, since rows cut off by a
  // failed read say nothing about whether the file is well formed.
  if (failed) {
    error = "cannot read " + name;
    return false;
  }
  // finish() is called only when every block was accepted, so the error of a refused block is the
  // one reported. `rows` and `dated` are filled only after this check and stay as they were on
  // failure.
  if (!good || !reader.finish()) {
    error = name + ": " + reader.error();
    return false;
  }
  rows = reader.rows();
  dated = reader.datedRows();
  return true;
}

// A missing value prints its reason in the text form, as in "NPV none: ...". The JSON form below
// gives a bare null and drops the reason.
std::string textValue(const CashFlowValue& v) {
  return v.value ? shortestNumber(*v.value) : "none: " + v.why;
}

std::string jsonValue(const CashFlowValue& v) { return v.value ? jsonNumber(*v.value) : "null"; }

// The rates as text after "IRR" and as a JSON array.
void describeRates(const InternalRates& irr, std::string& text, std::string& json) {
  // Both strings must arrive empty, because an empty `json` is what marks the first rate and
  // suppresses the comma. Two rates a and b give " a b" as text and "[a, b]" as JSON. Each text
  // item carries its own leading space, which is why the callers print "IRR%s" without one.
  for (double rate : irr.rates) {
    text += " " + shortestNumber(rate);
    json += (json.empty() ? "" : ", ") + jsonNumber(rate);
  }
  // With no rates the text becomes the reason, while the JSON is still an array, "[]", so a
  // consumer can loop over it without a special case.
  if (irr.rates.empty()) text = " none: " + irr.why;
  json = "[" + json + "]";
}

// Dated flows: NPV on the first row's date, the IRRs a year, MIRR (never
// a number) and the payback date.
// The IRRs alone, as a run without a rate prints them.
void printRatesAlone(const CashFlowOptions& options, const std::string& irrText,
                     const std::string& irrJson, std::FILE* out) {
  if (options.json) {
    std::fprintf(out, "{\"irr\": %s}\n", irrJson.c_str());
  } else {
    std::fprintf(out, "IRR%s\n", irrText.c_str());
  }
}

// The internal rates need no discount rate, so they are worked out first and are the whole output
// when --rate is absent. The JSON object here has no "mirr" key, whereas the text form keeps a
// MIRR line that carries the reason.
int runDated(const CashFlowOptions& options, const std::vector<DatedCashFlow>& rows,
             std::FILE* out) {
  std::string irrText, irrJson;
  describeRates(datedInternalRates(rows), irrText, irrJson);
  if (!options.rate) {
    printRatesAlone(options, irrText, irrJson, out);
    return 0;
  }
  const CashFlowValue npv = datedNetPresentValue(rows, *options.rate);
  const DatedPayback payback = datedDiscountedPayback(rows, *options.rate);
  const std::string paybackDate = payback.date ? formatIsoDate(*payback.date) : "";
  if (options.json) {
    // The quotes are added here and not in the format string, because the null used for a missing
    // date must stay unquoted.
    const std::string paybackJson = payback.date ? "\"" + paybackDate + "\"" : "null";
    std::fprintf(out, "{\"npv\": %s, \"irr\": %s, \"payback\": %s}\n", jsonValue(npv).c_str(),
                 irrJson.c_str(), paybackJson.c_str());
  } else {
    std::fprintf(out, "NPV %s\nIRR%s\nMIRR %s\nPAYBACK %s\n", textValue(npv).c_str(),
                 irrText.c_str(), textValue(datedModifiedInternalRate()).c_str(),
                 payback.date ? paybackDate.c_str() : "none");
  }
  return 0;
}

}  // namespace

bool wantsCashFlows(int argc, char** argv) { return hasOption(argc, argv, "--cash-flows"); }

// An option's value is taken by advancing `a` past it, whatever it looks like, so "--rate -5"
// reads as minus five and "--cash-flows -" as standard input. A second --cash-flows is refused,
// while a repeated rate option replaces the earlier value.
bool parseCashFlowOptions(int argc, char** argv, CashFlowOptions& options, std::string& error) {
  bool haveFile = false;
  for (int a = 1; a < argc; ++a) {
    const std::string arg = argv[a];
    const bool takesValue = arg == "--cash-flows" || arg == "--rate" || arg == "--reinvest-rate";
    // This check comes before any ++a, so the reads of argv[++a] below stay within the arguments.
    if (takesValue && a + 1 >= argc) {
      error = arg + " needs a value";
      return false;
    }
    if (arg == "--cash-flows") {
      if (haveFile) {
        error = "--cash-flows is given twice";
        return false;
      }
      haveFile = true;
      options.file = argv[++a];
    } else if (arg == "--rate" || arg == "--reinvest-rate") {
      const std::optional<double> rate = readRate(argv[++a]);
      if (!rate) {
        // `arg` is a copy made before `a` moved on, so it still names the option while argv[a] is
        // now the rejected value.
        error = arg + " needs a number above -100, not \"" + argv[a] + "\"";
        return false;
      }
      (arg == "--rate" ? options.rate : options.reinvestRate) = rate;
    } else if (arg == "--json") {
      options.json = true;
    } else {
      error = arg + " does not go with --cash-flows (see --help)";
      return false;
    }
  }
  // The options may come in any order, so this pairing can be tested only after the whole list has
  // been read.
  if (options.reinvestRate && !options.rate) {
    error = "--reinvest-rate needs --rate as well";
    return false;
  }
  return true;
}

int runCashFlowCommand(const CashFlowOptions& options, std::FILE* out, std::FILE* err) {
  std::vector<CashFlowRow> rows;
  std::vector<DatedCashFlow> dated;
  std::string error;
  if (!readRows(options, rows, dated, error)) {
    std::fprintf(err, "zelk-batch: %s\n", error.c_str());
    return 2;
  }
  // Non-empty `dated` selects the dated path. The clash with --reinvest-rate is found here and not
  // in the option parser, because the kind of rows is known only once the file has been read.
  if (!dated.empty()) {
    if (options.reinvestRate) {
      std::fprintf(err,
                   "zelk-batch: --reinvest-rate does not go with dated flows, which have no "
                   "MIRR\n");
      return 2;
    }
    return runDated(options, dated, out);
  }
  std::string irrText, irrJson;
  describeRates(internalRates(rows), irrText, irrJson);

  if (!options.rate) {
    printRatesAlone(options, irrText, irrJson, out);
    return 0;
  }
  const double rate = *options.rate;
  const CashFlowValue npv = netPresentValue(rows, rate);
  const CashFlowValue nfv = netFutureValue(rows, rate);
  // Without --reinvest-rate the discount rate serves for both arguments: "--rate 8" passes 8 and
  // 8, and adding "--reinvest-rate 5" passes 8 and 5.
  const CashFlowValue mirr = modifiedInternalRate(rows, rate, options.reinvestRate.value_or(rate));
  const CashFlowPayback payback = discountedPayback(rows, rate);
  const std::string paybackText = payback.period ? std::to_string(*payback.period) : "";
  if (options.json) {
    // The strings made by jsonValue are temporaries that live until the end of this full
    // statement, so their c_str() pointers hold for the call but must not be stored in variables
    // first. The same goes for textValue below.
    std::fprintf(out, "{\"npv\": %s, \"nfv\": %s, \"irr\": %s, \"mirr\": %s, \"payback\": %s}\n",
                 jsonValue(npv).c_str(), jsonValue(nfv).c_str(), irrJson.c_str(),
                 jsonValue(mirr).c_str(), payback.period ? paybackText.c_str() : "null");
  } else {
    std::fprintf(out, "NPV %s\nNFV %s\nIRR%s\nMIRR %s\nPAYBACK %s\n", textValue(npv).c_str(),
                 textValue(nfv).c_str(), irrText.c_str(), textValue(mirr).c_str(),
                 payback.period ? paybackText.c_str() : "none");
  }
  return 0;
}

int cashFlowMain(int argc, char** argv) {
  // This comes before the options are parsed, so it is in force for every number read or computed
  // by the command.
  mathlib::maskFloatingPointExceptions();
  CashFlowOptions options;
  std::string error;
  if (!parseCashFlowOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "zelk-batch: %s\n", error.c_str());
    return 2;
  }
  return runCashFlowCommand(options, stdout, stderr);
}

}  // namespace zelk
