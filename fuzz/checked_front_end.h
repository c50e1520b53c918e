// SPDX-License-Identifier: MIT
// A front end for the fuzzer: passes every hook on to the headless front
// end and checks what the engine hands it, counting the errors shown and
// the tape writes of the key being pressed.
#pragma once

#include <string_view>

#include "engine/front_end.h"

namespace zelk {

class HeadlessFrontEnd;

namespace fuzz {

class CheckedFrontEnd final : public FrontEnd {
 public:
  explicit CheckedFrontEnd(HeadlessFrontEnd& inner) : inner_(inner) {}

  void drawDisplayText(std::string_view text) override;
  void drawErrorText(std::string_view text) override;
  void appendTapeLine(std::string_view line) override;
  void rewriteLastTapeLine(std::string_view line) override;
  void removeLastTapeLine() override;

  // Called before each key: the counts below are that key's own.
  void startKey();
  int errorsShown() const { return errorsShown_; }
  int tapeWrites() const { return tapeWrites_; }

 private:
  HeadlessFrontEnd& inner_;
  int errorsShown_ = 0;
  int tapeWrites_ = 0;
};

}  // namespace fuzz
}  // namespace zelk
