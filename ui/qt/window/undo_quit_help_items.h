// SPDX-License-Identifier: MIT
// The menu items of everyday desktop habits: Undo and Redo of key presses
// in the Edit menu, Quit, and a Help menu with the Keys window.
#pragma once

class QMenu;
class QMainWindow;

namespace zelk {

class CalcWidget;

// Undo and Redo at the top of `edit`, their texts naming the step they
// would take back or do again, disabled when there is none.
void addUndoItems(QMenu& edit, QMainWindow& window, CalcWidget& widget);

// Quit (Ctrl+Q) at the end of `menu`: every window closes, the kept
// state is written as on closing, and the program ends.
void addQuitItem(QMenu& menu, QMainWindow& window);

// A Help menu with Keys... (F1), which opens the Keys window.
void addHelpMenu(QMainWindow& window);

}  // namespace zelk
