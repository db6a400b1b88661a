#pragma once
// Steel-concrete beams (EN 1994-1-1): ultimate limit state, shear connection,
// serviceability, from the analysed calculation state.
#include <string>

#include "core/input.h"
#include "design/beam_kind.h"
#include "section/section.h"

namespace kambrel {

// Everything that sets this kind apart, for the driver, the deflections and the figures.
const TBeamKindDesign& SteelConcreteKind();

// Input that makes the steel-concrete design meaningless: the message, or "".
std::string CheckSteelConcreteInput(const TInput& inp);

// Self-weight [kN/m] of the steel beam of a section and of the slab of the input.
double SteelBeamWeight(const TSec& section);
double SlabWeight(const TInput& in);

// Writes the steel-concrete sections of the report, adds the checks and fills Zones.
void DesignSteelConcrete(TCalcContext& c);

// ε = √(235/fy) of a structural steel of yield strength fy [MPa].
double SteelEps(double fy);
// Class 1..4 of an outstand flange in compression, c/t = ct, ε = eps (EN 1993-1-1, Table 5.2).
int FlangeClass(double ct, double eps);
// Class 1..4 of a web with c/t = ct whose compressed fraction of the height is
// alpha (EN 1993-1-1, Table 5.2), ε = eps; alpha ≤ 0 (web in tension) is class 1.
int WebClass(double ct, double alpha, double eps);

// Permitted reinforcement stress [MPa] for bars of diameter ds [mm] and a crack
// width of 0,3 mm (EN 1994-1-1, Table 7.1).
double CrackStressLimit(double ds);

}  // namespace kambrel
