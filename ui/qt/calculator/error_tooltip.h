// SPDX-License-Identifier: MIT
// While the display shows " ERROR ", its tooltip says which error it is
// and what failed.
#pragma once

namespace zelk {

class CalcWidget;

void installErrorToolTip(CalcWidget& widget);

}  // namespace zelk
