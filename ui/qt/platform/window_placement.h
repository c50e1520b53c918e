// SPDX-License-Identifier: MIT
// Where a window opens beside the calculator: on the screen, whole, and
// over the calculator only when the screen has no room beside it.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace zelk {

// The frame rectangle for a window of `outer` size (frame included) beside
// `main` (the calculator's frame) on a screen whose free area is `room`:
// on its right, else on its left, else on the side with more room moved
// inside the screen, over the calculator; the size shrinks to the screen
// when it is larger.
QRect placeBesideIn(const QRect& main, QSize outer, const QRect& room, int gap);

// Places `window` beside `main` the first time it opens, with the size its
// layout asks for (or the size it was given, when larger), then shows it
// and brings it to the top. A window already open only comes to the top.
void showBeside(QWidget& window, const QWidget& main);

// Moves a shown `window` that reaches past its screen's free area back
// inside it (as far as its size allows), as after it grew.
void keepOnScreen(QWidget& window);

}  // namespace zelk
