// SPDX-License-Identifier: MIT
// The checking front end.
#include "fuzz/checked_front_end.h"

#include <string>

#include "engine/calculator.h"
#include "fuzz/failure.h"
#include "ui/calculator/headless_front_end.h"

namespace zelk::fuzz {

namespace {

// The longest line the engine can write: a 20-character formatted value,
// or 14 dashes followed by what the display string holds beyond them.
constexpr size_t kLongestTapeLine = kLEDStrSize - 1;

}  // namespace

void CheckedFrontEnd::startKey() {
  errorsShown_ = 0;
  tapeWrites_ = 0;
}

void CheckedFrontEnd::drawDisplayText(std::string_view text) {
  if (text.size() != static_cast<size_t>(kDisplayWidth))
    fail("display drawn with %zu characters: \"%s\"", text.size(), std::string(text).c_str());
  inner_.drawDisplayText(text);
}

void CheckedFrontEnd::drawErrorText(std::string_view text) {
  if (text != " ERROR ") fail("error display drew \"%s\"", std::string(text).c_str());
  ++errorsShown_;
  inner_.drawErrorText(text);
}

void CheckedFrontEnd::appendTapeLine(std::string_view line) {
  if (line.size() > kLongestTapeLine) fail("tape line of %zu characters", line.size());
  ++tapeWrites_;
  inner_.appendTapeLine(line);
}

void CheckedFrontEnd::rewriteLastTapeLine(std::string_view line) {
  if (line.size() > kLongestTapeLine) fail("tape line of %zu characters", line.size());
  ++tapeWrites_;
  inner_.rewriteLastTapeLine(line);
}

void CheckedFrontEnd::removeLastTapeLine() {
  ++tapeWrites_;
  inner_.removeLastTapeLine();
}

}  // namespace zelk::fuzz
