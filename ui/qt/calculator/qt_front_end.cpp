// SPDX-License-Identifier: MIT
// Display text into the picture, tape lines into the tape.
#include "ui/qt/calculator/qt_front_end.h"

#include "ui/calculator/painter.h"
#include "ui/calculator/tape.h"
#include "ui/qt/calculator/calc_widget.h"

namespace zelk {

void QtFrontEnd::drawDisplayText(std::string_view text) {
  widget_.draw([text](Canvas& c) { zelk::drawDisplayText(c, text); });
}

void QtFrontEnd::drawErrorText(std::string_view text) {
  widget_.draw([text](Canvas& c) { drawErrorDisplay(c, text); });
}

void QtFrontEnd::appendTapeLine(std::string_view line) { tape_.appendLine(line); }

void QtFrontEnd::rewriteLastTapeLine(std::string_view line) { tape_.rewriteLastLine(line); }

void QtFrontEnd::removeLastTapeLine() { tape_.removeLastLine(); }

}  // namespace zelk
