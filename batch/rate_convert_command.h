// SPDX-License-Identifier: MIT
// zelk-batch --rate-convert: one interest rate as nominal, effective and
// continuous % a year, and per payment period.
#pragma once

namespace zelk {

// True when the options (those before a "--") include --rate-convert.
bool wantsRateConvert(int argc, char** argv);

// Reads --rate-convert, one of --nominal R (with --compounding M),
// --effective R or --continuous R, then --compounding M, --payments P and
// --json; prints the figures, or one line on standard error. The exit
// status: 0, or 2 for bad options or a rate that cannot be converted.
int rateConvertMain(int argc, char** argv);

}  // namespace zelk
