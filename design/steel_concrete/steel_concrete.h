#pragma once
// Steel-concrete beams (EN 1994-1-1): ultimate limit state, shear connection,
// serviceability. Works on the calculation context.
#include <string>

#include "core/input.h"

namespace kambrel {

// Input that makes the steel-concrete design meaningless: the message, or "".
std::string CheckSteelConcreteInput(const TInput& inp);

// Writes the steel-concrete sections of the report, adds the checks and fills Zones.
void DesignSteelConcrete();

}  // namespace kambrel
