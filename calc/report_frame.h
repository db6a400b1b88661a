#pragma once
// The report's first sections: title, input data, effective widths, internal
// forces and reactions (fills the reaction arrays of the results).
#include "calc/results.h"

namespace kambrel {

struct TCalcContext;

void WriteReportFrame(const TCalcContext& c, TResults& results);

}  // namespace kambrel
