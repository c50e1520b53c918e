// SPDX-License-Identifier: MIT
// The tape's algorithms, written once against the edit-control and
// scroll-bar interfaces.
#include "ui/calculator/tape.h"

#include <algorithm>

namespace zelk {

namespace {
// Keeps a growing list of lines within the limit of an edit control and moves a scroll thumb along
// with it. The tape's own edits pass through replaceRange, which reports them to the listener if
// one is set. When text does not fit, the oldest lines move into dropped_, and they return once
// the last line shrinks or goes. Rewriting and removing find the last line by the caret, so the
// caret must stand in it when they are called.
constexpr std::string_view kCRLF = "\r\n";
}

Tape::Tape(EditControl& edit, ScrollBar& bar) : edit_(edit), bar_(bar) {
  // The control keeps this object's address in the lambda, so the Tape must stay where it is for
  // as long as the control can report changes.
  edit_.setChangeListener([this] { textChanged(); });
}

void Tape::start(std::string_view firstLine) {
  replaceRange(0, edit_.textLength(), firstLine);
  dropped_.clear();
  currThumbPos_ = 0;
  maxThumbPos_ = 1;
  bar_.setRange(0, 0, false);
  bar_.setPos(0, true);
}

void Tape::restore(std::string_view text) {
  replaceRange(0, edit_.textLength(), text.substr(0, static_cast<size_t>(edit_.limitText())));
  caretToEnd();
  dropped_.clear();
  maxThumbPos_ = static_cast<int16_t>(std::min(edit_.lineCount(), 32767));
  currThumbPos_ = static_cast<int16_t>(std::max(maxThumbPos_ - kTapePageLines, 0));
  bar_.setRange(0, maxThumbPos_ - 1, false);
  bar_.setPos(currThumbPos_, true);
  edit_.lineScroll(currThumbPos_);
}

void Tape::replaceRange(int start, int end, std::string_view text) {
  edit_.setSel(start, end);
  if (listener_ != nullptr) {
    replaceAndTell(start, end, text);
  } else {
    edit_.replaceSel(text);
  }
}

void Tape::replaceAndTell(int start, int end, std::string_view text) {
  const int n = edit_.textLength();
  const int from = std::clamp(std::min(start, end), 0, n);
  const int to = std::clamp(std::max(start, end), 0, n);
  removed_.clear();
  // The old text has to be copied before replaceSel overwrites it.
  edit_.appendText(from, to, removed_);
  edit_.replaceSel(text);
  // The control cuts off what does not fit.
  const int kept =
      std::clamp(edit_.textLength() - (n - (to - from)), 0, static_cast<int>(text.size()));
  // Only what the control took is reported: if 100 characters lose 10 and end up as 95, just the
  // first 5 of the new text were kept. Both views are good only during the call.
  listener_->tapeEdited(from, removed_, text.substr(0, static_cast<size_t>(kept)));
}

void Tape::caretToEnd() {
  const int end = edit_.textLength();
  edit_.setSel(end, end);
}

void Tape::makeRoom(int extra) {
  // Whole lines go, oldest first, never the last one.
  while (edit_.textLength() + extra > edit_.limitText() && edit_.lineCount() > 1) {
    if (!dropOldestLine()) break;
  }
}

bool Tape::dropOldestLine() {
  const int secondLine = edit_.lineStart(1);
  if (secondLine <= 0) return false;
  edit_.appendText(0, secondLine, dropped_);
  replaceRange(0, secondLine, {});
  // The deletion left the caret at the top, where caretLineLength would measure the wrong line.
  caretToEnd();
  if (currThumbPos_ > 0) --currThumbPos_;
  return true;
}

void Tape::putBackDropped() {
  while (!dropped_.empty()) {
    // Each dropped line ends with its line break; the newest is the last.
    const size_t before =
        dropped_.size() < 2 ? std::string::npos : dropped_.rfind('\n', dropped_.size() - 2);
    // With "A\r\nBB\r\n" the search starts at index 5, before the final line feed, and finds the
    // one at 2, so "BB\r\n" from index 3 is put back first.
    const size_t from = before == std::string::npos ? 0 : before + 1;
    const int size = static_cast<int>(dropped_.size() - from);
    // Stopping at the first line that does not fit keeps the tape free of gaps.
    if (edit_.textLength() + size > edit_.limitText()) break;
    replaceRange(0, 0, std::string_view(dropped_).substr(from));
    // Shortened only after the edit, because the inserted text is a view into dropped_.
    dropped_.resize(from);
    if (edit_.lineCount() > kTapePageLines) ++currThumbPos_;
  }
  caretToEnd();
}

void Tape::appendLine(std::string_view line) {
  // Lines dropped for the previous last line can no longer come back once another line follows it.
  dropped_.clear();
  makeRoom(static_cast<int>(kCRLF.size() + line.size()));
  // One edit for the break and the line: the control cuts what does not
  // fit from the end either way.
  newLine_.assign(kCRLF);
  newLine_.append(line);
  const int n = edit_.textLength();
  replaceRange(n, n, newLine_);

  maxThumbPos_ = static_cast<int16_t>(std::min(edit_.lineCount(), 32767));
  bool redraw = false;
  if (maxThumbPos_ > kTapePageLines) {
    // Going from 18 to 19 lines moves the thumb from 0 to 1. On a full tape this step makes up for
    // the one dropOldestLine took back.
    ++currThumbPos_;
    redraw = true;
  }
  bar_.setRange(0, maxThumbPos_ - 1, false);
  bar_.setPos(currThumbPos_, redraw);
}

void Tape::rewriteLastLine(std::string_view line) {
  const int oldLength = edit_.caretLineLength();
  const int before = edit_.textLength();
  // Only the growth needs room: with 31990 characters, going from 5 to 20 asks for 15 more, which
  // passes 32000 and drops a line. A shorter line gives a negative amount.
  makeRoom(static_cast<int>(line.size()) - oldLength);
  // Dropping lines moved the caret to the end again; the last line is the same.
  const int n = edit_.textLength();
  const int x = n == before ? oldLength : edit_.caretLineLength();
  replaceRange(n - x, n, line);
  if (static_cast<int>(line.size()) < x) putBackDropped();
}

void Tape::removeLastLine() {
  const int lines = edit_.lineCount();
  const int n = edit_.textLength();
  const int start = n - edit_.caretLineLength();
  // For "1\r\n22" the last line starts at 3, and taking its break along removes 1 to 5.
  replaceRange(lines > 1 ? start - static_cast<int>(kCRLF.size()) : start, n, {});
  caretToEnd();
  // Undoes the thumb's step of appendLine.
  if (lines > kTapePageLines && currThumbPos_ > 0) --currThumbPos_;
  putBackDropped();
  // What still does not fit is given up, since the line it was dropped for is gone.
  dropped_.clear();
  maxThumbPos_ = static_cast<int16_t>(std::min(edit_.lineCount(), 32767));
  bar_.setRange(0, maxThumbPos_ - 1, false);
  bar_.setPos(currThumbPos_, true);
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
        // The text moves by the difference, so a thumb going from 5 to 12 scrolls 7 lines down.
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
  // Capped to fit int16_t. The thumb is left alone here; the methods that add or remove lines move
  // it themselves.
  maxThumbPos_ = static_cast<int16_t>(std::min(edit_.lineCount(), 32767));
  bar_.setRange(0, maxThumbPos_ - 1, false);
}

void Tape::command(EditCommand cmd) {
  // Lines the user moved around are not put back.
  if (cmd != EditCommand::Copy) dropped_.clear();
  switch (cmd) {
    // These edits go straight to the control, so the TapeEditListener is not told of them.
    case EditCommand::Cut: edit_.cut(); break;
    case EditCommand::Copy: edit_.copy(); break;
    case EditCommand::Paste: edit_.paste(); break;
    case EditCommand::Clear: edit_.clear(); break;
  }
}

}  // namespace zelk
