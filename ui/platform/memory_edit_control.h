// SPDX-License-Identifier: MIT
// In-memory edit control and scroll bar: the tape without a window, for
// zelk-batch and the tests. Line breaks are CR LF, as in the window.
#pragma once

#include <string>

#include "ui/platform/edit_control.h"

namespace zelk {

class MemoryEditControl final : public EditControl {
 public:
  explicit MemoryEditControl(int limit);

  int textLength() const override;
  void setSel(int start, int end) override;
  void replaceSel(std::string_view text) override;
  int lineCount() const override { return lineCount_; }
  int lineStart(int line) const override;
  int caretLineLength() const override;
  void lineScroll(int lines) override;
  int limitText() const override { return limit_; }
  std::string text() const override;
  void appendText(int start, int end, std::string& out) const override;

  void cut() override;
  void copy() override;
  void paste() override;
  void clear() override;

  int selStart() const { return selStart_; }
  int selEnd() const { return selEnd_; }
  int firstVisibleLine() const { return firstVisibleLine_; }
  // The clipboard of the headless tape.
  const std::string& clipboard() const { return clipboard_; }
  void setClipboard(std::string text) { clipboard_ = std::move(text); }

 private:
  const char* data() const { return buf_.data() + begin_; }
  void compact();
  // Whether `text` lies in the buffer, where an append could overlap it.
  bool insideBuffer(std::string_view text) const;

  // The text is buf_ from begin_: dropping the oldest lines only moves
  // begin_, and the buffer is compacted once the dead part grows large.
  std::string buf_;
  size_t begin_ = 0;
  int limit_;
  int lineCount_ = 1;
  int selStart_ = 0;
  int selEnd_ = 0;
  int firstVisibleLine_ = 0;
  std::string clipboard_;
};

class MemoryScrollBar final : public ScrollBar {
 public:
  void setRange(int min, int max, bool) override {
    min_ = min;
    max_ = max;
    pos_ = pos_ < min_ ? min_ : (pos_ > max_ ? max_ : pos_);
  }
  void setPos(int pos, bool) override { pos_ = pos < min_ ? min_ : (pos > max_ ? max_ : pos); }
  int pos() const override { return pos_; }
  int rangeMax() const override { return max_; }

 private:
  int min_ = 0;
  int max_ = 0;
  int pos_ = 0;
};

}  // namespace zelk
