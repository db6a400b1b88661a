#pragma once
#include "calc/results.h"

namespace kambrel {

struct TCalcContext;

// EIInst, EIFin and EIFinQ of the state from its kind.
void CalcDeflStiffness(TCalcContext& c);
// Deflection lines and checks of the analysed state; fills the lines of the results.
void CheckDeflections(TCalcContext& c, TResults& results);

}  // namespace kambrel
