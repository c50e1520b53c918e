// SPDX-License-Identifier: MIT
// Recording a tape change edit by edit, and playing it back.
#include "ui/calculator/tape_change.h"

#include <algorithm>

namespace zelk {

namespace {

// Room a step keeps for the next change: a key's few lines.
constexpr size_t kKeptTextCapacity = 256;
constexpr size_t kKeptEditCapacity = 8;

}  // namespace

void TapeChange::clear() {
  edits_.clear();
  text_.clear();
  lengthChange_ = 0;
  // clear() keeps the buffer, so one large change would hold its memory on; swapping with an empty
  // string releases it.
  if (text_.capacity() > kKeptTextCapacity) std::string().swap(text_);
  if (edits_.capacity() > kKeptEditCapacity) std::vector<Edit>().swap(edits_);
}

void TapeChange::add(int pos, std::string_view removed, std::string_view inserted) {
  if (removed.empty() && inserted.empty()) return;
  const int r = static_cast<int>(removed.size());
  const int i = static_cast<int>(inserted.size());
  lengthChange_ += i - r;
  if (!edits_.empty() && pos == edits_.back().pos + edits_.back().inserted) {
    // Right after the last edit's new text: the two are one edit.
    Edit& e = edits_.back();
    // text_ holds the removed and then the inserted text of each edit. If "ab" became "x" at 10
    // and "c" becomes "yz" at 11, "abx" turns into "abcxyz": one edit at 10 with 3 removed and 3
    // inserted.
    text_.insert(e.at + static_cast<size_t>(e.removed), removed);
    text_.append(inserted);
    e.removed += r;
    e.inserted += i;
  } else {
    edits_.push_back({pos, r, i, text_.size()});
    text_.append(removed);
    text_.append(inserted);
  }
  shortenLast();
}

// Trims what both texts share at either end. Replacing "12.5" by "12.75" shares "12." and "5",
// which leaves "7" inserted 3 places further on. Needs at least one edit.
void TapeChange::shortenLast() {
  Edit& e = edits_.back();
  const char* rem = text_.data() + e.at;
  const char* ins = rem + e.removed;
  const int shorter = std::min(e.removed, e.inserted);
  int p = 0;
  while (p < shorter && rem[p] == ins[p]) ++p;
  // The end may only match what the start has not used, or shared characters would be cut twice.
  int q = 0;
  while (q < shorter - p && rem[e.removed - 1 - q] == ins[e.inserted - 1 - q]) ++q;

  if (p == e.removed && p == e.inserted) {
    text_.resize(e.at);
    edits_.pop_back();
    return;
  }
  // Cut from the back, so that the earlier places stay where they are.
  const size_t at = e.at;
  const size_t r = static_cast<size_t>(e.removed);
  const size_t i = static_cast<size_t>(e.inserted);
  text_.erase(at + r + i - static_cast<size_t>(q), static_cast<size_t>(q));
  text_.erase(at + r, static_cast<size_t>(p));
  text_.erase(at + r - static_cast<size_t>(q), static_cast<size_t>(q));
  text_.erase(at, static_cast<size_t>(p));
  e.pos += p;
  // Both sides lose the same count, so lengthChange_ stays right.
  e.removed -= p + q;
  e.inserted -= p + q;
}

void TapeChange::undo(EditControl& edit) const {
  // Each position counts in the text as the earlier edits left it, so the newest edit must be
  // undone first.
  for (auto e = edits_.rbegin(); e != edits_.rend(); ++e) {
    edit.setSel(e->pos, e->pos + e->inserted);
    edit.replaceSel(std::string_view(text_).substr(e->at, static_cast<size_t>(e->removed)));
  }
  const int end = edit.textLength();
  // Tape measures its last line at the caret, so the caret has to end up there.
  edit.setSel(end, end);
}

void TapeChange::redo(EditControl& edit) const {
  // Runs oldest first, on a control holding the text from before the change.
  for (const Edit& e : edits_) {
    edit.setSel(e.pos, e.pos + e.removed);
    edit.replaceSel(std::string_view(text_).substr(e.at + static_cast<size_t>(e.removed),
                                                   static_cast<size_t>(e.inserted)));
  }
  const int end = edit.textLength();
  edit.setSel(end, end);
}

size_t TapeChange::heapBytes() const {
  size_t bytes = edits_.capacity() * sizeof(Edit);
  // A short string lives inside the object, so only a capacity above that of an empty string
  // counts as heap, plus its terminator.
  if (text_.capacity() > std::string().capacity()) bytes += text_.capacity() + 1;
  return bytes;
}

}  // namespace zelk
