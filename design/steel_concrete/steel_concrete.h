#pragma once
// Steel-concrete beams (EN 1994-1-1): ultimate limit state, shear connection,
// serviceability. Works on the calculation context.
#include <string>

#include "core/input.h"
#include "design/beam_kind.h"

namespace kambrel {

// Everything that sets this kind apart, for the driver, the deflections and the figures.
const TBeamKindDesign& SteelConcreteKind();

// Input that makes the steel-concrete design meaningless: the message, or "".
std::string CheckSteelConcreteInput(const TInput& inp);

// Writes the steel-concrete sections of the report, adds the checks and fills Zones.
void DesignSteelConcrete();

// ε = √(235/fy) of the context's structural steel.
double SteelEps();
// Class 1..4 of an outstand flange in compression, c/t = ct (EN 1993-1-1, Table 5.2).
int FlangeClass(double ct);
// Class 1..4 of a web with c/t = ct whose compressed fraction of the height is
// alpha (EN 1993-1-1, Table 5.2); alpha ≤ 0 (web in tension) is class 1.
int WebClass(double ct, double alpha);

// Permitted reinforcement stress [MPa] for bars of diameter ds [mm] and a crack
// width of 0,3 mm (EN 1994-1-1, Table 7.1).
double CrackStressLimit(double ds);

}  // namespace kambrel
