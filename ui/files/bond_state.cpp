// SPDX-License-Identifier: MIT
// Writing and reading the bond worksheet's JSON object.
#include "ui/files/bond_state.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "ui/text/json_text.h"
#include "ui/text/ui_text.h"

namespace zelk {

namespace {

using nlohmann::json;

// Builds the bond object by joining strings and reads it back through a parsed JSON tree. An empty
// optional goes out as null, and on the way in null and a missing key both come back as empty. The
// read helpers return false on a value of the wrong kind, and readBond collects everything in a
// local sheet before it touches the caller's.
std::string optionalNumber(const std::optional<double>& v) {
  return v ? jsonNumber(*v) : std::string("null");
}

std::string optionalDate(const std::optional<Date>& d) {
  return d ? jsonString(formatIsoDate(*d)) : std::string("null");
}

// A field that may be null; false when it is there and not a number.
bool readOptionalNumber(const json& j, const char* key, std::optional<double>& out) {
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) {
    out.reset();
    return true;
  }
  if (it->is_number()) {
    out = it->get<double>();
    return true;
  }
  if (!it->is_string()) return false;
  // A number may also arrive as text. An empty result here is a refusal, unlike the empty value
  // that null leaves above.
  out = parseNumberText(it->get<std::string>());
  return out.has_value();
}

bool readOptionalDate(const json& j, const char* key, std::optional<Date>& out) {
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) {
    out.reset();
    return true;
  }
  if (!it->is_string()) return false;
  std::string why;
  // The parser's own reason is dropped: readBond gives one message for the whole worksheet.
  out = parseIsoDate(it->get<std::string>(), why);
  return out.has_value();
}

bool readWhole(const json& j, const char* key, int low, int high, int& out) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return false;
  // Compared as long long before the cast: 4294967298 is refused for the range 1 to 4, where
  // narrowing first would give 2.
  const long long v = it->get<long long>();
  if (v < low || v > high) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

std::string bondJson(const BondSheet& bond) {
  std::string s = "{\"settlement\": " + optionalDate(bond.settlement);
  s += ", \"maturity\": " + optionalDate(bond.maturity);
  s += ", \"coupon\": " + optionalNumber(bond.couponPercent);
  s += ", \"redemption\": " + optionalNumber(bond.redemption);
  s += ", \"frequency\": " + std::to_string(bond.frequency);
  s += ", \"basis\": " + std::to_string(bond.basis);
  // This word says what "value" means: a given of 98.5 with priceGiven set is written as "price"
  // and 98.5, and readBond turns the word back into the flag.
  s += std::string(", \"given\": ") + (bond.priceGiven ? "\"price\"" : "\"yield\"");
  s += ", \"value\": " + optionalNumber(bond.given);
  return s + "}";
}

bool readBond(const json& j, BondSheet& out, std::string& why) {
  // Set before the first check, so each early return leaves it in place; success clears it.
  why = uiText("StateFile", "\"bond\" is not a bond worksheet");
  if (!j.is_object()) return false;
  BondSheet read;
  const auto given = j.find("given");
  if (given == j.end() || !given->is_string()) return false;
  const std::string& which = given->get_ref<const std::string&>();
  if (which != "yield" && which != "price") return false;
  read.priceGiven = which == "price";
  // The frequencies and bases the worksheet offers; the figures refuse
  // others anyway, but a file holding one was not written by us.
  int frequency = 0;
  // The range alone would admit 3, so it is ruled out separately: 1, 2 and 4 pass.
  if (!readWhole(j, "frequency", 1, 4, frequency) || frequency == 3) return false;
  read.frequency = frequency;
  if (!readWhole(j, "basis", 0, 4, read.basis)) return false;
  if (!readOptionalDate(j, "settlement", read.settlement) ||
      !readOptionalDate(j, "maturity", read.maturity) ||
      !readOptionalNumber(j, "coupon", read.couponPercent) ||
      !readOptionalNumber(j, "redemption", read.redemption) ||
      !readOptionalNumber(j, "value", read.given)) {
    return false;
  }
  // Reached once each field has passed, so a refused object leaves `out` as it was.
  out = read;
  why.clear();
  return true;
}

}  // namespace zelk
