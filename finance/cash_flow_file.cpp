// SPDX-License-Identifier: MIT
// Reading cash-flow rows from text, line by line, with std::from_chars so
// that the notation never depends on the locale.
#include "finance/cash_flow_file.h"

#include <charconv>
#include <cmath>

namespace zelk {

namespace {

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// from_chars takes no plus sign; the C library's reading does.
std::string_view withoutPlus(std::string_view text) {
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

// The field quoted for a message, when it is short and plain enough to show.
std::string shown(std::string_view field) {
  if (field.empty()) return " (empty)";
  if (field.size() > 30) return "";
  for (char c : field) {
    if (c < ' ' || c > '~') return "";
  }
  return " \"" + std::string(field) + "\"";
}

}  // namespace

bool CashFlowFileReader::refuse(const std::string& what) {
  error_ = "line " + std::to_string(lineNumber_) + ": " + what;
  return false;
}

bool CashFlowFileReader::feed(const char* data, std::size_t size) {
  if (!error_.empty()) return false;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      ++lineNumber_;
      if (!takeLine(line_)) return false;
      line_.clear();
    } else if (line_.size() < kLongestLine) {
      line_.push_back(data[i]);
    } else if (trimmed(line_).substr(0, 1) != "#") {
      ++lineNumber_;
      return refuse("longer than " + std::to_string(kLongestLine) + " characters");
    }  // else: the rest of a long comment, dropped
  }
  return true;
}

bool CashFlowFileReader::finish() {
  if (!error_.empty()) return false;
  if (!line_.empty()) {
    ++lineNumber_;
    if (!takeLine(line_)) return false;
    line_.clear();
  }
  if (rows_.empty()) {
    error_ = "there are no cash flows";
    return false;
  }
  return true;
}

bool CashFlowFileReader::takeLine(std::string_view line) {
  line = trimmed(line);
  if (line.empty() || line[0] == '#') return true;
  const std::size_t comma = line.find(',');
  const std::string_view amountText = trimmed(line.substr(0, comma));
  const std::string_view countText =
      comma == std::string_view::npos ? std::string_view("1") : trimmed(line.substr(comma + 1));

  CashFlowRow row{0, 0};
  const std::string_view a = withoutPlus(amountText);
  const auto readAmount = std::from_chars(a.data(), a.data() + a.size(), row.amount);
  if (readAmount.ec == std::errc::result_out_of_range) {
    return refuse("the amount" + shown(amountText) + " is out of range");
  }
  if (readAmount.ec != std::errc() || readAmount.ptr != a.data() + a.size()) {
    return refuse("the amount" + shown(amountText) + " is not a number");
  }
  if (!std::isfinite(row.amount)) return refuse("the amount must be a finite number");

  const std::string_view c = withoutPlus(countText);
  const auto readCount = std::from_chars(c.data(), c.data() + c.size(), row.count);
  if (readCount.ec != std::errc() || readCount.ptr != c.data() + c.size() || row.count < 1 ||
      row.count > kMaxCashFlowCount) {
    return refuse("the count" + shown(countText) + " is not a whole number from 1 to " +
                  std::to_string(kMaxCashFlowCount));
  }
  if (rows_.empty() && row.count != 1) {
    return refuse("the first row is CF0 and its count must be 1");
  }
  if (rows_.size() == kMaxCashFlowRows) {
    return refuse("more than " + std::to_string(kMaxCashFlowRows) + " rows");
  }
  rows_.push_back(row);
  return true;
}

CashFlowText parseCashFlowText(std::string_view text) {
  CashFlowFileReader reader;
  if (reader.feed(text.data(), text.size()) && reader.finish()) return {reader.rows(), ""};
  return {{}, reader.error()};
}

}  // namespace zelk
