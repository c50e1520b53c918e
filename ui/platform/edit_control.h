// SPDX-License-Identifier: MIT
// The few text-control operations the tape needs, so that the tape's
// algorithms are written once for the window and for the headless tape.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zelk {

class EditControl {
 public:
  virtual ~EditControl() = default;
  virtual int textLength() const = 0;
  // Select from `start` to `end` (either order); equal indexes place the caret.
  virtual void setSel(int start, int end) = 0;
  // Replace the selection (or insert at the caret); the caret ends after
  // the inserted text. Text beyond the limit is cut off.
  virtual void replaceSel(std::string_view text) = 0;
  virtual int lineCount() const = 0;
  // Character index where line `line` (0 first) starts; -1 past the last.
  virtual int lineStart(int line) const = 0;
  // Length of the line that holds the caret (or the selection's start).
  virtual int caretLineLength() const = 0;
  virtual void lineScroll(int lines) = 0;
  // The most characters the control holds.
  virtual int limitText() const = 0;
  virtual std::string text() const = 0;
  // Appends the characters from `start` to `end` to `out`. Meant for a few
  // characters at a time; this default copies the whole text first, a
  // control that can read a range directly does better.
  virtual void appendText(int start, int end, std::string& out) const {
    const std::string all = text();
    const int n = static_cast<int>(all.size());
    start = start < 0 ? 0 : (start > n ? n : start);
    end = end < start ? start : (end > n ? n : end);
    out.append(all, static_cast<size_t>(start), static_cast<size_t>(end - start));
  }

  virtual void cut() = 0;
  virtual void copy() = 0;
  virtual void paste() = 0;
  virtual void clear() = 0;

  // Called after every change of the text, whoever made it.
  void setChangeListener(std::function<void()> listener) { onChange_ = std::move(listener); }
  // How many changes of the text have been reported: an undo history
  // sees from it that someone else changed the text.
  unsigned long changeCount() const { return changeCount_; }

 protected:
  void notifyChange() {
    ++changeCount_;
    if (onChange_) onChange_();
  }

 private:
  std::function<void()> onChange_;
  unsigned long changeCount_ = 0;
};

// A separate vertical scroll bar whose thumb the program positions.
class ScrollBar {
 public:
  virtual ~ScrollBar() = default;
  virtual void setRange(int min, int max, bool redraw) = 0;
  virtual void setPos(int pos, bool redraw) = 0;
  virtual int pos() const = 0;
  virtual int rangeMax() const = 0;
};

// Scroll requests a scroll bar sends.
enum class ScrollRequest {
  LineUp = 0,
  LineDown = 1,
  PageUp = 2,
  PageDown = 3,
  ThumbPosition = 4,
  ThumbTrack = 5,
  Top = 6,
  Bottom = 7,
};

// The four Edit menu commands.
enum class EditCommand { Cut = 201, Copy = 202, Paste = 203, Clear = 204 };

}  // namespace zelk
