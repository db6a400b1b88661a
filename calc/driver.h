#pragma once
// The one entry point of the calculation.
#include <string>
#include <vector>

#include "calc/results.h"
#include "core/input.h"

namespace kambrel {

// Checks the input, analyses the beam, writes the report into `lines` and
// fills `results` (Ok true last). An input problem leaves Ok false with Msg
// set and no report; a CalcError propagates to the caller.
void RunCalculation(const TInput& input, TResults& results, std::vector<std::string>& lines);

// Effective slab width [mm] for an effective length Le [m], for the context's kind.
double EffWidth(double Le);

// One-line description of the connection for the connection plan.
std::string ConnTextOf(const TInput& inp);

}  // namespace kambrel
