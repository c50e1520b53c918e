// The tape's algorithms, written once against the edit-control and
// scroll-bar interfaces.
#include "ui/tape.h"

#include <algorithm>

namespace zelk {

namespace {
constexpr std::string_view kCRLF = "\r\n";
}

Tape::Tape(EditControl& edit, ScrollBar& bar) : edit_(edit), bar_(bar) {
  edit_.setChangeListener([this] { textChanged(); });
}

void Tape::start(std::string_view firstLine) {
  edit_.setSel(0, edit_.textLength());
  edit_.replaceSel(firstLine);
  currThumbPos_ = 0;
  maxThumbPos_ = 1;
  bar_.setRange(0, 0, false);
  bar_.setPos(0, true);
}

void Tape::restore(std::string_view text) {
  edit_.setSel(0, edit_.textLength());
  edit_.replaceSel(text.substr(0, static_cast<size_t>(edit_.limitText())));
  const int end = edit_.textLength();
  edit_.setSel(end, end);
  maxThumbPos_ = static_cast<int16_t>(std::min(edit_.lineCount(), 32767));
  currThumbPos_ = static_cast<int16_t>(std::max(maxThumbPos_ - kTapePageLines, 0));
  bar_.setRange(0, maxThumbPos_ - 1, false);
  bar_.setPos(currThumbPos_, true);
  edit_.lineScroll(currThumbPos_);
}

void Tape::makeRoom(int extra) {
  // Whole lines go, oldest first, never the last one.
  while (edit_.textLength() + extra > edit_.limitText() && edit_.lineCount() > 1) {
    const int secondLine = edit_.lineStart(1);
    if (secondLine <= 0) break;
    const int end = edit_.textLength();
    edit_.setSel(0, secondLine);
    edit_.replaceSel({});
    edit_.setSel(end - secondLine, end - secondLine);
    if (currThumbPos_ > 0) --currThumbPos_;
  }
}

void Tape::appendLine(std::string_view line) {
  makeRoom(static_cast<int>(kCRLF.size() + line.size()));
  int n = edit_.textLength();
  edit_.setSel(n, n);
  edit_.replaceSel(kCRLF);
  n += static_cast<int>(kCRLF.size());
  edit_.setSel(n, n);
  if (!line.empty()) edit_.replaceSel(line);

  maxThumbPos_ = static_cast<int16_t>(std::min(edit_.lineCount(), 32767));
  bool redraw = false;
  if (maxThumbPos_ > kTapePageLines) {
    ++currThumbPos_;
    redraw = true;
  }
  bar_.setRange(0, maxThumbPos_ - 1, false);
  bar_.setPos(currThumbPos_, redraw);
}

void Tape::rewriteLastLine(std::string_view line) {
  const int oldLength = edit_.caretLineLength();
  makeRoom(static_cast<int>(line.size()) - oldLength);
  // Dropping lines moved the caret to the end again; the last line is the same.
  const int x = edit_.caretLineLength();
  const int n = edit_.textLength();
  edit_.setSel(n, n - x);
  edit_.replaceSel(line);
}

void Tape::scroll(ScrollRequest request, int thumbPos) {
  auto act = [this](int lines) {
    bar_.setPos(currThumbPos_, true);
    edit_.lineScroll(lines);
  };
  const int16_t max = maxThumbPos_;
  switch (request) {
    case ScrollRequest::LineUp:
      if (max > 0) {
        if (currThumbPos_ != 0) --currThumbPos_;
        act(-1);
      }
      break;
    case ScrollRequest::LineDown:
      if (max > 0) {
        currThumbPos_ = static_cast<int16_t>(std::min<int>(currThumbPos_ + 1, max));
        act(1);
      }
      break;
    case ScrollRequest::PageUp:
      if (max > 0) {
        currThumbPos_ = static_cast<int16_t>(std::max(currThumbPos_ - kTapePageLines, 0));
        act(-kTapePageLines);
      }
      break;
    case ScrollRequest::PageDown:
      if (max > kTapePageLines) {
        currThumbPos_ = static_cast<int16_t>(std::min<int>(currThumbPos_ + kTapePageLines, max));
        act(kTapePageLines);
      }
      break;
    case ScrollRequest::ThumbPosition:
      if (max > 0) {
        const int old = currThumbPos_;
        currThumbPos_ = static_cast<int16_t>(std::clamp(thumbPos, 0, 32767));
        act(currThumbPos_ - old);
      }
      break;
    case ScrollRequest::ThumbTrack: break;
    case ScrollRequest::Top:
      currThumbPos_ = 0;
      bar_.setPos(currThumbPos_, true);
      break;
    case ScrollRequest::Bottom:
      currThumbPos_ = static_cast<int16_t>(max > 17 ? max - kTapePageLines : 0);
      bar_.setPos(currThumbPos_, true);
      break;
  }
}

void Tape::textChanged() {
  maxThumbPos_ = static_cast<int16_t>(std::min(edit_.lineCount(), 32767));
  bar_.setRange(0, maxThumbPos_ - 1, false);
}

void Tape::command(EditCommand cmd) {
  switch (cmd) {
    case EditCommand::Cut: edit_.cut(); break;
    case EditCommand::Copy: edit_.copy(); break;
    case EditCommand::Paste: edit_.paste(); break;
    case EditCommand::Clear: edit_.clear(); break;
  }
}

}  // namespace zelk
