// SPDX-License-Identifier: MIT
// zelk-batch --cash-flows: the NPV, NFV, internal rates, MIRR and
// discounted payback of a file of cash flows.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace zelk {

struct CashFlowOptions {
  std::string file;  // "-" for standard input
  std::optional<double> rate;
  std::optional<double> reinvestRate;
  bool json = false;
};

// True when the options (those before a "--") include --cash-flows.
bool wantsCashFlows(int argc, char** argv);

// Reads --cash-flows FILE, --rate R, --reinvest-rate R2 and --json from
// argv; false with `error` (one line) for anything else or a bad value.
bool parseCashFlowOptions(int argc, char** argv, CashFlowOptions& options, std::string& error);

// Reads the file and prints the results; the exit status: 0, or 2 with
// one line on `err` when the file cannot be read or a line is bad.
int runCashFlowCommand(const CashFlowOptions& options, std::FILE* out, std::FILE* err);

// Both of the above, as main calls them.
int cashFlowMain(int argc, char** argv);

}  // namespace zelk
