#pragma once
// The one entry point of the calculation.
#include <string>
#include <vector>

#include "calc/results.h"
#include "core/input.h"

namespace kambrel {

struct TCalcContext;

// Checks the input, analyses the beam, writes the report into `lines` and
// fills `results` (Ok true last). An input problem leaves Ok false with Msg
// set and no report; a CalcError propagates to the caller.
void RunCalculation(const TInput& input, TResults& results, std::vector<std::string>& lines);

// The same in a working state the caller keeps: its storage is reused, and
// after the calculation it holds the sections, the analysis and the zones.
void RunCalculation(const TInput& input, TCalcContext& c, TResults& results,
                    std::vector<std::string>& lines);

// One-line description of the connection for the connection plan.
std::string ConnTextOf(const TInput& inp);

}  // namespace kambrel
