// SPDX-License-Identifier: MIT
// The platform side of the display and tape hooks. The engine decides what
// text to show and which tape line to write; a front end only shows it.
#pragma once

#include <string_view>

namespace zelk {

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // Draw the display's characters at its text origin, each cell opaque.
  virtual void drawDisplayText(std::string_view text) = 0;
  // Blank the display window and draw an error text (or the display
  // characters) there.
  virtual void drawErrorText(std::string_view text) = 0;
  // Append a new tape line holding `line` (empty: an empty line).
  virtual void appendTapeLine(std::string_view line) = 0;
  // Replace the text of the last tape line with `line`.
  virtual void rewriteLastTapeLine(std::string_view line) = 0;
  // Take the last tape line away with the line break before it: every
  // character of a number was taken back. A front end without a tape
  // keeps this default, which has nothing to take away.
  virtual void removeLastTapeLine() {}
};

// Stands where no front end is installed.
class NullFrontEnd final : public FrontEnd {
 public:
  void drawDisplayText(std::string_view) override {}
  void drawErrorText(std::string_view) override {}
  void appendTapeLine(std::string_view) override {}
  void rewriteLastTapeLine(std::string_view) override {}
  void removeLastTapeLine() override {}
  static NullFrontEnd& instance();
};

}  // namespace zelk
