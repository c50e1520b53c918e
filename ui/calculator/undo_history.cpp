// SPDX-License-Identifier: MIT
// The undo history: a ring of steps, each with the calculator before it,
// and the calculator after the newest.
#include "ui/calculator/undo_history.h"

#include <algorithm>

#include "engine/display.h"
#include "engine/keypad_table.h"
#include "engine/number_entry.h"
#include "keys/dispatcher.h"

namespace zelk {

// Takes the edit control's present change count as its stamp, so text already on the tape does not
// count as an outside change. A depth below 1 becomes 1, since slot numbers are taken modulo
// depth_.
UndoHistory::UndoHistory(Calculator& calc, Tape& tape, EditControl& edit, int depth)
    : calc_(calc), tape_(tape), edit_(edit), depth_(std::max(depth, 1)) {
  tapeStamp_ = edit_.changeCount();
  tape_.setEditListener(this);
}

UndoHistory::~UndoHistory() { tape_.setEditListener(nullptr); }

// Writes made while no step is open, such as those of undo() and redo(), are ignored. An Anywhere
// step is skipped too: end() compares its whole text, and recording its edits here as well would
// count them twice.
void UndoHistory::tapeEdited(int pos, std::string_view removed, std::string_view inserted) {
  if (open_ && scope_ == TapeScope::Writes)
    ring_[static_cast<size_t>(openSlot_)].tape.add(pos, removed, inserted);
}

// Run before a step opens and before undo or redo, to compare the calculator with the state
// expected at the cursor. With three steps and one done, that is the state before the second; if
// it differs, the two undone steps go and undoing the first also takes back the outside change.
void UndoHistory::takeOutsideChanges() {
  if (edit_.changeCount() != tapeStamp_) {
    clear();
    return;
  }
  if (count_ == 0) return;
  const Calculator& expected = cursor_ == count_ ? newestAfter_ : at(cursor_).before;
  if (sameCalculatorState(calc_, expected)) return;
  // Changed without a step: the change joins the newest step done, and
  // what was undone can no longer be redone on top of it.
  count_ = cursor_;
  if (cursor_ > 0) newestAfter_ = calc_;
}

// The state after a step is stored only as the state before the next, so it has to be saved before
// that next step is given up.
void UndoHistory::dropRedo() {
  if (cursor_ == count_) return;
  if (cursor_ > 0) {
    newestAfter_ = at(cursor_).before;
    newestDroppedAfter_ = at(cursor_).droppedBefore;
  }
  count_ = cursor_;
}

// The order matters: outside changes are judged against the old cursor, and redo steps go before
// the ring is found full, so the oldest step is lost only when all depth_ slots hold steps already
// done. The new step is not counted until end().
UndoHistory::Step& UndoHistory::openStep(TapeScope scope) {
  if (open_) end();
  takeOutsideChanges();
  dropRedo();
  if (count_ == depth_) {
    // The oldest step goes.
    head_ = (head_ + 1) % depth_;
    --count_;
    --cursor_;
  }
  openSlot_ = (head_ + count_) % depth_;
  if (openSlot_ == static_cast<int>(ring_.size())) {
    // Capacity is requested as 16, 32 and so on up to depth_: at the default 1,000, the request
    // after 512 is 1,000, not 1,024. Growth may move the steps, so the reference is taken
    // afterwards.
    if (ring_.size() == ring_.capacity())
      ring_.reserve(
          std::min<size_t>(static_cast<size_t>(depth_), std::max<size_t>(16, ring_.size() * 2)));
    ring_.emplace_back();
  }
  Step& s = ring_[static_cast<size_t>(openSlot_)];
  s.before = calc_;
  s.droppedBefore.assign(tape_.droppedLines());
  // The slot may hold a dropped or forgotten step, whose edits must not mix with the new ones.
  s.tape.clear();
  s.thumbBefore = tape_.currThumbPos();
  scope_ = scope;
  lengthAtBegin_ = edit_.textLength();
  if (scope == TapeScope::Anywhere) wholeText_ = edit_.text();
  open_ = true;
  return s;
}

void UndoHistory::begin(std::string name, TapeScope scope) {
  Step& s = openStep(scope);
  s.key = -1;
  s.name = std::move(name);
}

// For a Writes step the recorded edits must account for the new length: 200 characters at the
// start and edits adding 14 must give 214. Comparing lengths needs no copy of the text.
void UndoHistory::end() {
  if (!open_) return;
  open_ = false;
  Step& s = ring_[static_cast<size_t>(openSlot_)];
  if (scope_ == TapeScope::Anywhere) {
    s.tape.add(0, wholeText_, edit_.text());
    std::string().swap(wholeText_);
  } else if (edit_.textLength() != lengthAtBegin_ + s.tape.lengthChange()) {
    // The text changed past the tape's own writes: this step's tape
    // cannot be put back, nor can the steps before it.
    clear();
    return;
  }
  s.thumbAfter = tape_.currThumbPos();
  newestAfter_ = calc_;
  newestDroppedAfter_.assign(tape_.droppedLines());
  cursor_ = ++count_;
  tapeStamp_ = edit_.changeCount();
}

// Takes the newest step out of the count but keeps its slot, so its earlier state and edits stay
// and new edits are added behind them. end() then counts it again.
bool UndoHistory::reopenNewestStep() {
  if (open_) end();
  takeOutsideChanges();
  if (!usable() || count_ == 0 || cursor_ != count_) return false;
  --count_;
  cursor_ = count_;
  openSlot_ = (head_ + count_) % depth_;
  const Step& s = ring_[static_cast<size_t>(openSlot_)];
  scope_ = TapeScope::Writes;
  // The text's length before the step began, as end() checks it.
  lengthAtBegin_ = edit_.textLength() - s.tape.lengthChange();
  open_ = true;
  return true;
}

void UndoHistory::pressKey(int16_t key) {
  if (key < 0 || key >= kKeyCount) return;
  const KeyRole role = keyRoleFor(calc_, key);
  // A key that completes a pending TOP, BOT, STO or RCL joins the step
  // that left it pending: "STO 3" and AMORT are undone whole.
  const bool completes = role != KeyRole::Plain && reopenNewestStep();
  Step& s = completes ? ring_[static_cast<size_t>(openSlot_)] : openStep(TapeScope::Writes);
  const bool storage = role == KeyRole::Store || role == KeyRole::Recall;
  // s.key is still the previous key here, so this must come before the new key is stored.
  s.pointRegister = completes && storage && s.key == keyForChar('.');
  s.key = key;
  s.role = role;
  s.name.clear();
  EXECUTEPART(calc_, key);
  end();
}

bool UndoHistory::enterNumber(double value, std::string name) {
  if (calc_.dispatch.gPromptFlag != 0) return false;
  record(std::move(name), [&] { ::zelk::enterNumber(calc_, value); });
  return true;
}

bool UndoHistory::backspace(std::string name) {
  if (calc_.entry.gInputActive == 0 || calc_.dispatch.gPromptFlag != 0) return false;
  record(std::move(name), [&] { backspaceEntry(calc_); });
  return true;
}

bool UndoHistory::endNumberEntry(std::string name) {
  if (calc_.entry.gInputActive == 0) return false;
  record(std::move(name), [&] { ::zelk::endNumberEntry(calc_); });
  return true;
}

// The front end pointer is the live one, not the one saved with the state, and is set before the
// display is shown. The stamp comes last, or the history's own edits would look like an outside
// change and clear it.
void UndoHistory::putBack(const Calculator& state, int16_t thumb, std::string_view dropped) {
  FrontEnd* fe = calc_.frontEnd;
  calc_ = state;
  calc_.frontEnd = fe;
  tape_.setDroppedLines(dropped);
  if (tape_.currThumbPos() != thumb) tape_.scroll(ScrollRequest::ThumbPosition, thumb);
  showDisplayString(calc_);
  tapeStamp_ = edit_.changeCount();
}

bool UndoHistory::undo() {
  if (open_) return false;
  takeOutsideChanges();
  if (cursor_ == 0) return false;
  --cursor_;
  Step& s = at(cursor_);
  s.tape.undo(edit_);
  putBack(s.before, s.thumbBefore, s.droppedBefore);
  return true;
}

// With three steps and one done, redo plays the second step's edits and puts back the state before
// the third; redoing the third uses newestAfter_.
bool UndoHistory::redo() {
  if (open_) return false;
  takeOutsideChanges();
  if (cursor_ == count_) return false;
  Step& s = at(cursor_);
  ++cursor_;
  s.tape.redo(edit_);
  if (cursor_ < count_) {
    putBack(at(cursor_).before, s.thumbAfter, at(cursor_).droppedBefore);
  } else {
    putBack(newestAfter_, s.thumbAfter, newestDroppedAfter_);
  }
  return true;
}

std::string UndoHistory::nameOf(const Step& s) const {
  if (s.key < 0) return s.name;
  std::string name = keyStepName(s.key, s.role);
  // "STO 7" of register .7 reads "STO .7".
  const size_t space = name.rfind(' ');
  if (s.pointRegister && space != std::string::npos) name.insert(space + 1, ".");
  return name;
}

std::string UndoHistory::undoName() const {
  return canUndo() ? nameOf(at(cursor_ - 1)) : std::string();
}

std::string UndoHistory::redoName() const {
  return canRedo() ? nameOf(at(cursor_)) : std::string();
}

// The slots and their memory stay in ring_ for reuse, starting again from slot 0.
void UndoHistory::clear() {
  head_ = 0;
  count_ = 0;
  cursor_ = 0;
  tapeStamp_ = edit_.changeCount();
}

size_t UndoHistory::memoryBytes() const {
  size_t bytes = sizeof *this + ring_.capacity() * sizeof(Step) + wholeText_.capacity();
  for (const Step& s : ring_) {
    bytes += s.tape.heapBytes();
    for (const std::string* text : {&s.name, &s.droppedBefore}) {
      // A short string lies inside the Step itself and is already counted with it; a longer one
      // adds its heap block and the terminating zero.
      if (text->capacity() > std::string().capacity()) bytes += text->capacity() + 1;
    }
  }
  return bytes;
}

}  // namespace zelk
