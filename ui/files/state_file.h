// SPDX-License-Identifier: MIT
// Continuous memory: the calculator's state as a small versioned JSON
// file, read back bit for bit (written with writeFileAtomically).
#pragma once

#include <string>

#include "ui/files/file_identity.h"
#include "ui/sheets/bond_sheet.h"
#include "ui/sheets/cash_flows_sheet.h"

namespace zelk {

struct Calculator;

// 2 added the cash-flow worksheet; files of version 1 load with an empty one.
// 3 added the bond worksheet, and the cash-flow worksheet's dates and
// whether it is dated; older files load with the default bond, undated.
inline constexpr int kStateFormatVersion = 3;

// What is kept: the stack, LAST X, the data and financial registers, BEG or
// END, the decimals, the tape's text, the cash-flow and the bond worksheets.
// A number being typed must have been ended before.
std::string serializeState(const Calculator& calc, const std::string& tapeText,
                           const CashFlowSheet& flows = CashFlowSheet{},
                           const BondSheet& bond = BondSheet{});

enum class LoadStatus { Loaded, Missing, Bad };

struct LoadResult {
  LoadStatus status = LoadStatus::Missing;
  std::string reason;    // why a file is bad, in plain words
  std::string tapeText;  // the kept tape, when loaded
  CashFlowSheet flows;   // the kept worksheet, when loaded
  BondSheet bond;        // the kept bond worksheet, when loaded
};

// Parses `text`; on success puts the kept state into `calc` (everything
// else at its start value) and returns the tape's text. On failure `calc`
// is left untouched.
LoadResult parseState(const std::string& text, Calculator& calc);

// Reads and parses the file at `path`. A missing file is Missing. With
// `read`, also says which file was read (exists false when none was).
LoadResult loadStateFile(const std::string& path, Calculator& calc, FileIdentity* read = nullptr);

// Renames a bad file aside to `path` + ".bad" (a free name: ".bad.1", ...
// when that exists). Returns the new name, or empty when it failed.
std::string setAsideBadFile(const std::string& path);

}  // namespace zelk
