// SPDX-License-Identifier: MIT
// Placing a top-level window in the middle of its screen, frame included,
// although the frame's size is known only once the window manager has it.
#pragma once

class QWidget;

namespace zelk {

// Centres `window` with its real size (its layout settled first) and the
// frame known so far; when the window manager reports a frame after the
// window is shown, the window is centred once more with it.
void centreOnScreen(QWidget& window);

}  // namespace zelk
