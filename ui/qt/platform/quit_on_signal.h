// SPDX-License-Identifier: MIT
// Termination signals (logging out, kill, Ctrl+C in a terminal) end the
// program through its event loop, so that it quits as when the window is
// closed and keeps its state.
#pragma once

namespace zelk {

// Call once, after the application object exists.
void quitOnTerminationSignals();

}  // namespace zelk
