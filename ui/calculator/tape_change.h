// SPDX-License-Identifier: MIT
// One step's change of the tape's text, kept as the edits that made it
// (where, what went, what came) and played backwards or forwards through
// the tape's edit control.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ui/platform/edit_control.h"

namespace zelk {

class TapeChange {
 public:
  // Forgets the edits; memory a large change needed is given back.
  void clear();
  bool empty() const { return edits_.empty(); }

  // At `pos`, `removed` was replaced by `inserted`. An edit that follows
  // on from the last one joins it; what both texts share at their ends is
  // left out, so that a whole-text comparison can be kept as one edit.
  void add(int pos, std::string_view removed, std::string_view inserted);

  // How many characters the change adds (negative: takes away).
  int lengthChange() const { return lengthChange_; }

  // Puts the text back as it was before the change, or as it was after;
  // the caret ends at the end of the text.
  void undo(EditControl& edit) const;
  void redo(EditControl& edit) const;

  // Heap bytes held, capacity included.
  size_t heapBytes() const;

 private:
  struct Edit {
    int pos;
    int removed;   // characters of text_ from `at`
    int inserted;  // characters of text_ after the removed ones
    size_t at;
  };
  void shortenLast();

  std::vector<Edit> edits_;
  std::string text_;  // each edit's removed text, then its inserted text
  int lengthChange_ = 0;
};

}  // namespace zelk
