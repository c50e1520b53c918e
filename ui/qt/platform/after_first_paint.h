// SPDX-License-Identifier: MIT
// Work that the first picture does not need: run once the widget has been
// painted for the first time, from the event loop, so it never delays it.
#pragma once

#include <functional>

class QWidget;

namespace zelk {

// Runs `work` once, from the event loop, after `widget`'s first paint
// event. Nothing runs when the widget is destroyed before it.
void afterFirstPaint(QWidget& widget, std::function<void()> work);

}  // namespace zelk
