// Placeholder: the functions of X are being written.
#include "mathstat/math_functions.h"

namespace zelk {

void FUNCT_SQUAREROOT(Calculator&) {}
void FUNCT_YTOXPOWER(Calculator&) {}
void FUNCT_RECIPROCAL(Calculator&) {}
void FUNCT_NFACTORIAL(Calculator&) {}
void FUNCT_ETOXPOWER(Calculator&) {}
void FUNCT_NATURALLOG(Calculator&) {}
void FUNCT_ROUND(Calculator&) {}
void FUNCT_INTG(Calculator&) {}
void FUNCT_FRAC(Calculator&) {}

}  // namespace zelk
