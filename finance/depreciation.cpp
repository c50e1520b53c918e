// Placeholder: depreciation is being written.
#include "finance/depreciation.h"

namespace zelk {

void FUNCT_SL(Calculator&) {}
void FUNCT_SOYD(Calculator&) {}
void FUNCT_DB(Calculator&) {}
int16_t DEPRECINPUTOK(Calculator&) { return 0; }

}  // namespace zelk
