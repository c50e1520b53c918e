// SPDX-License-Identifier: MIT
// The headless front end.
#include "ui/calculator/headless_front_end.h"

#include <cstring>

#include "engine/calculator.h"

namespace zelk {

// Keeps the display text and the tape in memory, so both can be read back without a window.
// Display calls overwrite shown_, while tape calls go through tape_ into edit_, whose text
// tapeLines splits up again. attach connects a calculator and gives the tape its first line. The
// Tape constructor registers a listener with edit_, so edit_ has to be declared before tape_.
HeadlessFrontEnd::HeadlessFrontEnd() : edit_(kTapeLimit), tape_(edit_, bar_) {
  shown_.reserve(kLEDStrSize);
}

void HeadlessFrontEnd::attach(Calculator& calc) {
  installFrontEnd(calc, this);
  const char* s = calc.display.gLEDStr;
  tape_.start(std::string_view(s, strnlen(s, kDisplayWidth)));
  show(std::string_view(s, strnlen(s, kDisplayWidth)));
}

void HeadlessFrontEnd::show(std::string_view text) {
  // Nearly always the display's 14 places again: written over in place,
  // without the general replace of assign() on every key.
  if (text.size() != shown_.size()) shown_.resize(text.size());
  // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
  if (!text.empty()) std::memcpy(shown_.data(), text.data(), text.size());
}

void HeadlessFrontEnd::drawDisplayText(std::string_view text) { show(text); }

void HeadlessFrontEnd::drawErrorText(std::string_view text) { show(text); }

void HeadlessFrontEnd::appendTapeLine(std::string_view line) { tape_.appendLine(line); }

void HeadlessFrontEnd::rewriteLastTapeLine(std::string_view line) { tape_.rewriteLastLine(line); }

void HeadlessFrontEnd::removeLastTapeLine() { tape_.removeLastLine(); }

// Splits at line feeds and strips a carriage return before them; an empty tape still gives one
// empty line.
std::vector<std::string> HeadlessFrontEnd::tapeLines() const {
  std::vector<std::string> lines;
  const std::string text = edit_.text();
  size_t start = 0;
  for (;;) {
    const size_t nl = text.find('\n', start);
    std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace zelk
