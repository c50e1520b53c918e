// SPDX-License-Identifier: MIT
// The tape's text control.
#include "ui/qt/platform/edit_control_qt.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QWheelEvent>
#include <algorithm>

namespace zelk {

namespace {
// The frame lies on the viewport's outermost pixels, so paintEvent keeps the caret clear of it by
// this much.
constexpr int kFocusFrame = 1;  // pixels of the focus frame
constexpr int kCaretWidth = 2;
}  // namespace

// The keypad bit is masked out so that Delete and Insert on the keypad count too. The other
// modifiers must match exactly: Shift+Delete passes, Ctrl+Delete and Ctrl+Shift+C do not.
bool isEditAccelerator(const QKeyEvent& e) {
  const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
  const int key = e.key();
  if (key == Qt::Key_Delete) return mods == Qt::NoModifier || mods == Qt::ShiftModifier;
  if (key == Qt::Key_Insert) return mods == Qt::ControlModifier || mods == Qt::ShiftModifier;
  if (key == Qt::Key_X || key == Qt::Key_C || key == Qt::Key_V) return mods == Qt::ControlModifier;
  return false;
}

bool isUndoKey(const QKeyEvent& e) {
  const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
  return e.key() == Qt::Key_Z && mods == Qt::ControlModifier;
}

// Modifiers are compared whole here and in isUndoKey, so Ctrl+Shift+Z is a redo and never also an
// undo.
bool isRedoKey(const QKeyEvent& e) {
  const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
  return (e.key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)) ||
         (e.key() == Qt::Key_Y && mods == Qt::ControlModifier);
}

// `limit` counts a line break as two characters, like the other lengths here; replaceSelection
// enforces it.
QtEditControl::QtEditControl(int limit, QWidget* parent) : QPlainTextEdit(parent), limit_(limit) {
  setFrameShape(QFrame::NoFrame);
  // Without wrapping, one text block is one line on the screen, so block numbers and the scroll
  // bar's value count the same lines.
  setLineWrapMode(QPlainTextEdit::NoWrap);
  // The bars are hidden, not gone: lineScroll and firstVisibleLine still work through the vertical
  // one.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The tape only grows: an undo history of the program's writes would
  // grow with it. The user's own edits get one while the tape has the focus.
  setUndoRedoEnabled(false);
  document()->setDocumentMargin(0);
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(Qt::AlignRight);
  document()->setDefaultTextOption(option);
  // Listening to the signal, not reporting from each edit method, also catches undo and redo.
  connect(this, &QPlainTextEdit::textChanged, this, [this] { notifyChange(); });
}

int QtEditControl::toDoc(int index) const {
  const QTextDocument* d = document();
  // Line b starts at tape index position(b) + b: each earlier break counts two.
  int lo = 0;
  int hi = d->blockCount() - 1;
  while (lo < hi) {
    // Rounded up: with lo 0 and hi 1, rounding down would give mid 0 again and the loop would not
    // end.
    const int mid = (lo + hi + 1) / 2;
    if (d->findBlockByNumber(mid).position() + mid <= index) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  const QTextBlock b = d->findBlockByNumber(lo);
  // A block's length includes its break, so length() - 1 is the last place before it.
  const int offset = std::clamp(index - (b.position() + lo), 0, b.length() - 1);
  return b.position() + offset;
}

int QtEditControl::toIndex(int pos) const { return pos + document()->findBlock(pos).blockNumber(); }

// characterCount() includes a final separator that is not text, hence the first - 1; each of the
// blockCount() - 1 breaks then adds its second character.
int QtEditControl::textLength() const {
  const QTextDocument* d = document();
  return d->characterCount() - 1 + d->blockCount() - 1;
}

// `start` becomes the anchor and `end` the caret, which is scrolled into view. Values outside the
// text are clamped to it.
void QtEditControl::setSel(int start, int end) {
  const int n = textLength();
  QTextCursor c(document());
  c.setPosition(toDoc(std::clamp(start, 0, n)));
  c.setPosition(toDoc(std::clamp(end, 0, n)), QTextCursor::KeepAnchor);
  setTextCursor(c);
  ensureCursorVisible();
}

int QtEditControl::selStart() const { return toIndex(textCursor().selectionStart()); }

int QtEditControl::selEnd() const { return toIndex(textCursor().selectionEnd()); }

// Typing, pasting, dropping and the program's writes all come through here, which is what holds
// the text to the limit. The selection's own length is counted as free room, since it goes first.
void QtEditControl::replaceSelection(QString text) {
  QTextCursor c = textCursor();
  const int removed = toIndex(c.selectionEnd()) - toIndex(c.selectionStart());
  const int room = limit_ - (textLength() - removed);
  if (room <= 0 && removed == 0) return;
  // Cut what does not fit, counting each break as two characters.
  int used = 0;
  qsizetype keep = 0;
  // With a limit of 10 and 9 characters present, room is 1: a digit fits, but a break needs 2 and
  // ends the copy there, along with whatever follows it.
  while (keep < text.size()) {
    const int w = text[keep] == QLatin1Char('\n') ? 2 : 1;
    if (used + w > room) break;
    used += w;
    ++keep;
  }
  text.truncate(keep);
  // An empty text over a selection still goes on, and insertText then just deletes the selection.
  if (text.isEmpty() && removed == 0) return;
  c.insertText(text);
  setTextCursor(c);
  ensureCursorVisible();
}

void QtEditControl::replaceSel(std::string_view text) {
  // A write of the program ends what the text's own undo can take back.
  if (isUndoRedoEnabled()) document()->clearUndoRedoStacks();
  QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  replaceSelection(std::move(s));
}

int QtEditControl::lineCount() const { return document()->blockCount(); }

int QtEditControl::lineStart(int line) const {
  if (line < 0 || line >= document()->blockCount()) return -1;
  return document()->findBlockByNumber(line).position() + line;
}

// Measures the line where the selection starts, which need not be the caret's own when several
// lines are selected.
int QtEditControl::caretLineLength() const {
  return document()->findBlock(textCursor().selectionStart()).length() - 1;
}

void QtEditControl::lineScroll(int lines) {
  QScrollBar* v = verticalScrollBar();
  v->setValue(v->value() + lines);
}

int QtEditControl::firstVisibleLine() const { return verticalScrollBar()->value(); }

std::string QtEditControl::text() const {
  QString s = toPlainText();
  s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return s.toLatin1().toStdString();
}

// Adds to `out` without clearing it. An `end` before `start` is raised to it, so nothing is added.
void QtEditControl::appendText(int start, int end, std::string& out) const {
  const int n = textLength();
  start = std::clamp(start, 0, n);
  end = std::clamp(end, start, n);
  if (start == end) return;
  QTextCursor c(document());
  c.setPosition(toDoc(start));
  c.setPosition(toDoc(end), QTextCursor::KeepAnchor);
  // selectedText() marks breaks with U+2029 instead of '\n'.
  QString s = c.selectedText();
  s.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  QByteArray bytes = s.toLatin1();
  // An index between CR and LF lies inside a break, which the document
  // holds as one character.
  const bool startsInBreak = toIndex(toDoc(start)) + 1 == start;
  const bool endsInBreak = toIndex(toDoc(end)) + 1 == end;
  // A start inside a break leaves only its LF to copy; an end inside one takes the CR, which the
  // document's selection stops short of.
  if (startsInBreak) bytes = bytes.mid(bytes.startsWith("\r\n") ? 1 : 0);
  if (endsInBreak) bytes.append('\r');
  out.append(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void QtEditControl::copy() {
  if (textCursor().hasSelection()) QPlainTextEdit::copy();
}

void QtEditControl::cut() {
  if (textCursor().hasSelection()) QPlainTextEdit::cut();
}

void QtEditControl::paste() {
  QString s = QApplication::clipboard()->text();
  if (s.isEmpty()) return;
  // Pairs go first: turning lone CRs first would make two breaks of each CR LF.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  replaceSelection(std::move(s));
}

// Removes only the selection, whereas QPlainTextEdit::clear empties the whole text.
void QtEditControl::clear() {
  QTextCursor c = textCursor();
  if (!c.hasSelection()) return;
  c.removeSelectedText();
  setTextCursor(c);
}

bool QtEditControl::event(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride) {
    const auto& key = *static_cast<QKeyEvent*>(e);
    if (isEditAccelerator(key)) {
      // The window's Edit commands come first, as accelerators.
      e->ignore();
      return true;
    }
    if (isUndoKey(key) || isRedoKey(key)) {
      // Here they are the text's own, as in any text field.
      e->accept();
      return true;
    }
  }
  if (e->type() == QEvent::KeyPress) {
    const auto& press = *static_cast<QKeyEvent*>(e);
    if (isUndoKey(press) || isRedoKey(press)) {
      if (isUndoKey(press)) {
        undo();
      } else {
        redo();
      }
      return true;
    }
    const int key = press.key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape) {
      if (onLeave_) onLeave_();
      // Escape goes on to the control, which ignores it; a Tab character
      // does not belong in the tape.
      if (key != Qt::Key_Escape) return true;
    }
    // Comes before the base class, which would insert the character without regard to the limit.
    if (typeKey(*static_cast<QKeyEvent*>(e))) return true;
  }
  return QPlainTextEdit::event(e);
}

// True means the key is used up, even when the tape is full and nothing went in.
bool QtEditControl::typeKey(const QKeyEvent& e) {
  if (isReadOnly()) return false;
  const Qt::KeyboardModifiers mods = e.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (mods != Qt::NoModifier) return false;
  QString text;
  // Enter's own text is a control character, which the test below would turn away.
  if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) {
    text = QStringLiteral("\n");
  } else {
    text = e.text();
    // Control characters (Backspace, Delete, ...) are the control's own keys.
    if (text.isEmpty() || !text.front().isPrint()) return false;
  }
  replaceSelection(std::move(text));
  return true;
}

void QtEditControl::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr || !source->hasText()) return;
  QString s = source->text();
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  replaceSelection(std::move(s));
}

void QtEditControl::wheelEvent(QWheelEvent* e) {
  if (!onWheel_ || (e->modifiers() & Qt::ControlModifier)) {
    QPlainTextEdit::wheelEvent(e);
    return;
  }
  // One notch of an ordinary wheel is 120; touchpads send smaller steps,
  // which gather until they make a notch.
  constexpr int kNotch = 120;
  wheelDelta_ += e->angleDelta().y();
  const int notches = wheelDelta_ / kNotch;
  // The remainder keeps its sign. Three steps of 50 make 150: one notch is reported and 30 stays
  // for the next event.
  wheelDelta_ -= notches * kNotch;
  if (notches != 0) onWheel_(-notches * QApplication::wheelScrollLines());
  e->accept();
}

void QtEditControl::paintEvent(QPaintEvent* e) {
  QPlainTextEdit::paintEvent(e);
  if (!hasFocus()) return;
  QPainter p(viewport());
  const QRect area = viewport()->rect();
  QRect caret = cursorRect();
  // In a viewport 100 pixels wide this is 97: the caret fills columns 97 and 98, the frame column
  // 99.
  const int rightmost = area.right() - kFocusFrame - kCaretWidth + 1;
  if (caret.left() > rightmost) {
    caret.moveLeft(rightmost);
    p.fillRect(caret.left(), caret.top(), kCaretWidth, caret.height(), palette().text());
  }
  p.setPen(QPen(palette().highlight(), kFocusFrame));
  p.setBrush(Qt::NoBrush);
  p.drawRect(area.adjusted(0, 0, -kFocusFrame, -kFocusFrame));
}

// After a menu or a window switch the history is still on, so enabling it again keeps the earlier
// edits.
void QtEditControl::focusInEvent(QFocusEvent* e) {
  setUndoRedoEnabled(true);
  QPlainTextEdit::focusInEvent(e);
  viewport()->update();
}

// Switching the history off also empties it.
void QtEditControl::focusOutEvent(QFocusEvent* e) {
  // A menu or another window opened over the tape does not end its edits.
  if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason)
    setUndoRedoEnabled(false);
  QPlainTextEdit::focusOutEvent(e);
  viewport()->update();
}

}  // namespace zelk
