// SPDX-License-Identifier: MIT
// The tape: appending and rewriting lines in its edit control, the scroll
// counters that drive its scroll bar, scroll requests and Edit commands.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/platform/edit_control.h"

namespace zelk {

inline constexpr int kTapeLimit = 32000;
inline constexpr int kTapePageLines = 18;

// Told of every change the tape makes to its text itself, for an undo
// history: at `pos`, `removed` was replaced by `inserted`.
class TapeEditListener {
 public:
  virtual ~TapeEditListener() = default;
  virtual void tapeEdited(int pos, std::string_view removed, std::string_view inserted) = 0;
};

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
  // The last line goes with the line break before it (the only line is
  // emptied instead), and the lines a full tape dropped for it come back.
  void removeLastLine();

  // The lines a full tape dropped for its last line, which come back as
  // that line gets shorter: part of the tape's state for an undo history.
  std::string_view droppedLines() const { return dropped_; }
  void setDroppedLines(std::string_view lines) { dropped_.assign(lines); }

  // At most one listener; nullptr removes it.
  void setEditListener(TapeEditListener* listener) { listener_ = listener; }

  void scroll(ScrollRequest request, int thumbPos);
  // EN_CHANGE: the range follows the control's line count.
  void textChanged();
  void command(EditCommand cmd);

  int16_t currThumbPos() const { return currThumbPos_; }
  int16_t maxThumbPos() const { return maxThumbPos_; }

 private:
  // Drops the oldest whole lines until `extra` more characters fit.
  void makeRoom(int extra);
  bool dropOldestLine();
  // Puts back the newest lines makeRoom dropped for the last line, as many
  // as fit now that it is shorter.
  void putBackDropped();
  // Replaces the text from `start` to `end` (either order) and tells the
  // listener; the caret ends after the new text.
  void replaceRange(int start, int end, std::string_view text);
  // The same once the selection is made, with a listener to tell.
  void replaceAndTell(int start, int end, std::string_view text);
  void caretToEnd();

  EditControl& edit_;
  ScrollBar& bar_;
  int16_t currThumbPos_ = 0;
  int16_t maxThumbPos_ = 1;
  TapeEditListener* listener_ = nullptr;
  // Whole lines (each with its line break) dropped from the top since the
  // last line was appended, oldest first.
  std::string dropped_;
  std::string removed_;  // the listener's copy of replaced text
  std::string newLine_;  // a line break and the line, written as one edit
};

}  // namespace zelk
