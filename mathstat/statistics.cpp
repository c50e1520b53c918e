// Placeholder: statistics are being written.
#include "mathstat/statistics.h"

namespace zelk {

void FUNCT_CLRSTATREGS(Calculator&) {}
void FUNCT_EPSILONPLUS(Calculator&) {}
void FUNCT_EPSILONLESS(Calculator&) {}
void FUNCT_CALCMEAN(Calculator&) {}
void FUNCT_WEIGHTEDAVG(Calculator&) {}
void FUNCT_CALCSTDDEV(Calculator&) {}
void FUNCT_LINESTYR(Calculator&) {}
void FUNCT_LINESTXR(Calculator&) {}
void REGRESSION(Calculator&, double*, double*, double*) {}

}  // namespace zelk
