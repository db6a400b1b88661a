#pragma once
// The report's first sections: title, input data, effective widths, internal
// forces and reactions (fills the reaction arrays of the results).
#include "calc/results.h"

namespace kambrel {

void WriteReportFrame(const TInput& callerInput, TResults& results);

}  // namespace kambrel
