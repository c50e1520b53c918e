// SPDX-License-Identifier: MIT
// The front end without a window: the display text kept as a string and
// the tape in an in-memory edit control.
#pragma once

#include <string>
#include <vector>

#include "engine/front_end.h"
#include "ui/calculator/tape.h"
#include "ui/platform/memory_edit_control.h"

namespace zelk {

struct Calculator;

class HeadlessFrontEnd final : public FrontEnd {
 public:
  HeadlessFrontEnd();

  // Installs itself in `calc` and writes the first tape line from the
  // display string, as the window does at start.
  void attach(Calculator& calc);

  void drawDisplayText(std::string_view text) override;
  void drawErrorText(std::string_view text) override;
  void appendTapeLine(std::string_view line) override;
  void rewriteLastTapeLine(std::string_view line) override;
  void removeLastTapeLine() override;

  // What was last drawn on the display.
  const std::string& shownText() const { return shown_; }
  std::vector<std::string> tapeLines() const;
  Tape& tape() { return tape_; }
  MemoryEditControl& edit() { return edit_; }
  MemoryScrollBar& scrollBar() { return bar_; }

 private:
  void show(std::string_view text);

  MemoryEditControl edit_;
  MemoryScrollBar bar_;
  Tape tape_;
  std::string shown_;
};

}  // namespace zelk
