// SPDX-License-Identifier: MIT
// Undo and redo of key presses and of any other change the window wraps:
// the whole calculator as it was before each step and after the newest,
// and the tape's change as its edits, for the last 1,000 steps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "ui/calculator/step_name.h"
#include "ui/calculator/tape.h"
#include "ui/calculator/tape_change.h"
#include "ui/text/ui_text.h"

namespace zelk {

// Where a step may change the tape's text.
enum class TapeScope {
  // Only through the tape's own writes (the engine's tape hooks), which
  // are recorded edit by edit as they happen: every key press.
  Writes,
  // Anywhere (the Edit menu's Cut, Paste and Clear): the whole text is
  // compared before and after, which costs a copy of it.
  Anywhere,
};

class UndoHistory final : private TapeEditListener {
 public:
  static constexpr int kDefaultDepth = 1000;

  // Records the changes of `calc` and of `tape`, whose text `edit` holds,
  // keeping the newest `depth` steps (at least 1).
  UndoHistory(Calculator& calc, Tape& tape, EditControl& edit, int depth = kDefaultDepth);
  ~UndoHistory() override;
  UndoHistory(const UndoHistory&) = delete;
  UndoHistory& operator=(const UndoHistory&) = delete;

  // The usual steps, each run and recorded as one step.
  // EXECUTEPART: every key press, whatever it does (an index outside the
  // keypad presses nothing and records nothing).
  void pressKey(int16_t key);
  // A number from outside the keypad; false when refused (a register
  // prompt is open), and then nothing is recorded.
  bool enterNumber(double value, std::string name = uiText("Steps", "Number"));
  // Backspace while typing; false when no number is being typed.
  bool backspace(std::string name = uiText("Steps", "Backspace"));
  // Tab, Escape, a click away from the tape: recorded only when it ends a
  // number being typed, and then true.
  bool endNumberEntry(std::string name = uiText("Steps", "End of number"));

  // Any other change: begin() before it, end() after it (or record()).
  // Steps do not nest: begin() while a step is open ends that one first.
  void begin(std::string name, TapeScope scope = TapeScope::Writes);
  void end();
  template <typename Change>
  void record(std::string name, Change&& change, TapeScope scope = TapeScope::Writes) {
    begin(std::move(name), scope);
    change();
    end();
  }

  // Undo puts back the calculator, the display and the tape as they were
  // before the newest step done; redo gives what that step gave. False
  // when there is nothing to undo or redo (or a step is open).
  bool undo();
  bool redo();
  // False also when the tape's text was changed outside any step, which
  // the next step or undo answers by forgetting the steps.
  bool canUndo() const { return cursor_ > 0 && usable(); }
  bool canRedo() const { return cursor_ < count_ && usable(); }
  // What the step is called ("CLX", "7", "STO 3", "CLR", "Backspace"),
  // UTF-8; empty when there is none.
  std::string undoName() const;
  std::string redoName() const;
  int undoCount() const { return usable() ? cursor_ : 0; }
  int redoCount() const { return usable() ? count_ - cursor_ : 0; }
  int depth() const { return depth_; }

  // Forgets every step. Done by itself when the tape's text was changed
  // outside any step (typed into, or restored): the recorded edits no
  // longer fit it.
  void clear();

  // Bytes held by the history, its steps and their tape changes.
  size_t memoryBytes() const;

 private:
  struct Step {
    int16_t key = -1;  // the key pressed, or -1 for a named step
    KeyRole role = KeyRole::Plain;
    // STO or RCL of registers .0 to .9: the point came in this step.
    bool pointRegister = false;
    std::string name;
    int16_t thumbBefore = 0;
    int16_t thumbAfter = 0;
    Calculator before;
    TapeChange tape;
    std::string droppedBefore;  // the tape's dropped lines before the step
  };

  bool usable() const { return !open_ && edit_.changeCount() == tapeStamp_; }
  void tapeEdited(int pos, std::string_view removed, std::string_view inserted) override;
  Step& openStep(TapeScope scope);
  // Opens the newest step done again, to add to it; false when there is
  // none or it cannot be added to (undone, or changed since).
  bool reopenNewestStep();
  Step& at(int i) { return ring_[static_cast<size_t>((head_ + i) % depth_)]; }
  const Step& at(int i) const { return ring_[static_cast<size_t>((head_ + i) % depth_)]; }
  std::string nameOf(const Step& s) const;
  void takeOutsideChanges();
  void dropRedo();
  void putBack(const Calculator& state, int16_t thumb, std::string_view dropped);

  Calculator& calc_;
  Tape& tape_;
  EditControl& edit_;
  int depth_;
  std::vector<Step> ring_;
  int head_ = 0;    // where the oldest step is in ring_
  int count_ = 0;   // steps kept
  int cursor_ = 0;  // steps done; those after it can be redone
  Calculator newestAfter_;
  std::string newestDroppedAfter_;
  unsigned long tapeStamp_ = 0;  // the edit control's change count as the history left it
  bool open_ = false;
  TapeScope scope_ = TapeScope::Writes;
  int openSlot_ = 0;
  int lengthAtBegin_ = 0;
  std::string wholeText_;  // the text before a step that may change it anywhere
};

}  // namespace zelk
