// SPDX-License-Identifier: MIT
// The headless edit control.
#include "ui/platform/memory_edit_control.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace zelk {

// Holds the text as the tail of one buffer, from begin_ on, and counts positions in it from there.
// Callers choose a range with setSel and then edit; cut, paste and clear all end in replaceSel,
// the one place that changes the text, so limit, line count, caret and change notice stay in step.
MemoryEditControl::MemoryEditControl(int limit) : limit_(limit) {
  // Room for the whole text and as much dead space before it: no
  // allocation once the calculator runs.
  buf_.reserve(static_cast<size_t>(limit) * 2 + 64);
}

int MemoryEditControl::textLength() const { return static_cast<int>(buf_.size() - begin_); }

std::string MemoryEditControl::text() const { return buf_.substr(begin_); }

void MemoryEditControl::appendText(int start, int end, std::string& out) const {
  const int n = textLength();
  start = std::clamp(start, 0, n);
  end = std::clamp(end, start, n);
  out.append(data() + start, static_cast<size_t>(end - start));
}

void MemoryEditControl::setSel(int start, int end) {
  const int n = textLength();
  start = std::clamp(start, 0, n);
  end = std::clamp(end, 0, n);
  selStart_ = std::min(start, end);
  selEnd_ = std::max(start, end);
}

void MemoryEditControl::compact() {
  // Erasing moves all the remaining text, so it waits until more than limit_ dead characters have
  // gathered: with a limit of 1000, begin_ may reach 1000 and 1001 triggers it.
  if (begin_ > static_cast<size_t>(limit_)) {
    buf_.erase(0, begin_);
    begin_ = 0;
  }
}

namespace {

int breaksIn(const char* text, size_t size) {
  // Also keeps a null pointer from reaching memchr.
  if (size == 0) return 0;  // an empty view may have no data at all
  int breaks = 0;
  const char* end = text + size;
  while (const void* found = std::memchr(text, '\n', static_cast<size_t>(end - text))) {
    ++breaks;
    text = static_cast<const char*>(found) + 1;
  }
  return breaks;
}

}  // namespace

bool MemoryEditControl::insideBuffer(std::string_view text) const {
  // Compared as integers because `text` may belong to another object, where ordering raw pointers
  // has no specified result.
  const auto at = reinterpret_cast<uintptr_t>(text.data());
  const auto start = reinterpret_cast<uintptr_t>(buf_.data());
  return at >= start && at < start + buf_.capacity();
}

void MemoryEditControl::replaceSel(std::string_view text) {
  const int removed = selEnd_ - selStart_;
  // The selection's own characters count as free: with a limit of 10, 9 held and 2 selected, room
  // is 3.
  const int room = limit_ - (textLength() - removed);
  if (room <= 0 && removed == 0) return;
  if (static_cast<int>(text.size()) > room)
    text = text.substr(0, static_cast<size_t>(std::max(room, 0)));

  const char* d = data();
  // Counted before the edit, while the removed characters still exist and `d` still points at
  // them.
  lineCount_ +=
      breaksIn(text.data(), text.size()) - breaksIn(d + selStart_, static_cast<size_t>(removed));

  if (selStart_ == 0 && text.empty()) {
    begin_ += static_cast<size_t>(removed);  // dropping from the front
    compact();
  } else if (selEnd_ == textLength() && !insideBuffer(text)) {
    // The tape's usual edit, its last line rewritten: no moving of what follows.
    buf_.resize(begin_ + static_cast<size_t>(selStart_));
    buf_.append(text);
  } else {
    buf_.replace(begin_ + static_cast<size_t>(selStart_), static_cast<size_t>(removed), text);
  }
  selStart_ += static_cast<int>(text.size());
  selEnd_ = selStart_;
  // Comes last, so the listener sees the new text, caret and line count together.
  notifyChange();
}

int MemoryEditControl::lineStart(int line) const {
  if (line == 0) return 0;
  const char* d = data();
  const int n = textLength();
  for (int i = 0; i < n; ++i) {
    if (d[i] == '\n' && --line == 0) return i + 1;
  }
  return -1;
}

int MemoryEditControl::caretLineLength() const {
  const char* d = data();
  const int n = textLength();
  int start = selStart_;
  while (start > 0 && d[start - 1] != '\n') --start;
  int end = selStart_;
  while (end < n && d[end] != '\r' && d[end] != '\n') ++end;
  return end - start;
}

void MemoryEditControl::lineScroll(int lines) {
  firstVisibleLine_ = std::clamp(firstVisibleLine_ + lines, 0, std::max(lineCount_ - 1, 0));
}

void MemoryEditControl::copy() {
  if (selEnd_ > selStart_) clipboard_.assign(data() + selStart_, data() + selEnd_);
}

void MemoryEditControl::cut() {
  if (selEnd_ == selStart_) return;
  copy();
  replaceSel({});
}

void MemoryEditControl::paste() {
  // Without this test, pasting an empty clipboard would delete the selection.
  if (!clipboard_.empty()) replaceSel(clipboard_);
}

void MemoryEditControl::clear() {
  if (selEnd_ > selStart_) replaceSel({});
}

}  // namespace zelk
