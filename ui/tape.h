// The tape: appending and rewriting lines in its edit control, the scroll
// counters that drive its scroll bar, scroll requests and Edit commands.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/edit_control.h"

namespace zelk {

inline constexpr int kTapeLimit = 32000;
inline constexpr int kTapePageLines = 18;

class Tape {
 public:
  Tape(EditControl& edit, ScrollBar& bar);

  // Sets the text to the first display string (one line) and the counters
  // to their start values.
  void start(std::string_view firstLine);

  // Puts back a kept tape: its text, the caret at the end and the thumb
  // where appending those lines would have left it.
  void restore(std::string_view text);

  // INSERTTAPESTR's platform side: a new line holding `line`.
  void appendLine(std::string_view line);
  // UPDATETAPESTR's platform side: the last line becomes `line`.
  void rewriteLastLine(std::string_view line);

  void scroll(ScrollRequest request, int thumbPos);
  // EN_CHANGE: the range follows the control's line count.
  void textChanged();
  void command(EditCommand cmd);

  int16_t currThumbPos() const { return currThumbPos_; }
  int16_t maxThumbPos() const { return maxThumbPos_; }

 private:
  // Drops the oldest whole lines until `extra` more characters fit.
  void makeRoom(int extra);

  EditControl& edit_;
  ScrollBar& bar_;
  int16_t currThumbPos_ = 0;
  int16_t maxThumbPos_ = 1;
};

}  // namespace zelk
