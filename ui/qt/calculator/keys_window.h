// SPDX-License-Identifier: MIT
// The Keys window: every key of the keypad with its plain, TOP and BOT
// functions and the character that types it, every menu shortcut and the
// keyboard's own keys, a filter over both, and how the stack works. Built on first use.
#pragma once

class QMainWindow;
class QWidget;

namespace zelk {

// The property that gives an action the name the Keys window lists it by,
// for an action whose menu text changes as the calculator goes.
inline constexpr char kListedNameProperty[] = "zelkListedName";

// Opens the Keys window of `window` (making it the first time), its menu
// shortcuts read afresh from the window's actions. Returns it.
QWidget* showKeysWindow(QMainWindow& window);

}  // namespace zelk
