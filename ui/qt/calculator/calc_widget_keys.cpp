// SPDX-License-Identifier: MIT
// The keypad's keyboard and the steps the history can take back: typed
// characters, Backspace, the decimal comma, tape edits, undo and redo.
#include <QCoreApplication>
#include <QKeyEvent>

#include "ui/calculator/painter.h"
#include "ui/calculator/tape.h"
#include "ui/calculator/undo_history.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/calculator/calculator_document.h"
#include "ui/qt/platform/edit_control_qt.h"
#include "ui/text/number_exchange.h"
#include "ui/text/pasted_number.h"

namespace zelk {

namespace {
constexpr Rect kClient{0, 0, kClientWidth, kClientHeight};
}  // namespace

void CalcWidget::tapeCommand(EditCommand cmd) {
  const char* name = cmd == EditCommand::Cut     ? QT_TRANSLATE_NOOP("Steps", "Cut")
                     : cmd == EditCommand::Paste ? QT_TRANSLATE_NOOP("Steps", "Paste")
                     : cmd == EditCommand::Clear ? QT_TRANSLATE_NOOP("Steps", "Clear")
                                                 : nullptr;
  if (name == nullptr) {
    tape_->command(cmd);
    return;
  }
  doc_.history().record(
      QCoreApplication::translate("Steps", name).toStdString(), [&] { tape_->command(cmd); },
      TapeScope::Anywhere);
}

bool CalcWidget::undo() {
  if (!doc_.history().undo()) return false;
  showAll();
  return true;
}

bool CalcWidget::redo() {
  if (!doc_.history().redo()) return false;
  showAll();
  return true;
}

void CalcWidget::showAll() {
  paintParts(kClient, true);
  update();
  edit_->ensureCursorVisible();
  doc_.notifyChanged();
}

void CalcWidget::keyPressEvent(QKeyEvent* e) {
  // Keys the tape leaves alone come up here; they are not the keypad's.
  if (window()->focusWidget() != this || e->text().isEmpty()) {
    e->ignore();
    return;
  }
  // Ctrl, Alt and Meta make a shortcut, never a calculator key: one the
  // window has switched off (Zoom In at the largest step) arrives here with
  // its plain character.
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    e->ignore();
    return;
  }
  if (e->key() == Qt::Key_Backspace) {
    // Takes back the last character typed; with no number being typed it
    // presses nothing.
    if (doc_.history().backspace()) doc_.notifyChanged();
    return;
  }
  for (const QChar ch : e->text()) {
    const char c = keypadChar(*e, ch);
    if (c == 0) continue;
    if (c == '\t') {
      focusTape();
    } else {
      DOKEYDOWN(c);
    }
  }
}

char CalcWidget::keypadChar(const QKeyEvent& e, QChar ch) {
  const bool keypadDecimal = (e.modifiers() & Qt::KeypadModifier) &&
                             (e.key() == Qt::Key_Period || e.key() == Qt::Key_Comma ||
                              ch == QLatin1Char('.') || ch == QLatin1Char(','));
  if (keypadDecimal) return '.';
  if (ch == QLatin1Char(',')) return localeWritesDecimalComma() ? '.' : ',';
  if (ch.unicode() > 0xFF) return 0;
  return static_cast<char>(ch.unicode());
}

}  // namespace zelk
