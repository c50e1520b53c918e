// SPDX-License-Identifier: MIT
// zelk-batch --bond: a coupon bond's price or yield, accrued interest,
// dirty price and durations.
#pragma once

namespace zelk {

// True when the options (those before a "--") include --bond.
bool wantsBond(int argc, char** argv);

// Reads --bond SETTLEMENT MATURITY, --coupon PCT, one of --yield PCT or
// --price PRICE, then --redemption R, --frequency 1|2|4, --basis 0..4 and
// --json in any order; prints the figures, or one line on standard error.
// The exit status: 0, or 2 for bad options or terms the bond maths refuses.
int bondMain(int argc, char** argv);

}  // namespace zelk
