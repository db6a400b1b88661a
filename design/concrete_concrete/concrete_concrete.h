#pragma once
// Precast concrete beam with a cast slab (EN 1992-1-1), from the analysed calculation state.
#include <string>

#include "core/input.h"
#include "design/beam_kind.h"

namespace kambrel {

// Everything that sets this kind apart, for the driver, the deflections and the figures.
const TBeamKindDesign& ConcreteConcreteKind();

// Input that makes the concrete-concrete design meaningless: the message, or "".
std::string CheckConcreteConcreteInput(const TInput& inp);

// Writes the sections of bending, shear, interface shear, stresses and crack
// widths with their checks, and fills the connection zones of the state.
void DesignConcreteConcrete(TCalcContext& c);

// Effective depth of the precast bottom reinforcement [mm].
double EffDepthCC(const TInput& in);

// Effective stiffness of span i [kNm²] for the moment M [kNm], interpolated
// between the uncracked and cracked states (EN 1992-1-1, 7.4.3).
double CcEffectiveEI(const TCalcContext& c, int i, double M, double creepFactor, double beta);

}  // namespace kambrel
