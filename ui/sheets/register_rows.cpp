// SPDX-License-Identifier: MIT
// The registers as rows for the Registers window.
#include "ui/sheets/register_rows.h"

#include "engine/calculator.h"
#include "engine/display.h"
#include "mathstat/statistics.h"
#include "ui/text/json_text.h"
#include "ui/text/ui_text.h"

namespace zelk {

namespace {

RegisterRow valueRow(const Calculator& calc, RegisterRow::Section section, std::string name,
                     std::string alias, double value) {
  return {section,
          std::move(name),
          std::move(alias),
          true,
          value,
          formatForDisplay(calc, value),
          shortestNumber(value)};
}

// What a statistics key would give, run on a copy with no front end, so
// that the calculator itself and its tape stay as they are.
struct KeyResult {
  bool ok;
  double x, y;
  std::string why;
};

KeyResult runOnCopy(const Calculator& calc, void (*key)(Calculator&)) {
  Calculator copy = calc;
  installFrontEnd(copy, nullptr);
  copy.display.gMsgActive = 0;
  key(copy);
  if (copy.display.gMsgActive != 0) return {false, 0, 0, copy.display.lastErrorReason};
  return {true, X(copy), Y(copy), {}};
}

void addDerived(const Calculator& calc, std::vector<RegisterRow>& rows, const std::string& xName,
                const std::string& yName, void (*key)(Calculator&)) {
  const KeyResult r = runOnCopy(calc, key);
  for (int k = 0; k < 2; ++k) {
    const std::string& name = k == 0 ? xName : yName;
    if (r.ok) {
      rows.push_back(
          valueRow(calc, RegisterRow::Section::Statistics, name, "", k == 0 ? r.x : r.y));
    } else {
      rows.push_back({RegisterRow::Section::Statistics, name, "", false, 0, r.why, ""});
    }
  }
}

}  // namespace

std::vector<RegisterRow> registerRows(const Calculator& calc) {
  using S = RegisterRow::Section;
  const Registers& r = calc.regs;
  std::vector<RegisterRow> rows;
  // The stack and LAST X, the money and data registers, two derived pairs.
  rows.reserve(kStackSize + 1 + kFinRegCount + kDataRegCount + 4);
  const char* stackNames[kStackSize] = {"X", "Y", "Z", "T"};
  for (int k = 0; k < kStackSize; ++k) {
    rows.push_back(valueRow(calc, S::Stack, stackNames[k], "", r.gStackRegs[k].gRegister));
  }
  rows.push_back(valueRow(calc, S::Stack, "LAST X", "", r.gLastXReg.gRegister));

  const char* finNames[kFinRegCount] = {"n", "i", "PV", "PMT", "FV"};
  for (int k = 0; k < kFinRegCount; ++k) {
    std::string alias;
    if (k == Reg_PMT) alias = calc.finance.gBegEndFlag != 0 ? "BEG" : "END";
    rows.push_back(valueRow(calc, S::Finance, finNames[k], alias, r.gFinRegs[k].gRegister));
  }

  const char* sums[] = {"",        "n", "\u03A3x", "\u03A3x\u00B2", "\u03A3y", "\u03A3y\u00B2",
                        "\u03A3xy"};
  for (int k = 0; k < kDataRegCount; ++k) {
    rows.push_back(valueRow(calc, S::Data, "R" + std::to_string(k),
                            k >= Reg_En && k <= Reg_Exy ? sums[k] : "", r.gDataRegs[k].gRegister));
  }

  addDerived(calc, rows, uiText("RegisterRows", "Mean x"), uiText("RegisterRows", "Mean y"),
             FUNCT_CALCMEAN);
  addDerived(calc, rows, uiText("RegisterRows", "Deviation x"),
             uiText("RegisterRows", "Deviation y"), FUNCT_CALCSTDDEV);
  return rows;
}

std::string spokenRow(const RegisterRow& row) { return spokenRow(row, row.shown); }

std::string spokenRow(const RegisterRow& row, const std::string& shown) {
  std::string text = row.name;
  if (!row.alias.empty()) text += " (" + row.alias + ")";
  return text + ": " + shown;
}

}  // namespace zelk
