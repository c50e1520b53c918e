// SPDX-License-Identifier: MIT
// The state file: writing, reading with every check, setting a bad one aside.
#include "ui/files/state_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/calculator.h"
#include "engine/display.h"
#include "engine/number_entry.h"
#include "finance/day_count.h"
#include "ui/calculator/tape.h"
#include "ui/files/bond_state.h"
#include "ui/files/side_file.h"
#include "ui/text/json_text.h"
#include "ui/text/ui_text.h"

namespace zelk {

namespace {

using nlohmann::json;

// Turns the calculator, the tape and the two worksheets into JSON text and back. Writing joins
// strings; reading parses the text into a tree and checks each field into local variables, and the
// calculator is reset and filled after the last check. loadStateFile collects the bytes under a
// size limit and hands them to parseState. Refusals come back as a LoadResult with status Bad and
// a phrase, and the tape and worksheets travel in that result rather than in the calculator.
constexpr char kFormatName[] = "zelk-state";
// A kept state is a few kilobytes; anything far larger is not ours.
constexpr long kMaxFileSize = 1 << 20;

// Takes a JSON number, or a string that parses to an infinity or NaN, which JSON numbers cannot
// express. A finite value in quotes, such as "12.5", is refused, and `out` is then left alone.
bool readNumber(const json& j, double& out) {
  if (j.is_number()) {
    out = j.get<double>();
    return true;
  }
  if (j.is_string()) {
    const auto v = parseNumberText(j.get<std::string>());
    if (v && !std::isfinite(*v)) {
      out = *v;
      return true;
    }
  }
  return false;
}

// Demands exactly `count` elements. Values go straight into `out`, so a failure at index 2 has
// already overwritten out[0] and out[1]; parseState therefore passes local arrays.
bool readNumbers(const json& j, const char* key, double* out, size_t count, std::string& why) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_array() || it->size() != count) {
    why =
        fillArgs(uiText("StateFile", "\"%1\" must hold %2 numbers"), {key, std::to_string(count)});
    return false;
  }
  for (size_t k = 0; k < count; ++k) {
    if (!readNumber((*it)[k], out[k])) {
      why = fillArgs(uiText("StateFile", "\"%1\" holds something that is not a number"), {key});
      return false;
    }
  }
  return true;
}

LoadResult bad(std::string reason) { return {LoadStatus::Bad, std::move(reason), {}, {}, {}}; }

// The dated worksheet's fields in "flows": whether it is dated and a date
// (or null) for each row.
std::string flowDatesJson(const CashFlowSheet& flows) {
  // An undated sheet that never had a date is written as before version 3.
  bool anyDate = false;
  for (size_t k = 0; k < flows.rows.size(); ++k) anyDate = anyDate || flows.dateOf(k).has_value();
  // An undated sheet that still holds a date goes on and writes it with "dated": false, so the
  // dates survive a save and a load.
  if (!flows.dated && !anyDate) return "";
  std::string s =
      std::string(", \"dated\": ") + (flows.dated ? "true" : "false") + ", \"dates\": [";
  // One entry for each row keeps positions aligned: three rows with no date on the middle one give
  // a date, null and a date.
  for (size_t k = 0; k < flows.rows.size(); ++k) {
    if (k) s += ", ";
    const std::optional<Date> d = flows.dateOf(k);
    s += d ? "\"" + formatIsoDate(*d) + "\"" : std::string("null");
  }
  return s + "]";
}

// Reads what flowDatesJson wrote; both fields are optional (files before
// version 3 have neither), and a date for a row that is not there is refused.
bool readFlowDates(const json& j, CashFlowSheet& out) {
  const auto dated = j.find("dated");
  if (dated != j.end()) {
    if (!dated->is_boolean()) return false;
    out.dated = dated->get<bool>();
  }
  const auto dates = j.find("dates");
  if (dates == j.end()) return true;
  // Needs `out.rows` filled already, so readFlows calls this after its row loop. Fewer dates than
  // rows are accepted: two for three rows pass, four do not.
  if (!dates->is_array() || dates->size() > out.rows.size()) return false;
  for (const json& d : *dates) {
    if (d.is_null()) {
      // An empty entry is still added, or the later dates would slip to the wrong rows.
      out.dates.emplace_back();
      continue;
    }
    std::string why;
    const std::optional<Date> date =
        d.is_string() ? parseIsoDate(d.get<std::string>(), why) : std::nullopt;
    if (!date) return false;
    out.dates.emplace_back(date);
  }
  return true;
}

std::string flowsJson(const CashFlowSheet& flows) {
  std::string s = "{\"rows\": [";
  for (size_t k = 0; k < flows.rows.size(); ++k) {
    if (k) s += ", ";
    s += "[" + jsonNumber(flows.rows[k].amount) + ", " + std::to_string(flows.rows[k].count) + "]";
  }
  s += "], \"rate\": " + jsonNumber(flows.ratePercent);
  // null keeps an unset reinvestPercent apart from one of 0; readFlows leaves it unset for null or
  // a missing key.
  s += ", \"reinvest\": " + (flows.reinvestPercent ? jsonNumber(*flows.reinvestPercent) : "null");
  return s + flowDatesJson(flows) + "}";
}

// The worksheet as flowsJson wrote it; rows that the worksheet could not
// hold are refused like any other bad field.
bool readFlows(const json& j, CashFlowSheet& out, std::string& why) {
  // The text stands for each early return below. `out` is filled along the way and may be half
  // read after a failure, so parseState passes a fresh sheet and drops it when this returns false.
  why = uiText("StateFile", "\"flows\" is not a cash-flow worksheet");
  if (!j.is_object()) return false;
  const auto rows = j.find("rows");
  const auto rate = j.find("rate");
  const auto reinvest = j.find("reinvest");
  if (rows == j.end() || !rows->is_array() || rows->size() > kMaxCashFlowRows) return false;
  for (const json& r : *rows) {
    double amount = 0;
    if (!r.is_array() || r.size() != 2 || !readNumber(r[0], amount) || !r[1].is_number_integer()) {
      return false;
    }
    out.rows.push_back({amount, static_cast<long>(r[1].get<long long>())});
  }
  // An empty worksheet is valid in a file, so the row check is asked only when there are rows.
  if (!out.rows.empty() && !cashFlowRowsProblem(out.rows).empty()) return false;
  if (rate == j.end() || !readNumber(*rate, out.ratePercent)) return false;
  if (reinvest != j.end() && !reinvest->is_null()) {
    double r = 0;
    if (!readNumber(*reinvest, r)) return false;
    out.reinvestPercent = r;
  }
  if (!readFlowDates(j, out)) return false;
  why.clear();
  return true;
}

}  // namespace

std::string serializeState(const Calculator& calc, const std::string& tapeText,
                           const CashFlowSheet& flows, const BondSheet& bond) {
  // Numbers exactly as zelk-batch --json writes them: every double (negative
  // zero, infinities, NaN) comes back bit for bit.
  auto numbers = [](const gDataReg* regs, int count) {
    std::string s = "[";
    for (int k = 0; k < count; ++k) {
      if (k) s += ", ";
      s += jsonNumber(regs[k].gRegister);
    }
    return s + "]";
  };
  std::string out = "{\n";
  out += "  \"format\": \"" + std::string(kFormatName) + "\",\n";
  // The current version is written whatever version was loaded, so the next save brings an older
  // file up to date.
  out += "  \"version\": " + std::to_string(kStateFormatVersion) + ",\n";
  // readNumbers demands these same lengths on the way back: changing kStackSize, kDataRegCount or
  // kFinRegCount makes existing files load as Bad unless parseState is taught the old length.
  out += "  \"stack\": " + numbers(calc.regs.gStackRegs, kStackSize) + ",\n";
  out += "  \"lastx\": " + jsonNumber(calc.regs.gLastXReg.gRegister) + ",\n";
  out += "  \"regs\": " + numbers(calc.regs.gDataRegs, kDataRegCount) + ",\n";
  out += "  \"fin\": " + numbers(calc.regs.gFinRegs, kFinRegCount) + ",\n";
  out += std::string("  \"begin\": ") + (calc.finance.gBegEndFlag ? "true" : "false") + ",\n";
  out += "  \"decimals\": " + std::to_string(calc.display.wDecPlaces) + ",\n";
  out += "  \"flows\": " + flowsJson(flows) + ",\n";
  out += "  \"bond\": " + bondJson(bond) + ",\n";
  out += "  \"tape\": " + jsonString(tapeText) + "\n}\n";
  return out;
}

LoadResult parseState(const std::string& text, Calculator& calc) {
  // The false argument turns off exceptions: broken syntax gives a discarded value, tested next.
  const json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object())
    return bad(uiText("StateFile", "it is not a complete JSON object"));
  const auto format = j.find("format");
  // A "format" of another JSON type simply compares unequal, so it needs no type check first.
  if (format == j.end() || *format != kFormatName)
    return bad(uiText("StateFile", "it is not a Zelk state file"));
  const auto version = j.find("version");
  if (version == j.end() || !version->is_number_integer())
    return bad(uiText("StateFile", "it has no format version"));
  // The version is only held to a range: with 3 current, 4 is refused as newer and 0 as unknown.
  // Further down, it is the absence of a key, not this number, that gives a worksheet its
  // defaults.
  if (version->get<long long>() > kStateFormatVersion) {
    return bad(uiText("StateFile", "it comes from a newer version of Zelk"));
  }
  if (version->get<long long>() < 1)
    return bad(uiText("StateFile", "its format version is unknown"));

  // Scratch copies, so that a bad field found later cannot leave the calculator half restored.
  double stack[kStackSize], lastx = 0, regs[kDataRegCount], fin[kFinRegCount];
  std::string why;
  if (!readNumbers(j, "stack", stack, kStackSize, why) ||
      !readNumbers(j, "regs", regs, kDataRegCount, why) ||
      !readNumbers(j, "fin", fin, kFinRegCount, why)) {
    return bad(why);
  }
  const auto lx = j.find("lastx");
  if (lx == j.end() || !readNumber(*lx, lastx))
    return bad(uiText("StateFile", "\"lastx\" is not a number"));
  const auto begin = j.find("begin");
  if (begin == j.end() || !begin->is_boolean())
    return bad(uiText("StateFile", "\"begin\" is not true or false"));
  const auto decimals = j.find("decimals");
  if (decimals == j.end() || !decimals->is_number_integer() || decimals->get<long long>() < 1 ||
      decimals->get<long long>() > 9) {
    return bad(uiText("StateFile", "\"decimals\" is not a whole number from 1 to 9"));
  }
  const auto tape = j.find("tape");
  if (tape == j.end() || !tape->is_string())
    return bad(uiText("StateFile", "\"tape\" is not text"));
  // Counted in bytes, not characters; a tape of exactly kTapeLimit bytes still passes.
  if (tape->get_ref<const std::string&>().size() > static_cast<size_t>(kTapeLimit)) {
    return bad(uiText("StateFile", "the tape is longer than its limit"));
  }

  // Version 1 kept no worksheet: it starts empty.
  CashFlowSheet flows;
  const auto kept = j.find("flows");
  // Only a missing key is excused: "flows": null is present and not an object, so it makes the
  // file Bad.
  if (kept != j.end() && !readFlows(*kept, flows, why)) return bad(why);
  // Versions 1 and 2 kept no bond: it starts with the defaults.
  BondSheet bond;
  const auto keptBond = j.find("bond");
  if (keptBond != j.end() && !readBond(*keptBond, bond, why)) return bad(why);

  // All checked: only now is the calculator touched.
  resetToStartState(calc);
  for (int k = 0; k < kStackSize; ++k) calc.regs.gStackRegs[k].gRegister = stack[k];
  calc.regs.gLastXReg.gRegister = lastx;
  for (int k = 0; k < kDataRegCount; ++k) calc.regs.gDataRegs[k].gRegister = regs[k];
  for (int k = 0; k < kFinRegCount; ++k) calc.regs.gFinRegs[k].gRegister = fin[k];
  calc.finance.gBegEndFlag = begin->get<bool>() ? 1 : 0;
  // Checked above to be 1 to 9, so the narrowing loses nothing.
  setDisplayDecimals(calc, static_cast<int16_t>(decimals->get<long long>()));
  // Comes after the registers and decimals, so that the display is formatted from the restored
  // values.
  formatDisplayString(calc);
  return {LoadStatus::Loaded, {}, tape->get<std::string>(), std::move(flows), bond};
}

LoadResult loadStateFile(const std::string& path, Calculator& calc, FileIdentity* read) {
  if (read != nullptr) *read = {};
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    // Only ENOENT means Missing; a file that is there but cannot be opened is Bad, so it is not
    // mistaken for an absent one.
    if (errno == ENOENT) return {LoadStatus::Missing, {}, {}, {}, {}};
    return bad(fillArgs(uiText("StateFile", "it cannot be read (%1)"), {std::strerror(errno)}));
  }
  // Taken from the open stream rather than the path: if another program renames a new file into
  // place meanwhile, the identity still belongs to the file read here, and the next save notices
  // the difference.
  if (read != nullptr) *read = identifyOpenFile(fileno(f));
  std::string text;
  char buf[8192];
  size_t got;
  while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) {
    text.append(buf, got);
    // Tested after each chunk of at most 8192 bytes, so an endless input cannot fill memory.
    // 1048576 bytes pass, one more is refused.
    if (static_cast<long>(text.size()) > kMaxFileSize) {
      std::fclose(f);
      return bad(uiText("StateFile", "it is far too large to be a Zelk state file"));
    }
  }
  // fread returns 0 both at the end and on an error, and ferror can tell them apart only while the
  // stream is open.
  const bool readError = std::ferror(f) != 0;
  std::fclose(f);
  if (readError) return bad(uiText("StateFile", "it cannot be read"));
  return parseState(text, calc);
}

std::string setAsideBadFile(const std::string& path) { return setAsideFile(path, ".bad"); }

}  // namespace zelk
