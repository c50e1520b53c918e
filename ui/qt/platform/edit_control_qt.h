// SPDX-License-Identifier: MIT
// The tape's text control over a QPlainTextEdit: right-aligned lines, no
// wrapping and no scroll bar of its own. Indexes and lengths count a line
// break as two characters (CR LF), as the tape's algorithms expect.
#pragma once

#include <QPlainTextEdit>
#include <functional>

#include "ui/platform/edit_control.h"

class QKeyEvent;
class QMimeData;
class QWheelEvent;

namespace zelk {

class QtEditControl final : public QPlainTextEdit, public EditControl {
 public:
  QtEditControl(int limit, QWidget* parent);

  int textLength() const override;
  void setSel(int start, int end) override;
  void replaceSel(std::string_view text) override;
  int lineCount() const override;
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

  // Tab or Escape typed in the tape: the keypad takes the focus back.
  void setLeaveHandler(std::function<void()> handler) { onLeave_ = std::move(handler); }
  // The wheel turned over the tape by `lines` (negative: up); the tape
  // scrolls as its bar's arrows scroll it, so the thumb follows.
  void setWheelHandler(std::function<void(int)> handler) { onWheel_ = std::move(handler); }
  // The first line shown (lines scrolled off the top).
  int firstVisibleLine() const;
  // The selection in the tape's own character indexes.
  int selStart() const;
  int selEnd() const;

 protected:
  bool event(QEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  // With the keyboard focus, a frame in the highlight colour and a caret
  // that shows even at the end of a right-aligned line, where the text
  // control's own would fall just outside.
  void paintEvent(QPaintEvent* e) override;
  // Dropped text goes in as pasted text does, within the limit.
  void insertFromMimeData(const QMimeData* source) override;
  // The text's own undo covers the user's edits while the tape has the
  // focus, and only those: it starts afresh each time.
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  // Tape index to document position and back.
  int toDoc(int index) const;
  int toIndex(int pos) const;
  // Replaces the selection with text whose line breaks are '\n'.
  void replaceSelection(QString text);
  // A typed character goes in as pasted text does, within the limit.
  bool typeKey(const QKeyEvent& e);

  int limit_;
  std::function<void()> onLeave_;
  std::function<void(int)> onWheel_;
  int wheelDelta_ = 0;
};

// The keys that act on the tape as Edit commands wherever the focus is.
bool isEditAccelerator(const QKeyEvent& e);
// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y: in the tape, its text's own undo and
// redo; elsewhere the calculator's.
bool isUndoKey(const QKeyEvent& e);
bool isRedoKey(const QKeyEvent& e);

}  // namespace zelk
