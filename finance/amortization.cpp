// Placeholder: AMORT and INT are being written.
#include "finance/amortization.h"

namespace zelk {

void FUNCT_AMORT(Calculator&) {}
void FUNCT_SIMPLEINT(Calculator&) {}

}  // namespace zelk
