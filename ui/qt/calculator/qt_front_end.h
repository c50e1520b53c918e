// SPDX-License-Identifier: MIT
// The window's side of the display and tape hooks.
#pragma once

#include "engine/front_end.h"

namespace zelk {

class CalcWidget;
class Tape;

class QtFrontEnd final : public FrontEnd {
 public:
  QtFrontEnd(CalcWidget& widget, Tape& tape) : widget_(widget), tape_(tape) {}

  void drawDisplayText(std::string_view text) override;
  void drawErrorText(std::string_view text) override;
  void appendTapeLine(std::string_view line) override;
  void rewriteLastTapeLine(std::string_view line) override;
  void removeLastTapeLine() override;

 private:
  CalcWidget& widget_;
  Tape& tape_;
};

}  // namespace zelk
